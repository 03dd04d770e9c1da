/*
 * Describes packed pictures as XML and computes the bit mask of a sheet. Write builds the whole
 * document in memory, plain images first and then each sheet with its sprites and fonts, and
 * returns it as text. Small helpers turn each value into a child element, so the order of the
 * calls is the order of the elements. Sources measure in art pixels, so sizes and glyph cells are
 * multiplied by the scale on the way out.
 */
#include "tools/content/ManifestWriter.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace BrolloContent {

namespace {

void Text(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text().set(value.c_str());
}
void Int(pugi::xml_node parent, const char* name, int value) { Text(parent, name, std::to_string(value)); }
void Bool(pugi::xml_node parent, const char* name, bool value) { Text(parent, name, value ? "true" : "false"); }
// Narrowing to float first makes to_chars give the shortest text that reads back as the same
// float, so 0.1 becomes "0.1" whatever the locale. to_chars adds no terminating zero, hence the
// string is built up to the returned end.
void Float(pugi::xml_node parent, const char* name, double value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
    Text(parent, name, std::string(buffer, end));
}

void WriteSprite(pugi::xml_node parent, const SheetPacker::Placement& place) {
    const Artwork& art = *place.Art;
    auto node = parent.append_child("ImageManifestSprite");
    Text(node, "ImageName", art.Name);
    Int(node, "XOffset", place.X);
    Int(node, "YOffset", place.Y);
    Int(node, "Width", place.Width);
    Int(node, "Height", place.Height);
    // Zero in both sizes marks a picture that isn't divided into frames.
    Int(node, "SpriteWidth", art.IsFramed() ? art.FrameWidth * art.Scale : 0);
    Int(node, "SpriteHeight", art.IsFramed() ? art.FrameHeight * art.Scale : 0);
    auto animations = node.append_child("Animations");
    for (const auto& sequence : art.Sequences) {
        auto s = animations.append_child("JexAnimationSequence");
        Text(s, "Name", sequence.Name);
        auto frames = s.append_child("Frames");
        for (int f : sequence.Frames) Int(frames, "int", f);
        Float(s, "AnimationSpeed", sequence.Speed);
        Bool(s, "Loop", sequence.Loop);
        Bool(s, "FlipHorizontally", false);
        Bool(s, "FlipVertically", false);
    }
    auto sets = node.append_child("CoordinateSets");
    // Several marker sets may share a name. Each name is written once, in order of first
    // appearance, and the loop below merges the colours of all sets that bear it.
    std::vector<std::string> names;
    for (const auto& set : art.Markers)
        if (std::find(names.begin(), names.end(), set.Name) == names.end()) names.push_back(set.Name);
    for (const auto& name : names) {
        auto s = sets.append_child("JexAnimationCoordinateSet");
        Text(s, "Name", name);
        auto list = s.append_child("Coordinates");
        for (const auto& set : art.Markers) {
            if (set.Name != name) continue;
            for (const auto& colour : set.Colours) {
                auto c = list.append_child("JexAnimationCoordinates");
                auto rgba = c.append_child("Color");
                Int(rgba, "R", colour.Colour.R);
                Int(rgba, "G", colour.Colour.G);
                Int(rgba, "B", colour.Colour.B);
                Int(rgba, "A", colour.Colour.A);
                auto points = c.append_child("Coordinates");
                for (const auto& point : colour.Points) {
                    // Points are given within their cell and written relative to the whole
                    // picture: with a cell origin of (32, 0), the point (5, 7) becomes (37, 7).
                    auto [cx, cy] = art.CellOrigin(point.Cell);
                    auto p = points.append_child("Point");
                    Int(p, "X", cx + point.X);
                    Int(p, "Y", cy + point.Y);
                }
            }
        }
    }
}

void WriteFont(pugi::xml_node parent, const Artwork& art) {
    const FontRecord& font = *art.Font;
    auto node = parent.append_child("ImageManifestFont");
    Text(node, "Name", font.Name);
    Int(node, "Scale", font.Scale);
    // The fields for fixed-width fonts are written as zero or empty; the glyph list below carries
    // the real cells.
    Bool(node, "IsFixedWidth", false);
    Int(node, "GlyphWidth", 0);
    Int(node, "GlyphHeight", 0);
    Int(node, "GlyphsPerRow", 0);
    Text(node, "GlyphString", "");
    auto glyphs = node.append_child("Glyphs");
    for (const auto& g : font.Glyphs) {
        auto item = glyphs.append_child("JexFontGlyph");
        Int(item, "Character", g.Character);
        // Positions are relative to the font's own picture, not the sheet, whose offset stands in
        // the sprite entry. At scale 2 a glyph at x = 7 is written as 14.
        Int(item, "X", g.X * font.Scale);
        Int(item, "Y", g.Y * font.Scale);
        Int(item, "Width", g.Width * font.Scale);
        Int(item, "Height", g.Height * font.Scale);
    }
}

}  // namespace

std::string ManifestWriter::Write(const std::vector<const Artwork*>& plain,
                                  const std::vector<SheetPacker::Sheet>& sheets) {
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child("ImageManifest");
    auto entries = root.append_child("Entries");
    for (const Artwork* art : plain) {
        auto e = entries.append_child("ImageManifestEntry");
        // The same size as the enlarged PNG that Build makes. A plain image has no padding, so the
        // used size equals the full size.
        int w = art->FrameWidth * art->Scale, h = art->FrameHeight * art->Scale;
        Text(e, "ImageName", art->Name);
        Int(e, "ImageWidth", w);
        Int(e, "ImageHeight", h);
        Int(e, "UsedWidth", w);
        Int(e, "UsedHeight", h);
    }
    auto list = root.append_child("SpriteSheets");
    for (const auto& sheet : sheets) {
        auto s = list.append_child("ImageManifestSpriteSheet");
        Text(s, "SpriteSheetName", sheet.Name);
        Int(s, "SpriteSheetWidth", sheet.Picture.Width);
        Int(s, "SpriteSheetHeight", sheet.Picture.Height);
        Bool(s, "RequireReadableImages", sheet.RequireReadable);
        Bool(s, "HasImageMask", sheet.HasMask);
        auto sprites = s.append_child("Sprites");
        for (const auto& place : sheet.Sprites) WriteSprite(sprites, place);
        auto fonts = s.append_child("Fonts");
        // A font's picture is listed twice, above as a sprite with its place on the sheet and here
        // with its glyph table.
        for (const auto& place : sheet.Sprites)
            if (place.Art->Font) WriteFont(fonts, *place.Art);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

std::vector<uint8_t> ManifestWriter::MaskBytes(const SheetPacker::Sheet& sheet) {
    const Bitmap& picture = sheet.Picture;
    // The cast comes before the multiplication so that the product is computed as size_t. Adding 7
    // rounds up to whole bytes: 10x3 pixels are 30 bits and take 4 bytes.
    size_t bits = static_cast<size_t>(picture.Width) * picture.Height;
    std::vector<uint8_t> bytes((bits + 7) / 8, 0);
    for (const auto& place : sheet.Sprites)
        for (int y = place.Y; y < place.Y + place.Height; ++y)
            for (int x = place.X; x < place.X + place.Width; ++x)
                if (picture.At(x, y).A > 0) {
                    // The lowest bit comes first: on a sheet 10 wide, pixel (3, 2) is bit 23,
                    // which is the highest bit of byte 2.
                    size_t k = static_cast<size_t>(y) * picture.Width + x;
                    bytes[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
                }
    return bytes;
}

}  // namespace BrolloContent
