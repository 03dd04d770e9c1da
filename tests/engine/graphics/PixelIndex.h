#pragma once
// Where pixel (x, y) lies in rows of `width` pixels, worked out in std::size_t so that no product
// overflows an int on the way.
#include <cstddef>

namespace JexoraTest {

inline std::size_t PixelIndex(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// How many pixels a picture of width x height holds.
inline std::size_t PixelCount(int width, int height) { return PixelIndex(0, height, width); }

}  // namespace JexoraTest
