/*
 * Fills the glyph table by arithmetic instead of scanning the picture, so the image must follow
 * the expected cell layout. No pixel is read here.
 */
#include "engine/graphics/JexFixedWidthFont.h"

#include "engine/graphics/JexImage.h"

namespace Jexora {

namespace {

constexpr int Cell = 8;

struct Placed {
    char16_t Character;
    int X;
    int Y;
};

// The second row after the digits: punctuation at fixed cells.
constexpr Placed Punctuation[] = {
    {u'.', 80, 8},  {u',', 88, 8},  {u';', 96, 8},  {u':', 104, 8},
    {u'!', 112, 8}, {u'?', 120, 8}, {u'-', 136, 8}, {u'%', 152, 8},
};

}  // namespace

JexFixedWidthFont::JexFixedWidthFont(std::shared_ptr<JexImage> image) {
    // Has to come first, because the cell of the space is computed from the image's width and
    // height.
    SetImageAndSize(std::move(image));
    IsFixedWidth = true;
    auto put = [this](char16_t character, int x, int y) {
        glyphs[character] = JexFontGlyph{static_cast<std::uint16_t>(character), x, y, Cell, Cell};
    };
    for (int k = 0; k < 26; ++k) {
        put(static_cast<char16_t>(u'A' + k), Cell * k, 0);
        put(static_cast<char16_t>(u'a' + k), Cell * k, 0);
    }
    for (int k = 0; k < 10; ++k) put(static_cast<char16_t>(u'0' + k), Cell * k, Cell);
    for (const Placed& placed : Punctuation) put(placed.Character, placed.X, placed.Y);
    // In a 256 x 16 image this is the cell at (248, 8).
    put(u' ', width - Cell, height - Cell);
    SetRowHeight(Cell);
}

}  // namespace Jexora
