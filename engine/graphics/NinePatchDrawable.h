#pragma once
#include <array>
#include <memory>

#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/NinePatchRectangle.h"

namespace Jexora {

/// A framed panel of any size from one small image cut 3 x 3: corners drawn at their own size,
/// edges stretched along one axis and the centre along both, filling Width x Height. The pieces
/// follow a move or resize at the next Update.
class NinePatchDrawable : public JexDrawable {
public:
    explicit NinePatchDrawable(std::shared_ptr<JexImage> image);

    /// Width of the left and right columns of the image.
    int CornerTexelWidth = 0;
    /// Height of the top and bottom rows of the image.
    int CornerTexelHeight = 0;

    std::shared_ptr<JexImage> Image() const override { return image; }
    /// The drawable's setter, then UpdateImage.
    void SetImage(std::shared_ptr<JexImage> value) override;
    /// Corners of half the image (integer division); the middle column and row take the rest.
    void UpdateImage();

    int MiddleTexelWidth() const { return middleTexelWidth; }
    int MiddleTexelHeight() const { return middleTexelHeight; }
    /// The nine pieces in drawing order: upper row left to right, then middle, then lower.
    const std::array<NinePatchRectangle, 9>& Pieces() const { return pieces; }

    /// The object update, then the nine pieces are rebuilt.
    void Update(float secondsElapsed) override;
    void Draw() override;

private:
    std::array<NinePatchRectangle, 9> pieces{};
    int middleTexelWidth = 0;
    int middleTexelHeight = 0;
};

}  // namespace Jexora
