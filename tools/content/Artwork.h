#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/content/Bitmap.h"

namespace BrolloContent {

/// A named animation sequence of a sprite, as the manifest stores it.
struct Sequence {
    std::string Name;
    std::vector<int> Frames;
    double Speed = 5;
    bool Loop = true;
};

/// A marker point given inside one cell, in art pixels of that cell.
struct MarkerPoint {
    int X = 0, Y = 0, Cell = 0;
};

struct MarkerColour {
    Rgba Colour;
    std::vector<MarkerPoint> Points;
};

struct MarkerSet {
    std::string Name;
    std::vector<MarkerColour> Colours;
};

/// A glyph rectangle in art pixels of the font picture.
struct Glyph {
    int Character = 0, X = 0, Y = 0, Width = 0, Height = 0;
};

struct FontRecord {
    std::string Name;
    int Scale = 1;
    std::vector<Glyph> Glyphs;
};

/// One picture to package: a sprite of a sheet, or a plain image when `Sheet` is empty.
struct Artwork {
    std::string Name;
    std::string File;
    int Line = 0;
    std::string Topic;  // the source folder, which groups the contact sheets
    std::string Sheet;
    int Scale = 1;
    int FrameWidth = 0, FrameHeight = 0;  // art pixels
    int Columns = 0;                      // cells per row of the strip; 0 = as many as fit
    std::vector<Bitmap> Cells;            // art pixels
    std::vector<Sequence> Sequences;
    std::vector<MarkerSet> Markers;
    std::optional<FontRecord> Font;

    bool IsPlain() const { return Sheet.empty(); }
    /// Framed sprites get a frame size in the manifest; a single still picture does not.
    bool IsFramed() const { return Cells.size() > 1 || !Sequences.empty(); }
    int ColumnCount() const;
    int RowCount() const;
    /// Top-left of cell n in art pixels of the whole strip.
    std::pair<int, int> CellOrigin(int cell) const;
    /// The strip in art pixels (not enlarged).
    Bitmap Compose() const;
};

}  // namespace BrolloContent
