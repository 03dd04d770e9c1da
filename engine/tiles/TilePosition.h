#pragma once

namespace Jexora {

/// A cell of a tile layer: its column and row.
struct TilePosition {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TilePosition&, const TilePosition&) = default;
};

}  // namespace Jexora
