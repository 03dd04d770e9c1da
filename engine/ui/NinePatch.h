#pragma once
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/graphics/NinePatchRectangle.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// Frames its child with a nine-patch image stretched over its content area: corners keep their
/// size, edges stretch along one axis, the optional centre in both. Under the child or over it.
class NinePatch : public UIElementWrapper {
public:
    NinePatch(std::shared_ptr<JexImage> image, int cornerTexelWidth, int cornerTexelHeight, bool drawCenter);
    /// Corners half the image.
    NinePatch(const std::shared_ptr<JexImage>& image, bool drawCenter);
    explicit NinePatch(const std::shared_ptr<JexImage>& image) : NinePatch(image, true) {}
    /// The registered image of that name.
    explicit NinePatch(const std::string& imageName);

    /// Corners half the image. Throws InvalidOperation without an image.
    void UpdateImage();
    void UpdateImage(int cornerTexelWidth, int cornerTexelHeight);

    const std::shared_ptr<JexImage>& Image() const { return image; }
    /// Takes effect at the next layout only after UpdateImage.
    void SetImage(std::shared_ptr<JexImage> value) { image = std::move(value); }

    void UpdateContentLayout() override;
    void DrawContents() override;

    JexColor Color = JexColor::White;
    /// Draw the frame after the child, over it.
    bool DrawOnTop = false;
    int CornerTexelWidth = 0;
    int CornerTexelHeight = 0;

private:
    std::shared_ptr<JexImage> image;
    NinePatchRectangle ul, um, ur, ml, m, mr, ll, lm, lr;
    int midTexelWidth = 0;
    int midTexelHeight = 0;
    bool drawCenter = true;
};

}  // namespace Jexora
