#pragma once
#include <memory>

#include "engine/graphics/JexDrawable.h"

namespace Jexora {

/// Fills the screen with a tiled image that scrolls against the scene camera with a parallax factor.
class JexBackdrop : public JexDrawable {
public:
    /// Screen-sized source rectangle, drawn absolute at depth 0.99; needs the application object.
    explicit JexBackdrop(std::shared_ptr<JexImage> image);

    /// When true the backdrop does not scroll with the camera.
    bool IsAbsolute = false;
    /// Factor applied to the camera position when scrolling.
    float Parallax = 1;
    /// Added to the camera's Y before the parallax factor.
    float YOffset = 0;

    std::shared_ptr<JexImage> Image() const override { return image; }
    /// The drawable's setter, then the source rectangle becomes the screen's size again.
    void SetImage(std::shared_ptr<JexImage> value) override;
    /// Places the backdrop at the rectangle's corner, with a source rectangle of its size.
    void SetScreenRectangle(JexMath::Rectangle rectangle);

    /// Scrolls with the camera of a pixel scene; nothing else of the object update runs.
    void Update(float secondsElapsed) override;
    void Draw() override;

private:
    void UseScreenSize();
};

}  // namespace Jexora
