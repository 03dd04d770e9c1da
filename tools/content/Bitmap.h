#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace BrolloContent {

struct Rgba {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Rgba&) const = default;
};

/// A picture in memory, straight RGBA, rows from the top; the tool composes and enlarges with it.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;

    Rgba At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    void Set(int x, int y, Rgba colour);
    /// Copies `source` with its top-left at (x, y); with `blend`, transparent source pixels keep what is there.
    void Draw(const Bitmap& source, int x, int y, bool blend = true);
    void Fill(int x, int y, int w, int h, Rgba colour);
    Bitmap Enlarged(int scale) const;
    Bitmap MirroredX() const;

    /// Encodes as PNG with no time or text chunks, so equal pictures give equal bytes.
    std::vector<uint8_t> EncodePng() const;
};

}  // namespace BrolloContent
