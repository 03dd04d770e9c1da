/*
 * Draws a filled rectangle through its 2D scene, which it needs only while visible.
 */
#include "engine/graphics/JexRectangle.h"

#include "engine/core/Errors.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"

namespace Jexora {

void JexRectangle::Draw() {
    if (!Visible) return;
    std::shared_ptr<JexScene2D> scene = Scene();
    if (scene == nullptr) throw InvalidOperation("JexRectangle: drawn without a 2D scene");
    if (!DrawAbsolute) {
        scene->DrawRectangle(DestRectangle, Depth, Color);
        return;
    }
    // Shifting a copy keeps DestRectangle in screen coordinates; otherwise the camera offset would
    // add up every frame.
    absoluteRectangle = DestRectangle;
    scene->ScreenToWorld(absoluteRectangle.X, absoluteRectangle.Y);
    scene->DrawRectangle(absoluteRectangle, Depth, Color);
}

}  // namespace Jexora
