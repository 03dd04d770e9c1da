/*
 * Turns touches over the atlas into a chosen tile in the TileSelector. HandleTouch remembers the
 * previous choice at a press before selecting the tile under the finger, and HandleGesture
 * compares the two, so a tap closes the palette only if it did not change the choice.
 */
#include "engine/tiles/TileSelectionArea.h"

#include "engine/core/Truncate.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/tiles/TileSelector.h"

namespace Jexora {

TileSelectionArea::TileSelectionArea(TileSelector& selector) : selector(selector) {}

bool TileSelectionArea::HandleTouch(const JexTouch& touch) {
    const float x = touch.Position.X - contentLayout.Offset.X;
    const float y = touch.Position.Y - contentLayout.Offset.Y;
    if (touch.TouchState == EJexTouchState::Pressed) {
        // Must be copied before the new selection below overwrites it.
        pressedTileX = selector.TileX;
        pressedTileY = selector.TileY;
    }
    if (touch.TouchState == EJexTouchState::Pressed || touch.TouchState == EJexTouchState::Moved) {
        const float cell = selector.Scale() * static_cast<float>(selector.TileSize);
        // With 16-pixel tiles at scale 2 a cell is 32 wide, so x = 70 gives column 2.
        selector.TileX = TruncateToInt(x / cell);
        selector.TileY = TruncateToInt(y / cell);
        selector.DoLayout();
    }
    if (touch.TouchState == EJexTouchState::Released || touch.TouchState == EJexTouchState::Invalid)
        selector.HideZoom();
    return true;
}

bool TileSelectionArea::HandleGesture(const JexGesture& gesture) {
    if (gesture.GestureType == EJexGestureType::Tap || gesture.GestureType == EJexGestureType::DoubleTap) {
        if (selector.TileX == pressedTileX && selector.TileY == pressedTileY) selector.Minimize();
    } else if (gesture.GestureType == EJexGestureType::Hold) {
        selector.ShowZoom();
    }
    return true;
}

}  // namespace Jexora
