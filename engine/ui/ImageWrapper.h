#pragma once
#include <memory>

#include "engine/graphics/JexColor.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// Draws an image at its content corner and its child over it; sized to the image.
class ImageWrapper : public UIElementWrapper {
public:
    explicit ImageWrapper(std::shared_ptr<JexImage> image) : image(std::move(image)) {}

    /// Throws InvalidOperation without an image.
    void GetContentSize(float& width, float& height) override;
    void DrawContents() override;

    JexColor Color = JexColor::White;

private:
    std::shared_ptr<JexImage> image;
};

}  // namespace Jexora
