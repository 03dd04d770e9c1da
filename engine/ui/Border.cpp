/*
 * Paints four strips around the content area after the child has been drawn. SetBorderThickness
 * sets the wrap margins, UpdateContentLayout turns the content area into integer rectangles, and
 * DrawContents paints those stored rectangles, so a new thickness shows in the strips only after
 * the next layout update.
 */
#include "engine/ui/Border.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

Border::Border() {
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    VerticalAlignment = EVerticalAlignment::Stretch;
}

// Leaves both alignments as the base class sets them, unlike the default constructor.
Border::Border(JexColor borderColor, float borderThickness) : BorderColor(borderColor) {
    SetBorderThickness(borderThickness);
}

void Border::SetBorderThickness(float value) {
    borderThickness = value;
    leftWrapWdith = rightWrapWidth = topWrapHeight = bottomWrapHeight = value;
}

void Border::UpdateContentLayout() {
    UIElementWrapper::UpdateContentLayout();
    const UILayout& cl = contentLayout;
    float t = borderThickness;
    auto rect = [](float x, float y, float w, float h) {
        return JexMath::Rectangle(TruncateToInt(x), TruncateToInt(y), TruncateToInt(w), TruncateToInt(h));
    };
    // For an area at (10, 20) of 100 x 50 and thickness 2, top is (10, 20, 100, 2), bottom (10,
    // 68, 100, 2), left (10, 20, 2, 50) and right (108, 20, 2, 50); the strips overlap at the
    // corners.
    top = rect(cl.Offset.X, cl.Offset.Y, cl.Width, t);
    bottom = rect(cl.Offset.X, cl.Offset.Y + cl.Height - t, cl.Width, t);
    left = rect(cl.Offset.X, cl.Offset.Y, t, cl.Height);
    right = rect(cl.Offset.X + cl.Width - t, cl.Offset.Y, t, cl.Height);
}

void Border::DrawContents() {
    UIElementWrapper::DrawContents();
    JexGame* game = JexGame::Instance;
    std::shared_ptr<Jex2DGraphicsContext> context = game ? game->UIGraphicsContext() : nullptr;
    if (!context || !game->SingleWhitePixelImage)
        throw InvalidOperation("Border::DrawContents needs the UI graphics context and the white pixel image");
    JexColor color = BorderColor.MultiplyAlpha(contentLayout.Alpha * alpha);
    auto depth = static_cast<float>(ID);
    for (const JexMath::Rectangle& strip : {top, bottom, left, right})
        context->DrawImage(*game->SingleWhitePixelImage, depth, src, strip, color);
}

}  // namespace Jexora
