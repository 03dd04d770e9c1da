/*
 * Measures and draws an image, or part of one, with a scale, tint and flip. The source rectangle
 * drives the measured size in both modes, while a flag chooses the draw call, so the two are
 * updated together whenever the image or rectangle changes.
 */
#include "engine/ui/ImageElement.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

ImageElement::ImageElement() : Scale(JexUI::DefaultScale()) {}

// Delegates first so that Scale has its default before SetImage triggers a layout update.
ImageElement::ImageElement(std::shared_ptr<JexImage> image, JexColor color) : ImageElement() {
    SetImage(std::move(image));
    Color = color;
}

ImageElement::ImageElement(const std::string& imageName, JexColor color)
    : ImageElement(JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr, color) {}

// Replacing the image discards a rectangle set earlier, so SetSourceRectangle must come after this
// call.
void ImageElement::SetImage(std::shared_ptr<JexImage> value) {
    image = std::move(value);
    sourceRectangle = image ? JexMath::Rectangle(0, 0, image->Width, image->Height) : JexMath::Rectangle();
    haveSourceRectangle = true;
    UpdateContentLayout();
}

void ImageElement::SetSourceRectangle(JexMath::Rectangle value) {
    sourceRectangle = value;
    haveSourceRectangle = true;
}

// The rectangle is reset as well as the flag because GetContentSize goes on reading it.
void ImageElement::ClearSourceRectangle() {
    sourceRectangle = image ? JexMath::Rectangle(0, 0, image->Width, image->Height) : JexMath::Rectangle();
    haveSourceRectangle = false;
}

void ImageElement::GetContentSize(float& width, float& height) {
    width = 0;
    height = 0;
    if (!image) return;
    // A 32 x 16 source at a scale of 2 measures 64 x 32.
    width = Scale * static_cast<float>(sourceRectangle.Width);
    height = Scale * static_cast<float>(sourceRectangle.Height);
}

void ImageElement::DrawContents() {
    // The local pointer keeps the image alive for the whole draw. An element without an image
    // returns before the context is looked up, so it draws nothing and does not throw.
    std::shared_ptr<JexImage> current = image;
    if (!current) return;
    std::shared_ptr<Jex2DGraphicsContext> context =
        JexGame::Instance ? JexGame::Instance->UIGraphicsContext() : nullptr;
    if (!context) throw InvalidOperation("ImageElement::DrawContents needs the game's UI graphics context");
    // Cutting the position to whole numbers keeps the image on pixel boundaries.
    auto x = static_cast<float>(TruncateToInt(contentLayout.Offset.X));
    auto y = static_cast<float>(TruncateToInt(contentLayout.Offset.Y));
    // The layout's alpha and the element's own multiply: 0.5 and 0.5 leave a quarter of the tint's
    // alpha.
    JexColor color = Color.MultiplyAlpha(contentLayout.Alpha * Alpha());
    if (haveSourceRectangle)
        context->DrawImage(*current, x, y, static_cast<float>(ID), sourceRectangle, color, Scale, SpriteEffects);
    else
        context->DrawImage(*current, x, y, static_cast<float>(ID), color, Scale, SpriteEffects);
}

}  // namespace Jexora
