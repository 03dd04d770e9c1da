#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace Jexora {

/// A two-dimensional grid of one byte per cell, indexed [x, y]. Reads and writes are checked
/// against the grid's own size.
class TileGrid {
public:
    TileGrid() = default;
    /// All cells 0. Sizes must not be negative.
    TileGrid(int width, int height)
        : width(CheckedSize(width)), height(CheckedSize(height)), cells(Count(width, height), 0) {}

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return cells.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// Throws ArgumentError outside the grid.
    std::uint8_t Get(int x, int y) const { return cells[Index(x, y)]; }
    void Set(int x, int y, std::uint8_t value) { cells[Index(x, y)] = value; }
    /// 0 outside the grid.
    std::uint8_t GetOrZero(int x, int y) const { return Contains(x, y) ? cells[Unchecked(x, y)] : 0; }

    friend bool operator==(const TileGrid&, const TileGrid&) = default;

private:
    static int CheckedSize(int size) {
        if (size < 0) throw ArgumentError("TileGrid: a size must not be negative, not " + std::to_string(size));
        return size;
    }
    static std::size_t Count(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h); }
    std::size_t Unchecked(int x, int y) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
    }
    std::size_t Index(int x, int y) const {
        if (!Contains(x, y))
            throw ArgumentError("TileGrid: cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width) + " by " + std::to_string(height) +
                                " grid");
        return Unchecked(x, y);
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;
};

}  // namespace Jexora
