#pragma once
// The records of the image manifest (Textures/ImageManifest.xml) and their XML reader. Every
// record holds only its fields with their defaults; loading is JexContentRegistry's.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/JexFontGlyph.h"

namespace Jexora {

class JexAnimationCoordinateSet;
class JexAnimationSequence;

/// One plain image: its name is also its file name in the image folder.
struct ImageManifestEntry {
    std::string ImageName;
    int ImageWidth = 0;
    int ImageHeight = 0;
    int UsedWidth = 0;
    int UsedHeight = 0;
};

/// One named part of a sheet, with its frame size when it is an animation strip.
struct ImageManifestSprite {
    std::string ImageName;
    int XOffset = 0;
    int YOffset = 0;
    int Width = 0;
    int Height = 0;
    int SpriteWidth = 0;
    int SpriteHeight = 0;
    std::vector<std::shared_ptr<JexAnimationSequence>> Animations;
    std::vector<std::shared_ptr<JexAnimationCoordinateSet>> CoordinateSets;
};

/// One pre-scaled bitmap font whose image is the sprite or image named Name-Scale.
struct ImageManifestFont {
    std::string Name;
    int Scale = 0;
    bool IsFixedWidth = false;
    int GlyphWidth = 0;
    int GlyphHeight = 0;
    int GlyphsPerRow = 0;
    std::string GlyphString;
    std::vector<JexFontGlyph> Glyphs;
};

/// One sprite sheet, optionally with a collision mask file, cut into sprites and carrying fonts.
struct ImageManifestSpriteSheet {
    std::string SpriteSheetName;
    int SpriteSheetWidth = 0;
    int SpriteSheetHeight = 0;
    bool RequireReadableImages = false;
    bool HasImageMask = false;
    std::vector<ImageManifestSprite> Sprites;
    std::vector<ImageManifestFont> Fonts;
};

/// The whole manifest: plain images, then sprite sheets.
struct ImageManifest {
    std::vector<ImageManifestEntry> Entries;
    std::vector<ImageManifestSpriteSheet> SpriteSheets;
};

/// Reads a manifest from XML bytes. Elements are matched by name in any order; a missing one keeps
/// its default and unknown ones are skipped. Damaged XML or a malformed value throws FormatError
/// naming the file.
void ReadXmlRecord(std::span<const std::uint8_t> xml, std::string_view fileName, ImageManifest& manifest);

}  // namespace Jexora
