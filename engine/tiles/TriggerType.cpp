/*
 * Collects the cells of a tile layer that carry a given value and runs an optional per-frame
 * action.
 */
#include "engine/tiles/TriggerType.h"

#include "engine/core/Errors.h"
#include "engine/tiles/TileLayer.h"

namespace Jexora {

void TriggerType::CreateTileList(int tilePos, std::shared_ptr<Jexora::TileLayer> layer) {
    if (!layer) throw ArgumentError("TriggerType " + TriggerString + ": no layer to scan");
    TileLayer = std::move(layer);
    Tiles.clear();
    const TileGrid& grid = TileLayer->Tiles;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.Get(x, y) == tilePos) Tiles.push_back({x, y});
}

void TriggerType::Update(float secondsElapsed) {
    if (!UpdateAction) return;
    // Calls a copy, so an action that replaces or clears UpdateAction does not destroy the
    // function while it is running.
    auto action = UpdateAction;
    action(secondsElapsed);
}

}  // namespace Jexora
