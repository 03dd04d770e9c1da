/*
 * Arranges pictures in rows on a sheet of fixed width, with their cells enlarged and labels
 * beneath. Render and RenderNumbered differ only in the label lines they build; RenderLabelled
 * does the rest in two passes, first placing a box per picture, then painting. The arts, labels
 * and boxes are matched by index, so the three lists must keep the same order. Without a label
 * font the sheet is drawn with no text.
 */
#include "tools/content/ContactSheet.h"

#include <algorithm>

namespace BrolloContent {

namespace {

constexpr int SheetWidth = 1600, Margin = 12, LabelScale = 2;
constexpr Rgba Ground{38, 36, 48, 255}, CheckA{92, 104, 128, 255}, CheckB{82, 94, 118, 255};

// Takes the first glyph's height for the whole line, so a font record needs at least one glyph.
int TextHeight(const Artwork* font) { return font && font->Font ? font->Font->Glyphs[0].Height * LabelScale : 0; }

/// Small pictures are shown larger, so a face or a hand can be judged.
int ZoomFor(const Artwork& art) {
    // The longer side decides: a 40x40 frame is shown at 8 times, 320 pixels wide, but a 41x10
    // frame at 4 times, 164 wide.
    return std::max(art.FrameWidth, art.FrameHeight) <= 40 ? 2 * ContactSheet::Zoom : ContactSheet::Zoom;
}

std::string Describe(const Artwork& art) {
    std::string text = art.Name + "  " + std::to_string(art.FrameWidth) + "x" + std::to_string(art.FrameHeight);
    if (art.Scale != 1) text += " x" + std::to_string(art.Scale);
    return text;
}

std::string DescribeSequences(const Artwork& art) {
    std::string text;
    for (const auto& s : art.Sequences) {
        if (!text.empty()) text += "  ";
        text += s.Name + ":";
        for (int f : s.Frames) text += " " + std::to_string(f);
    }
    return text;
}

}  // namespace

// Returns the pen position after the last glyph. Called with x = 0 it thus measures text, which
// RenderLabelled uses to size its boxes.
int ContactSheet::DrawText(Bitmap& target, const Artwork& font, const std::string& text, int x, int y, int scale) {
    const Bitmap& picture = font.Cells[0];
    for (char c : text) {
        const Glyph* glyph = nullptr;
        for (const auto& g : font.Font->Glyphs)
            if (g.Character == static_cast<unsigned char>(c)) glyph = &g;
        // A character without a glyph is left out and takes no space.
        if (!glyph) continue;
        for (int gy = 0; gy < glyph->Height; ++gy)
            for (int gx = 0; gx < glyph->Width; ++gx) {
                Rgba p = picture.At(glyph->X + gx, glyph->Y + gy);
                if (p.A == 0) continue;
                target.Fill(x + gx * scale, y + gy * scale, scale, scale, p);
            }
        // Neighbouring glyphs overlap by one art pixel: a glyph 6 wide at scale 2 advances the pen
        // by 10, not 12.
        x += (glyph->Width - 1) * scale;
    }
    return x;
}

Bitmap ContactSheet::Render(const std::vector<const Artwork*>& arts, const Artwork* labelFont) {
    std::vector<std::vector<std::string>> labels;
    labels.reserve(arts.size());
    for (const Artwork* art : arts) labels.push_back({Describe(*art), DescribeSequences(*art)});
    return RenderLabelled(arts, labels, labelFont);
}

Bitmap ContactSheet::RenderNumbered(const std::vector<const Artwork*>& arts, const Artwork* labelFont,
                                    int firstNumber) {
    std::vector<std::vector<std::string>> labels;
    labels.reserve(arts.size());
    for (size_t i = 0; i < arts.size(); ++i) labels.push_back({std::to_string(firstNumber + static_cast<int>(i))});
    return RenderLabelled(arts, labels, labelFont);
}

Bitmap ContactSheet::RenderLabelled(const std::vector<const Artwork*>& arts,
                                    const std::vector<std::vector<std::string>>& labels, const Artwork* labelFont) {
    struct Box {
        const Artwork* Art;
        int X, Y, W, H, Columns;
    };
    std::vector<Box> boxes;
    size_t labelLines = 0;
    for (const auto& lines : labels) labelLines = std::max(labelLines, lines.size());
    // All boxes reserve room for the longest label list, even where a line is empty. With glyphs 8
    // high and two lines this is 16 * 2 + 4 = 36.
    const int labelHeight = TextHeight(labelFont) * static_cast<int>(labelLines) + 4;
    int x = Margin, y = Margin, rowHeight = 0;
    for (size_t i = 0; i < arts.size(); ++i) {
        const Artwork* art = arts[i];
        int cellW = art->FrameWidth * ZoomFor(*art), cellH = art->FrameHeight * ZoomFor(*art);
        // Cells are 4 pixels apart. With cells 160 wide, 1576 / 164 gives 9 columns, so 20 cells
        // take 3 rows. A cell wider than the sheet still gets one column and is clipped when
        // drawn.
        int columns =
            std::max(1, std::min<int>(static_cast<int>(art->Cells.size()), (SheetWidth - 2 * Margin) / (cellW + 4)));
        int rows = (static_cast<int>(art->Cells.size()) + columns - 1) / columns;
        int labelWidth = 0;
        if (labelFont && labelFont->Font) {
            // Only the returned width matters here; the drawing itself is clipped to this one
            // pixel.
            Bitmap scratch(1, 1);
            for (const auto& line : labels[i])
                labelWidth = std::max(labelWidth, DrawText(scratch, *labelFont, line, 0, 0, LabelScale));
        }
        int w = std::max(columns * (cellW + 4), labelWidth), h = rows * (cellH + 4) + labelHeight;
        // The first test keeps a box that is too wide from wrapping when it already starts a row,
        // which would only add an empty row.
        if (x > Margin && x + w > SheetWidth - Margin) {
            x = Margin;
            y += rowHeight + Margin;
            rowHeight = 0;
        }
        boxes.push_back({art, x, y, w, h, columns});
        x += w + Margin;
        rowHeight = std::max(rowHeight, h);
    }
    // The height is known only once all boxes are placed. With no pictures it is still 24, the two
    // margins.
    Bitmap sheet(SheetWidth, y + rowHeight + Margin, Ground);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        const Artwork& art = *box.Art;
        int cellW = art.FrameWidth * ZoomFor(art), cellH = art.FrameHeight * ZoomFor(art);
        for (size_t c = 0; c < art.Cells.size(); ++c) {
            int cx = box.X + static_cast<int>(c % box.Columns) * (cellW + 4);
            int cy = box.Y + static_cast<int>(c / box.Columns) * (cellH + 4);
            for (int py = 0; py < cellH; ++py)
                for (int px = 0; px < cellW; ++px)
                    sheet.Set(cx + px, cy + py, ((px / 8 + py / 8) % 2) ? CheckA : CheckB);
            sheet.Draw(art.Cells[c].Enlarged(ZoomFor(art)), cx, cy);
        }
        if (labelFont && labelFont->Font) {
            // Starts 2 pixels into the label strip at the bottom of the box, below the last row of
            // cells.
            int ly = box.Y + box.H - labelHeight + 2;
            for (const auto& line : labels[i]) {
                DrawText(sheet, *labelFont, line, box.X, ly, LabelScale);
                ly += TextHeight(labelFont);
            }
        }
    }
    return sheet;
}

}  // namespace BrolloContent
