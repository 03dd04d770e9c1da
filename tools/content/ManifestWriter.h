#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/Artwork.h"
#include "tools/content/SheetPacker.h"

namespace BrolloContent {

/// Writes "ImageManifest.xml": plain images as entries, sheets with their sprites, sequences, markers and
/// fonts. Every field is written, also where it holds its default.
class ManifestWriter {
public:
    static std::string Write(const std::vector<const Artwork*>& plain, const std::vector<SheetPacker::Sheet>& sheets);
    /// One bit per sheet pixel, set where a sprite's pixel is not transparent (never in the repeated
    /// edges around the sprites); rows follow each other unpadded.
    static std::vector<uint8_t> MaskBytes(const SheetPacker::Sheet& sheet);
};

}  // namespace BrolloContent
