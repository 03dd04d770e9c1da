#pragma once
#include <optional>
#include <vector>

#include "engine/tiles/TileGrid.h"

namespace Jexora {

/// The tile editor's clipboard: a block of Width by Height cells with one slot per layer of the
/// editor at copy time, a grid for each copied layer and none for the others.
struct CopyData {
    int Width = 0;
    int Height = 0;
    std::vector<std::optional<TileGrid>> Layers;
};

}  // namespace Jexora
