#pragma once
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/math/SpriteEffects.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

/// An image, or a rectangle of one, at a scale, tint and flip.
class ImageElement : public UIElement {
public:
    ImageElement();
    explicit ImageElement(std::shared_ptr<JexImage> image) : ImageElement(std::move(image), JexColor::White) {}
    ImageElement(std::shared_ptr<JexImage> image, JexColor color);
    explicit ImageElement(const std::string& imageName) : ImageElement(imageName, JexColor::White) {}
    ImageElement(const std::string& imageName, JexColor color);

    const std::shared_ptr<JexImage>& Image() const { return image; }
    /// The source rectangle becomes the whole image (empty without one).
    void SetImage(std::shared_ptr<JexImage> value);
    JexMath::Rectangle SourceRectangle() const { return sourceRectangle; }
    void SetSourceRectangle(JexMath::Rectangle value);
    /// Draw the image whole again.
    void ClearSourceRectangle();

    void GetContentSize(float& width, float& height) override;
    void DrawContents() override;

    float Scale = 1;
    JexMath::SpriteEffects SpriteEffects = JexMath::SpriteEffects::None;
    JexColor Color = JexColor::White;

private:
    std::shared_ptr<JexImage> image;
    bool haveSourceRectangle = false;
    JexMath::Rectangle sourceRectangle;
};

}  // namespace Jexora
