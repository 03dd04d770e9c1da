/*
 * Draws one image stretched over a rectangle whose size is fixed at construction; layout moves
 * only its corner.
 */
#include "engine/ui/ColorRamp.h"

#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

// The source rectangle reads the member image, which is declared and so initialised first, because
// rampImage has already been moved from. A null image gives an empty rectangle.
ColorRamp::ColorRamp(std::shared_ptr<JexImage> rampImage, int width, int height)
    : image(std::move(rampImage)),
      srcRect(0, 0, image ? image->Width : 0, image ? image->Height : 0),
      destRect(0, 0, width, height) {}

void ColorRamp::UpdateContentLayout() {
    UIElement::UpdateContentLayout();
    destRect.X = TruncateToInt(contentLayout.Offset.X);
    destRect.Y = TruncateToInt(contentLayout.Offset.Y);
}

void ColorRamp::DrawContents() {
    if (!visible || !image || !JexGame::Instance) return;
    if (std::shared_ptr<Jex2DGraphicsContext> context = JexGame::Instance->UIGraphicsContext())
        context->DrawImage(*image, static_cast<float>(ID), srcRect, destRect, Color);
}

}  // namespace Jexora
