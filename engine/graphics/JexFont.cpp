/*
 * Turns UTF-8 text into cells of a font image, for measuring and for drawing. The glyph table is
 * filled by scanning a framed image or from a given table, and GetGlyph looks characters up in it
 * with substitutes for missing ones. MeasureString and DrawString walk the text with the same
 * advance and line rules, so a change to one needs the same change in the other.
 */
#include "engine/graphics/JexFont.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/Utf8.h"
#include "engine/math/Rectangle.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

namespace {

std::string CharacterName(char32_t character) {
    // Room for the prefix, up to eight hex digits and the terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(character));
    return buffer;
}

}  // namespace

JexFont::JexFont() = default;

JexFont::JexFont(std::shared_ptr<JexImage> image, bool freeData) {
    SetImageAndSize(std::move(image));
    if (!fontImage) throw ArgumentError("JexFont: no font image");
    // The scan reads single pixels through IsEdge, which needs a pixel copy.
    fontImage->CacheEngineColorData();
    LoadGlyphs();
    // Set after the scan, which is what finds the row height. An image without a magenta corner
    // leaves the height at 0 and the table empty.
    emptyRowHeight = static_cast<float>(rowHeight);
    TextHeight = static_cast<float>(rowHeight);
    if (freeData) fontImage->FreeData();
}

JexFont::JexFont(std::shared_ptr<JexImage> image, std::span<const JexFontGlyph> glyphTable)
    : fontImage(std::move(image)) {
    // When a character occurs twice in the table, the later entry wins.
    for (const JexFontGlyph& glyph : glyphTable) glyphs[glyph.Character] = glyph;
    SetRowHeight(glyphTable.empty() ? 0 : glyphTable.front().Height);
}

void JexFont::SetImageAndSize(std::shared_ptr<JexImage> image) {
    fontImage = std::move(image);
    width = fontImage ? fontImage->Width : 0;
    height = fontImage ? fontImage->Height : 0;
}

void JexFont::SetRowHeight(int heightOfRow) {
    rowHeight = heightOfRow;
    TextHeight = static_cast<float>(rowHeight);
    emptyRowHeight = static_cast<float>(rowHeight);
}

// The result is computed from the present row height, and SetRowHeight sets it back to a full row,
// so call this afterwards.
void JexFont::SetEmptyLinePercent(float fraction) { emptyRowHeight = static_cast<float>(rowHeight) * fraction; }

bool JexFont::IsEdge(int x, int y) const {
    JexColor pixel = fontImage->GetPixel(x, y);
    return pixel.R == 255 && pixel.G == 0 && pixel.B == 255 && pixel.A == 255;
}

// Walks the cells from left to right and row by row, giving them to consecutive characters from
// the space (32) on. With the default count of 95 the last one is '~' (126). Cells may differ in
// width, but the first cell's height serves for all rows.
void JexFont::LoadGlyphs() {
    if (!fontImage || width <= 0 || height <= 0 || !IsEdge(0, 0)) return;
    auto unsupported = [](const char* what) {
        return FormatError(std::string("font image is not a framed glyph grid: ") + what);
    };

    // The frame's thickness is measured along the diagonal from the top left corner, so it ends at
    // the first cell's top left pixel.
    int border = 0;
    while (border < width && border < height && IsEdge(border, border)) ++border;
    if (border >= width || border >= height) throw unsupported("no glyph cell inside the border");

    int rowBottom = border;
    while (rowBottom < height && !IsEdge(border, rowBottom)) ++rowBottom;
    if (rowBottom >= height) throw unsupported("no lower border under the first row");
    rowHeight = rowBottom - border;

    int x = border;
    int y = border;
    for (int i = 0; i < glyphCount; ++i) {
        if (y >= height) throw unsupported("fewer glyph cells than characters");
        // The width is read along the cell's top pixel row, so a magenta pixel there would end the
        // cell early.
        int glyphWidth = 0;
        while (x + glyphWidth < width && !IsEdge(x + glyphWidth, y)) ++glyphWidth;
        glyphs[32 + i] = JexFontGlyph{static_cast<std::uint16_t>(32 + i), x, y, glyphWidth, rowHeight};

        int next = x + glyphWidth;
        while (next < width && IsEdge(next, y)) ++next;
        // Nothing but frame up to the right edge means the row is finished. With a border of 2 and
        // a row height of 10, rows start at y = 2, 14 and 26.
        if (next >= width) {
            x = border;
            y += rowHeight + border;
        } else {
            x = next;
        }
    }
    // A row height of 16 gives 4.8, cut to a line spacing of 4.
    LineSpacing = static_cast<float>(TruncateToInt(rowHeight * 0.3));
}

const JexFontGlyph* JexFont::FindGlyph(char32_t character) const {
    auto found = glyphs.find(static_cast<int>(character));
    return found == glyphs.end() ? nullptr : &found->second;
}

