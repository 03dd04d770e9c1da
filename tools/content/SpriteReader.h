#pragma once

#include <vector>

#include "tools/content/Artwork.h"
#include "tools/content/Palette.h"
#include "tools/content/SourceFile.h"

namespace BrolloContent {

/// Reads a ".sprite" source: sprites as grids over the palette, with cells, sequences and markers.
class SpriteReader {
public:
    static std::vector<Artwork> Read(const SourceFile& file, const Palette& palette, const std::string& topic);
};

}  // namespace BrolloContent
