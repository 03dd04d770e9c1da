#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tiles/TilePosition.h"

namespace Jexora {

class TileLayer;

/// One kind of trigger of a tile level: its short text (the lettering of its tile in a trigger
/// atlas), its tile number, the cells of a trigger layer that carry it and an optional per-frame
/// action.
class TriggerType {
public:
    virtual ~TriggerType() = default;

    std::string TriggerString;
    int TriggerTile = 0;
    std::vector<TilePosition> Tiles;
    std::function<void(float secondsElapsed)> UpdateAction;
    std::shared_ptr<Jexora::TileLayer> TileLayer;

    /// Records the layer and lists, in reading order, every cell whose value is tilePos.
    virtual void CreateTileList(int tilePos, std::shared_ptr<Jexora::TileLayer> layer);
    /// Runs UpdateAction when there is one.
    virtual void Update(float secondsElapsed);
};

}  // namespace Jexora