// Tries the character itself first. A fixed-width font then goes straight to its space; other
// fonts try a similar character, the full-width form and at last an underscore. The hyphen,
// apostrophe and space have one substitute each and throw if that is missing too, without trying
// the later steps.
const JexFontGlyph& JexFont::GetGlyph(char32_t character) const {
    auto direct = [this](char32_t c) -> const JexFontGlyph& {
        if (const JexFontGlyph* glyph = FindGlyph(c)) return *glyph;
        throw LookupError("font has no glyph for " + CharacterName(c));
    };
    if (const JexFontGlyph* glyph = FindGlyph(character)) return *glyph;
    if (IsFixedWidth) return direct(U' ');
    if (character == U'-') return direct(U'\u2212');
    if (character == U'\'') return direct(U'\u2019');
    if (character == U' ') return direct(U'\u3000');
    if (character <= 0xFFFF) {
        // Full-width forms lie 0xFEE0 above their ASCII characters: 'A' (0x41) becomes 0xFF21.
        char32_t fullWidth = (character + 0xFEE0) & 0xFFFF;
        if (const JexFontGlyph* glyph = FindGlyph(fullWidth)) return *glyph;
    }
    if (const JexFontGlyph* glyph = FindGlyph(U'_')) return *glyph;
    return direct(U'\uFF3F');
}

void JexFont::MeasureString(std::string_view text, float& measuredWidth, float& measuredHeight) const {
    MeasureString(text, JexUI::DefaultScale(), measuredWidth, measuredHeight);
}

// The width is that of the widest line, including the spacing after its last glyph. With a row
// height of 10, an empty row height of 5, a line spacing of 3 and scale 2, "A\n\nB" is 26 + 16 +
// 20 = 62 high.
void JexFont::MeasureString(std::string_view text, float scale, float& measuredWidth, float& measuredHeight) const {
    measuredWidth = 0;
    measuredHeight = 0;
    float lineWidth = 0;
    Utf8::ForEachCodePoint(text, [&](char32_t character) {
        if (character == U'\n') {
            measuredWidth = std::max(measuredWidth, lineWidth);
            float step = lineWidth != 0 ? static_cast<float>(rowHeight) : emptyRowHeight;
            measuredHeight += (step + LineSpacing) * scale;
            lineWidth = 0;
        } else {
            lineWidth += (Spacing + static_cast<float>(GetGlyph(character).Width)) * scale;
        }
    });
    measuredWidth = std::max(measuredWidth, lineWidth);
    // The last line adds a full row without line spacing, so even empty text is one row high.
    measuredHeight += static_cast<float>(rowHeight) * scale;
}

void JexFont::DrawString(std::string_view text, Jex2DGraphicsContext& context, float x, float y, float depth,
                         const JexColor& color, float scale) const {
    const float startX = x;
    Utf8::ForEachCodePoint(text, [&](char32_t character) {
        if (character == U'\n') {
            // A line counts as empty when the pen has not moved, which matches the zero line width
            // in MeasureString.
            float step = x == startX ? emptyRowHeight : static_cast<float>(rowHeight);
            y += (step + LineSpacing) * scale;
            x = startX;
            return;
        }
        const JexFontGlyph& glyph = GetGlyph(character);
        if (!fontImage) throw InvalidOperation("JexFont: a font without an image cannot draw");
        JexMath::Rectangle source(glyph.X, glyph.Y, glyph.Width, glyph.Height);
        // Only the drawn position is cut to whole pixels; x and y keep their fractions, so
        // rounding does not add up along a line.
        context.DrawImage(*fontImage, static_cast<float>(TruncateToInt(x)), static_cast<float>(TruncateToInt(y)), depth,
                          source, color, scale);
        x += (Spacing + static_cast<float>(glyph.Width)) * scale;
    });
}

void JexFont::TightenGlyphs(char32_t first, char32_t last) {
    for (char32_t character = first; character <= last; ++character) {
        TightenGlyph(character);
        if (character == last) break;  // last may be the largest char32_t
    }
}

// Moves the cell's left edge to one column before the first ink and its right edge to the last
// ink. A cell 8 wide with ink in columns 3 to 5 moves right by 2 and becomes 4 wide. GetMask needs
// the image's bit mask or a pixel copy, so a font whose copy was freed and that has no mask cannot
// be tightened.
void JexFont::TightenGlyph(char32_t character) {
    auto found = glyphs.find(static_cast<int>(character));
    if (found == glyphs.end()) return;
    JexFontGlyph& glyph = found->second;
    const int glyphWidth = glyph.Width;
    // Reads the glyph's current X, so the cell may be changed only after both scans.
    auto columnHasInk = [&](int column) {
        for (int j = 0; j < glyph.Height; ++j)
            if (fontImage->GetMask(glyph.X + column, glyph.Y + j)) return true;
        return false;
    };

    int left = glyphWidth;
    for (int i = 0; i < glyphWidth; ++i) {
        if (columnHasInk(i)) {
            left = i;
            break;
        }
    }
    left = std::max(left - 1, 0);

    int right = glyphWidth - 1;
    if (glyphWidth - 1 >= 1) {
        right = 0;
        for (int i = glyphWidth - 1; i >= 1; --i) {
            if (columnHasInk(i)) {
                right = i;
                break;
            }
        }
    }
    right = std::min(right, glyphWidth - 1);

    // Reached by a blank cell: left ends at the last column and right at 0. Such a glyph, a space
    // for example, keeps its place and a width of at most 5.
    if (right < left) {
        glyph.Width = std::min(glyphWidth, 5);
    } else {
        glyph.X += left;
        glyph.Width = right - left + 1;
    }
}

}  // namespace Jexora
