#pragma once
#include <cstdint>

namespace Jexora {

/// One horizontal run of cells of one layer set to one value: columns X1 to X2 (both included)
/// of row Y of the editor's layer number Layer.
struct TileUndoEntry {
    std::uint8_t Layer = 0;
    std::uint16_t X1 = 0;
    std::uint16_t X2 = 0;
    std::uint16_t Y = 0;
    std::uint8_t Tile = 0;

    friend bool operator==(const TileUndoEntry&, const TileUndoEntry&) = default;
};

}  // namespace Jexora
