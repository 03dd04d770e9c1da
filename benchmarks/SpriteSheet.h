#pragma once
// The benchmarks' sprite sheet: 64 x 64 pixels in an 8 x 8 grid of differently coloured cells with
// dark frames, and the random numbers that place the sprites, the same on every machine.
#include <cstdint>
#include <memory>
#include <vector>

namespace Jexora {
class JexImage;
}

namespace Bench {

constexpr int Cell = 8, SheetCells = 8;

/// The sheet's RGBA pixels, rows from the top.
std::vector<std::uint8_t> SheetPixels();
/// The sheet as an engine image (with a texture on the current platform).
std::shared_ptr<Jexora::JexImage> SheetImage();
/// Each cell of the sheet as an image of its own, row by row from the top.
std::vector<std::shared_ptr<Jexora::JexImage>> CellImages(const std::shared_ptr<Jexora::JexImage>& sheet);

/// Numbers from 0 up to 1 from a fixed seed.
class Random {
public:
    float Next() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    }

private:
    std::uint32_t seed = 12345;
};

}  // namespace Bench
