/*
 * Measures, places and draws a filled rectangle in three steps. Layout turns the content area into
 * a whole-number rectangle, and drawing reuses that stored rectangle, so a new Thickness shows
 * after the next layout.
 */
#include "engine/ui/HorizontalRule.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"

namespace Jexora {

// No width is asked for because the constructor sets the alignment to Stretch, which leaves the
// width to the container.
void HorizontalRule::GetContentSize(float& width, float& height) {
    width = 0;
    height = Thickness;
}

void HorizontalRule::UpdateContentLayout() {
    const UILayout& cl = contentLayout;
    // The four values are cut separately: an offset of 10.7 becomes 10 and a height of 1.5 becomes
    // 1, while a height below 1 becomes 0.
    drawRect = JexMath::Rectangle(TruncateToInt(cl.Offset.X), TruncateToInt(cl.Offset.Y), TruncateToInt(cl.Width),
                                  TruncateToInt(cl.Height));
}

void HorizontalRule::DrawContents() {
    std::shared_ptr<Jex2DGraphicsContext> context =
        JexGame::Instance ? JexGame::Instance->UIGraphicsContext() : nullptr;
    if (!context) throw InvalidOperation("HorizontalRule::DrawContents needs the game's UI graphics context");
    context->DrawRectangle(drawRect, static_cast<float>(ID), Color);
}

}  // namespace Jexora
