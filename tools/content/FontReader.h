#pragma once

#include "tools/content/Artwork.h"
#include "tools/content/Palette.h"
#include "tools/content/SourceFile.h"

namespace BrolloContent {

/// Reads a ".font" source. A proportional font ("glyph" blocks of '#' ink) becomes a picture with a glyph
/// table, each glyph padded by its outline; a grid font ("grid" and "row" lines) becomes a plain picture
/// of equal cells in the order the rows give.
class FontReader {
public:
    static Artwork Read(const SourceFile& file, const Palette& palette, const std::string& topic);
};

}  // namespace BrolloContent
