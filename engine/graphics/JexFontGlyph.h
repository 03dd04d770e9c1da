#pragma once
#include <cstdint>

namespace Jexora {

/// One glyph of a bitmap font: the character (a UTF-16 code unit) and its cell in the font image,
/// y downward from the top.
struct JexFontGlyph {
    std::uint16_t Character = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const JexFontGlyph&, const JexFontGlyph&) = default;
};

}  // namespace Jexora
