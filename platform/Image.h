#pragma once
// PNG decoding and encoding for content loading and screenshots.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/FormatError.h"

namespace Platform {

enum class RowOrder : std::uint8_t { TopDown, BottomUp };

/// Eight-bit RGBA pixels, straight alpha, Width * Height * 4 bytes.
struct RgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// Largest width or height a decoded PNG may have.
constexpr int MaxImageSide = 16384;

/// Decodes a PNG of any colour type to RGBA8 in the given row order (textures take BottomUp).
/// Throws FormatError naming `source` for damaged, truncated or oversized input.
RgbaImage DecodePng(std::span<const std::uint8_t> bytes, std::string_view source, RowOrder order);

/// Encodes RGBA8 pixels stored in the given row order. Throws std::invalid_argument when the
/// pixel count does not match the size.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba, RowOrder order);

}  // namespace Platform
