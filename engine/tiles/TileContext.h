#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Jexora {

class TileSet;

/// The sizes a tile level shares with its layers (tile edge, level size in tiles, drawing scale),
/// and the process-wide registry of tile sets by name. Contexts are shared through std::shared_ptr,
/// so a level and all its layers see one size.
class TileContext {
public:
    /// Largest level edge in tiles: an undo record holds a column or row in 16 bits.
    static constexpr int MaxNumTiles = 65536;
    /// Largest number of cells in one layer (16 MB of cells).
    static constexpr long long MaxCells = 1LL << 24;

    int TileSize = 0;
    int NumTilesX = 0;
    int NumTilesY = 0;
    int Scale = 1;

    /// TileSize x NumTilesX x Scale, in pixels (saturating).
    int Width() const;
    /// TileSize x NumTilesY x Scale, in pixels (saturating).
    int Height() const;

    /// Throws ArgumentError unless every size is positive and the level in pixels and in cells
    /// stays within what a layer can hold. Layers check their context with it before allocating.
    void Validate() const;
    /// The same check for a level size the context would take.
    void ValidateSize(int numTilesX, int numTilesY) const;

    /// The registered set of that name, or none.
    static std::shared_ptr<TileSet> GetTileSet(const std::string& name);
    /// Registers the set under the name, replacing any set of that name, and initialises it again.
    static void AddTileSet(const std::string& name, std::shared_ptr<TileSet> tileSet);
    static void ClearTileSets();
    /// Updates every registered set, in registration order.
    static void UpdateTileSets(float secondsElapsed);

private:
    using Registry = std::vector<std::pair<std::string, std::shared_ptr<TileSet>>>;
    static Registry& TileSets();
};

}  // namespace Jexora
