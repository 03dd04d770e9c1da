/*
 * Collects the indented rows below a directive, checks that they form a rectangle, and can colour
 * them through the palette.
 */
#include "tools/content/GridRows.h"

namespace BrolloContent {

GridRows GridRows::Take(const SourceFile& file, size_t& index) {
    GridRows grid;
    int directiveLine = file.Lines[index].Number;
    // Looks one line ahead, so the line that ends the grid is left for the caller. A blank line
    // ends it too.
    while (index + 1 < file.Lines.size() && SourceFile::IsIndented(file.Lines[index + 1].Text) &&
           !SourceFile::Trim(file.Lines[index + 1].Text).empty()) {
        ++index;
        const auto& line = file.Lines[index];
        std::string text = SourceFile::Trim(line.Text);
        // Width reads only the first row, so equal lengths are what make indexing the others by it
        // valid.
        if (!grid.Rows.empty() && text.size() != grid.Rows[0].Text.size())
            file.Fail(line.Number, "ragged row: " + std::to_string(text.size()) + " wide where the first row is " +
                                       std::to_string(grid.Rows[0].Text.size()));
        grid.Rows.push_back({text, line.Number});
    }
    if (grid.Rows.empty()) file.Fail(directiveLine, "a grid must follow, indented");
    return grid;
}

Bitmap GridRows::ToBitmap(const Palette& palette, const SourceFile& file) const {
    Bitmap bitmap(Width(), Height());
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) bitmap.Set(x, y, palette.KeyColour(Rows[y].Text[x], file, Rows[y].Line));
    return bitmap;
}

}  // namespace BrolloContent
