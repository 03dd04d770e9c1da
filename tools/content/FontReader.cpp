/*
 * Parses a font source into one picture, in two stages. The loop over the lines first gathers
 * settings, row layout and glyph drawings, so that the checks that need all of them can wait until
 * the end and directives may come in any order. A "grid" line then selects the branch that copies
 * glyphs into equal cells and returns early. Otherwise the glyphs are laid out in wrapped rows,
 * recorded in a table and drawn from that table. Sizes and positions stay in unscaled art pixels
 * throughout.
 */
#include "tools/content/FontReader.h"

#include <algorithm>
#include <tuple>

#include "tools/content/GridRows.h"

namespace BrolloContent {

namespace {

struct GlyphSource {
    int Character = 0;
    GridRows Grid;
    int Line = 0;
};

// Yields 32 for "space" and otherwise a code from 33 to 126; a character of several bytes fails
// the length test. The function relies on Fail not returning, as no value follows it.
int CharacterOf(const SourceFile& file, const std::string& word, int line) {
    if (word == "space") return ' ';
    if (word == "hash") return '#';
    if (word.size() == 1 && word[0] > ' ' && word[0] < 127) return word[0];
    file.Fail(line, "a glyph is one printable character, \"space\" or \"hash\", not \"" + word + "\"");
}

}  // namespace

Artwork FontReader::Read(const SourceFile& file, const Palette& palette, const std::string& topic) {
    Artwork art;
    art.File = file.Name;
    art.Topic = topic;
    int height = 0, gridWidth = 0, gridHeight = 0;
    Rgba ink{255, 255, 255, 255};
    std::optional<Rgba> outline;
    bool grid = false;
    std::vector<std::vector<int>> layout;  // grid fonts: characters per row, -1 for a blank cell
    std::vector<GlyphSource> glyphs;
    // The index is passed to GridRows::Take, which moves it to the last row of a glyph, so the
    // loop's own step lands on the line after the drawing.
    for (size_t i = 0; i < file.Lines.size(); ++i) {
        const auto& line = file.Lines[i];
        // Rows of a glyph are consumed with their directive, so an indented row met here has none.
        // That includes rows below a blank line inside a drawing, since the blank line ends the
        // glyph.
        if (SourceFile::IsIndented(line.Text) && !SourceFile::IsBlankOrComment(line.Text))
            file.Fail(line.Number, "an indented row must follow a glyph");
        auto words = SourceFile::Words(line.Text);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        if (words.size() < 2) file.Fail(line.Number, "\"" + verb + "\" needs a value");
        if (verb == "font") {
            art.Name = words[1];
            art.Line = line.Number;
        } else if (verb == "sheet") {
            art.Sheet = words[1] == "plain" ? "" : words[1];
        } else if (verb == "scale") {
            art.Scale = file.ToInt(words[1], line.Number, "a scale");
            if (art.Scale < 1 || art.Scale > 16) file.Fail(line.Number, "a scale is 1..16");
        } else if (verb == "height") {
            height = file.ToInt(words[1], line.Number, "a height");
        } else if (verb == "ink") {
            ink = palette.NamedColour(words[1], file, line.Number);
        } else if (verb == "outline") {
            outline = palette.NamedColour(words[1], file, line.Number);
        } else if (verb == "grid") {
            grid = true;
            std::tie(gridWidth, gridHeight) = file.ToSize(words[1], line.Number);
        } else if (verb == "row") {
            std::vector<int> row;
            for (size_t w = 1; w < words.size(); ++w)
                row.push_back(words[w] == "blank" ? -1 : CharacterOf(file, words[w], line.Number));
            // The first row sets the number of columns; the grid branch indexes every row by that
            // count.
            if (!layout.empty() && row.size() != layout[0].size())
                file.Fail(line.Number, "every row holds " + std::to_string(layout[0].size()) + " cells");
            layout.push_back(row);
        } else if (verb == "glyph") {
            GlyphSource glyph;
            glyph.Character = CharacterOf(file, words[1], line.Number);
            glyph.Line = line.Number;
            for (const auto& other : glyphs)
                if (other.Character == glyph.Character)
                    file.Fail(line.Number, "glyph '" + std::string(1, static_cast<char>(glyph.Character)) +
                                               "' is drawn twice (also line " + std::to_string(other.Line) + ")");
            glyph.Grid = GridRows::Take(file, i);
            for (const auto& row : glyph.Grid.Rows)
                for (char c : row.Text)
                    if (c != '#' && c != '.') file.Fail(row.Line, "a glyph row holds only '#' and '.'");
            glyphs.push_back(std::move(glyph));
        } else {
            file.Fail(line.Number, "unknown directive \"" + verb + "\"");
        }
    }
    if (art.Name.empty()) file.Fail(1, "a font source starts with \"font NAME\"");
    // Returns a pointer into the glyph list, which is complete by now, or null for a character
    // without a drawing.
    auto find = [&](int character) -> const GlyphSource* {
        for (const auto& g : glyphs)
            if (g.Character == character) return &g;
        return nullptr;
    };

    if (grid) {
        if (layout.empty()) file.Fail(art.Line, "a grid font needs row lines");
        int columns = static_cast<int>(layout[0].size());
        // With 8x10 cells and two rows of three, the picture is 24x20, and the glyph in the second
        // row's last cell starts at (16, 10).
        Bitmap picture(columns * gridWidth, static_cast<int>(layout.size()) * gridHeight);
        for (size_t r = 0; r < layout.size(); ++r)
            for (int c = 0; c < columns; ++c) {
                if (layout[r][c] < 0) continue;
                const GlyphSource* g = find(layout[r][c]);
                if (!g)
                    file.Fail(art.Line, "the rows name '" + std::string(1, static_cast<char>(layout[r][c])) +
                                            "' but no glyph draws it");
                // The copy below indexes the drawing by the grid's size, so a smaller glyph would
                // be read past its end. Drawings that no row names aren't checked.
                if (g->Grid.Width() != gridWidth || g->Grid.Height() != gridHeight)
                    file.Fail(g->Line, "a glyph of this grid is " + std::to_string(gridWidth) + "x" +
                                           std::to_string(gridHeight));
                for (int y = 0; y < gridHeight; ++y)
                    for (int x = 0; x < gridWidth; ++x)
                        if (g->Grid.Rows[y].Text[x] == '#')
                            picture.Set(c * gridWidth + x, static_cast<int>(r) * gridHeight + y, ink);
            }
        // A grid font becomes a plain picture whatever its "sheet" line says, and it gets no glyph
        // table.
        art.Sheet.clear();
        art.FrameWidth = picture.Width;
        art.FrameHeight = picture.Height;
        art.Cells.push_back(std::move(picture));
        return art;
    }

    if (height <= 0) file.Fail(art.Line, "a proportional font needs \"height N\"");
    // Requiring all 95 characters here is what lets both loops below use the result of find
    // without a null test.
    for (int c = 32; c <= 126; ++c)
        if (!find(c)) file.Fail(art.Line, "glyph '" + std::string(1, static_cast<char>(c)) + "' is missing");
    // An outline adds a pixel on each side: a drawing 5 wide and 7 high takes a 7x9 cell.
    int pad = outline ? 1 : 0;
    int cellHeight = height + 2 * pad;
    constexpr int RowLimit = 160;
    FontRecord record;
    record.Name = art.Name;
    record.Scale = art.Scale;
    int x = 0, y = 0, widest = 0;
    for (int c = 32; c <= 126; ++c) {
        const GlyphSource* g = find(c);
        if (g->Grid.Height() != height)
            file.Fail(g->Line, "glyph is " + std::to_string(g->Grid.Height()) + " rows high, the font " +
                                   std::to_string(height));
        int w = g->Grid.Width() + 2 * pad;
        // With cells 7 wide, 22 fit and end at 154; the next would reach 161, so it starts a new
        // row.
        if (x + w > RowLimit) {
            x = 0;
            y += cellHeight;
        }
        record.Glyphs.push_back({c, x, y, w, cellHeight});
        x += w;
        widest = std::max(widest, x);
    }
    // y is the top of the last row, so one more cell height closes the picture. The width is that
    // of the widest row, not the limit.
    Bitmap picture(widest, y + cellHeight);
    for (size_t n = 0; n < record.Glyphs.size(); ++n) {
        const Glyph& cell = record.Glyphs[n];
        const GlyphSource* g = find(cell.Character);
        // Positions outside the drawing count as not inked, so the outline search may look past
        // its edges.
        auto inked = [&](int gx, int gy) {
            return gx >= 0 && gy >= 0 && gx < g->Grid.Width() && gy < height && g->Grid.Rows[gy].Text[gx] == '#';
        };
        // The range starts at -pad so that the outline's margin is visited too; adding pad back
        // when setting the pixel puts gx = -1 on the cell's first column.
        for (int gy = -pad; gy < height + pad; ++gy)
            for (int gx = -pad; gx < g->Grid.Width() + pad; ++gx) {
                Rgba colour{};
                if (inked(gx, gy)) {
                    colour = ink;
                } else if (outline) {
                    // Any inked neighbour, diagonal ones included, turns an empty pixel into
                    // outline. Ink was tested first, so the outline never covers it.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (inked(gx + dx, gy + dy)) colour = *outline;
                }
                picture.Set(cell.X + pad + gx, cell.Y + pad + gy, colour);
            }
    }
    art.FrameWidth = picture.Width;
    art.FrameHeight = picture.Height;
    // The record keeps the bare name while the picture gets the scale added: "small" at scale 2
    // becomes "small-2". The same font at two scales therefore doesn't clash in the shared name
    // table.
    art.Name = art.Name + "-" + std::to_string(art.Scale);
    art.Cells.push_back(std::move(picture));
    art.Font = record;
    return art;
}

}  // namespace BrolloContent
