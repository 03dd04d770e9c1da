/*
 * Lays the cells of a picture out as a grid, row by row, and composes them into one strip.
 * CellOrigin and Compose both take their columns from ColumnCount, so positions and pixels agree.
 */
#include "tools/content/Artwork.h"

#include <algorithm>

namespace BrolloContent {

namespace {
constexpr int MaxStripWidth = 2048;
}

int Artwork::ColumnCount() const {
    int count = static_cast<int>(Cells.size());
    if (Columns > 0) return std::min(Columns, count);
    // The limit applies to the enlarged width: frames 100 wide at scale 4 give 2048 / 400 = 5
    // columns, so 12 cells take 3 rows.
    int fit = std::max(1, MaxStripWidth / std::max(1, FrameWidth * Scale));
    return std::max(1, std::min(count, fit));
}

int Artwork::RowCount() const {
    int columns = ColumnCount();
    return (static_cast<int>(Cells.size()) + columns - 1) / columns;
}

std::pair<int, int> Artwork::CellOrigin(int cell) const {
    int columns = ColumnCount();
    return {(cell % columns) * FrameWidth, (cell / columns) * FrameHeight};
}

Bitmap Artwork::Compose() const {
    Bitmap strip(ColumnCount() * FrameWidth, RowCount() * FrameHeight);
    for (size_t i = 0; i < Cells.size(); ++i) {
        auto [x, y] = CellOrigin(static_cast<int>(i));
        strip.Draw(Cells[i], x, y, false);
    }
    return strip;
}

}  // namespace BrolloContent
