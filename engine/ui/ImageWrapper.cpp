/*
 * Uses an image as the background of a child and takes its size from the image alone, so the child
 * is not measured. Unlike an image element, it treats a missing image as an error both when
 * measuring and when drawing.
 */
#include "engine/ui/ImageWrapper.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

void ImageWrapper::GetContentSize(float& width, float& height) {
    if (!image) throw InvalidOperation("ImageWrapper needs an image");
    // The image's own pixel size, with no scale applied: a 64 x 32 image measures 64 x 32.
    width = static_cast<float>(image->Width);
    height = static_cast<float>(image->Height);
}

void ImageWrapper::DrawContents() {
    std::shared_ptr<JexImage> current = image;
    if (!current) throw InvalidOperation("ImageWrapper needs an image");
    std::shared_ptr<Jex2DGraphicsContext> context =
        JexGame::Instance ? JexGame::Instance->UIGraphicsContext() : nullptr;
    if (!context) throw InvalidOperation("ImageWrapper::DrawContents needs the game's UI graphics context");
    // The tint is passed as set, without the layout's alpha.
    context->DrawImage(*current, static_cast<float>(TruncateToInt(contentLayout.Offset.X)),
                       static_cast<float>(TruncateToInt(contentLayout.Offset.Y)), static_cast<float>(ID), Color);
    // This must follow the image draw, since the child has to appear over the background.
    UIElementWrapper::DrawContents();
}

}  // namespace Jexora
