/*
 * Translates input on the edit area from screen coordinates into tile coordinates and passes it to
 * the current level editor. Both handlers return false unless a layer, its context and an editor
 * instance exist, and ToTiles relies on that check because it dereferences all three. The editor
 * receives the converted event together with the original, so its hooks can work in either unit.
 */
#include "engine/tiles/EditElement.h"

#include "engine/core/JexPixelScene.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/tiles/TileContext.h"
#include "engine/tiles/TileLayer.h"
#include "engine/tiles/TileLevelEditor.h"

namespace Jexora {

JexMath::Vector2 EditElement::ToTiles(JexMath::Vector2 position) const {
    const TileLevelEditor& editor = *TileLevelEditor::Instance;
    const TileContext& context = *EditLayer->TileContext;
    // Edge of one cell on screen: a TileSize of 16 at Scale 2 gives 32, so position 80 with the
    // camera at 16 becomes 96 / 32 = 3.0 tiles. Fractions are kept.
    const float cell = static_cast<float>(context.TileSize) * static_cast<float>(context.Scale);
    return {(position.X + editor.Scene->CameraX()) / cell, (position.Y + editor.Scene->CameraY()) / cell};
}

bool EditElement::HandleTouch(const JexTouch& touch) {
    if (!EditLayer || !EditLayer->TileContext || !TileLevelEditor::Instance) return false;
    // Keeps this element alive until the call returns, even if an editor hook drops the last other
    // reference to it.
    std::shared_ptr<UIElement> self = shared_from_this();
    if (touch.TouchState == EJexTouchState::Pressed) {
        touchID = touch.TouchID;
        CaptureTouch(touchID);
    } else if (touch.TouchState == EJexTouchState::Released) {
        ReleaseTouch(touchID);
    }
    const JexTouch tileTouch(ToTiles(touch.Position), touch.TouchState, touch.TouchID);
    return TileLevelEditor::Instance->HandleTouch(tileTouch, touch);
}

bool EditElement::HandleGesture(const JexGesture& gesture) {
    if (!EditLayer || !EditLayer->TileContext || !TileLevelEditor::Instance) return false;
    JexGesture tileGesture = gesture;
    tileGesture.Position = ToTiles(gesture.Position);
    return TileLevelEditor::Instance->HandleGesture(tileGesture, gesture);
}

}  // namespace Jexora
