#pragma once
#include "engine/ui/UIElement.h"

namespace Jexora {

class TileSelector;

/// The touch surface over the open palette's atlas: a touch chooses the tile under it, a hold
/// shows the enlarged view, and a tap on the tile that was already chosen closes the palette.
class TileSelectionArea : public UIElement {
public:
    /// The palette owns the area, so the link is plain.
    explicit TileSelectionArea(TileSelector& selector);

    bool HandleTouch(const JexTouch& touch) override;
    bool HandleGesture(const JexGesture& gesture) override;

private:
    TileSelector& selector;
    int pressedTileX = 0;
    int pressedTileY = 0;
};

}  // namespace Jexora
