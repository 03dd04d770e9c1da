#pragma once

#include <string>
#include <vector>

#include "tools/content/Bitmap.h"
#include "tools/content/Palette.h"
#include "tools/content/SourceFile.h"

namespace BrolloContent {

/// The indented rows of a grid that follow a directive: one character per art pixel, all rows equally long.
class GridRows {
public:
    struct Row {
        std::string Text;
        int Line = 0;
    };

    /// Takes the indented lines after the directive at `index`, leaving `index` on the last one taken.
    static GridRows Take(const SourceFile& file, size_t& index);

    std::vector<Row> Rows;
    int Width() const { return Rows.empty() ? 0 : static_cast<int>(Rows[0].Text.size()); }
    int Height() const { return static_cast<int>(Rows.size()); }

    Bitmap ToBitmap(const Palette& palette, const SourceFile& file) const;
};

}  // namespace BrolloContent
