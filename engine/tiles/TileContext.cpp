/*
 * Computes and checks level sizes, and keeps the process-wide list of tile sets that layers look
 * up by name. The size checks run on plain numbers, so a planned size can be tested before the
 * context takes it. The registry is an insertion-ordered vector searched linearly, and replacing a
 * set keeps its place in the update order.
 */
#include "engine/tiles/TileContext.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Errors.h"
#include "engine/tiles/TileSet.h"

namespace Jexora {

namespace {

// The floating-point product is used to pick the range; the integer one gives the exact result.
// For example 65536 x 65536 x 1 is 4294967296, which returns INT_MAX instead of wrapping.
int SaturatedProduct(int a, int b, int c) {
    const long double product = static_cast<long double>(a) * b * c;
    if (product >= INT_MAX) return INT_MAX;
    if (product <= INT_MIN) return INT_MIN;
    // Within int range the exact product fits a long long at every step.
    return static_cast<int>(static_cast<long long>(a) * b * c);
}

}  // namespace

int TileContext::Width() const { return SaturatedProduct(TileSize, NumTilesX, Scale); }

int TileContext::Height() const { return SaturatedProduct(TileSize, NumTilesY, Scale); }

void TileContext::Validate() const { ValidateSize(NumTilesX, NumTilesY); }

void TileContext::ValidateSize(int numTilesX, int numTilesY) const {
    if (TileSize <= 0) throw ArgumentError("TileContext: TileSize must be positive, not " + std::to_string(TileSize));
    if (Scale <= 0) throw ArgumentError("TileContext: Scale must be positive, not " + std::to_string(Scale));
    if (numTilesX <= 0 || numTilesX > MaxNumTiles)
        throw ArgumentError("TileContext: NumTilesX must lie in 1.." + std::to_string(MaxNumTiles) + ", not " +
                            std::to_string(numTilesX));
    if (numTilesY <= 0 || numTilesY > MaxNumTiles)
        throw ArgumentError("TileContext: NumTilesY must lie in 1.." + std::to_string(MaxNumTiles) + ", not " +
                            std::to_string(numTilesY));
    // Each edge may be legal while the area is not: 65536 by 256 is exactly 16777216 cells and
    // passes, 65536 by 257 fails. The product is widened first because 65536 by 65536 does not fit
    // an int.
    if (static_cast<long long>(numTilesX) * numTilesY > MaxCells)
        throw ArgumentError("TileContext: a level of " + std::to_string(numTilesX) + " by " +
                            std::to_string(numTilesY) + " tiles has more than " + std::to_string(MaxCells) + " cells");
    const long long edge = static_cast<long long>(TileSize) * Scale;
    // Testing the longer side is enough, since both share the same cell edge.
    if (edge * std::max(numTilesX, numTilesY) > INT_MAX)
        throw ArgumentError("TileContext: a level of " + std::to_string(numTilesX) + " by " +
                            std::to_string(numTilesY) + " tiles of " + std::to_string(TileSize) + " pixels at scale " +
                            std::to_string(Scale) + " is too large in pixels");
}

TileContext::Registry& TileContext::TileSets() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static Registry registry;
    return registry;
}

std::shared_ptr<TileSet> TileContext::GetTileSet(const std::string& name) {
    for (const auto& [key, set] : TileSets())
        if (key == name) return set;
    return nullptr;
}

void TileContext::AddTileSet(const std::string& name, std::shared_ptr<TileSet> tileSet) {
    if (!tileSet) throw ArgumentError("TileContext::AddTileSet: no tile set for " + name);
    Registry& registry = TileSets();
    auto it = std::find_if(registry.begin(), registry.end(), [&](const auto& entry) { return entry.first == name; });
    // Taken before the pointer is moved into the registry, since tileSet is empty afterwards.
    TileSet& added = *tileSet;
    if (it != registry.end())
        it->second = std::move(tileSet);
    else
        registry.emplace_back(name, std::move(tileSet));
    // Runs after the entry is stored, so a lookup by this name during initialisation already finds
    // the new set.
    added.Initialize();
}

void TileContext::ClearTileSets() { TileSets().clear(); }

void TileContext::UpdateTileSets(float secondsElapsed) {
    // A copy: an update hook may register or clear sets.
    Registry sets = TileSets();
    // The copied pointers also keep each set alive through its own update if a hook clears the
    // registry. A set added by a hook waits for the next call.
    for (const auto& entry : sets) entry.second->Update(secondsElapsed);
}

}  // namespace Jexora
