/*
 * Loads images, sprite sheets and fonts through the engine host and keeps them as shared pointers
 * in maps keyed by name. Manifest loading runs in a fixed order: plain images, then sheets with
 * their masks and sprites, then fonts, because a manifest font draws from a sprite registered in
 * the step before. Scaled fonts are also indexed by their integer scale so that they can be
 * reused. An exception part-way leaves what was registered earlier in place. Loading needs the
 * object to be a JexGame with its host set, while plain look-ups read the maps alone.
 */
#include "engine/graphics/JexContentRegistry.h"

#include <cmath>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexFixedWidthFont.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/Utf8.h"
#include "engine/host/EngineHost.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, since it would match at each position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool EndsWithXml(std::string_view path) {
    // Without this check the subtraction below would wrap around for a short path and substr would
    // throw.
    if (path.size() < 4) return false;
    std::string_view tail = path.substr(path.size() - 4);
    // Folds ASCII letters alone and ignores the locale, so "Map.XML" matches as well.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const char* xml = ".xml";
    for (int i = 0; i < 4; ++i)
        if (lower(tail[static_cast<std::size_t>(i)]) != xml[i]) return false;
    return true;
}

// Lays the characters of GlyphString out on a grid, left to right and then down. With 16 glyphs
// per row and cells of 8 x 10, index 18 falls in column 2 of row 1, which puts its corner at 16,
// 10.
std::vector<JexFontGlyph> FixedWidthGlyphs(const ImageManifestFont& font, const std::string& imageName) {
    // The row length is a divisor below, so zero has to be refused before the first glyph.
    if (font.GlyphsPerRow <= 0)
        throw ArgumentError("font " + imageName + ": a fixed-width font needs GlyphsPerRow above 0");
    std::vector<JexFontGlyph> glyphs;
    int index = 0;
    Utf8::ForEachCodePoint(font.GlyphString, [&](char32_t character) {
        // A glyph stores its character in 16 bits; a larger code point would be cut down to a
        // different character.
        if (character > 0xFFFF)
            throw FormatError("font " + imageName + ": GlyphString holds a character beyond U+FFFF");
        glyphs.push_back(
            JexFontGlyph{static_cast<std::uint16_t>(character), (index % font.GlyphsPerRow) * font.GlyphWidth,
                         (index / font.GlyphsPerRow) * font.GlyphHeight, font.GlyphWidth, font.GlyphHeight});
        // Counts code points rather than bytes, so a multi-byte character still takes one cell.
        ++index;
    });
    return glyphs;
}

// Spacing is negative and grows with the scale: a font of scale 3 gets -3 both between glyphs and
// between lines.
void UseScaledSpacing(JexFont& font, int scale) {
    font.Spacing = static_cast<float>(-scale);
    font.LineSpacing = static_cast<float>(-scale);
    font.SetEmptyLinePercent(0.5f);
}

}  // namespace

JexContentRegistry::JexContentRegistry() = default;
JexContentRegistry::~JexContentRegistry() = default;

// The cast goes down to the derived application object, so it fails while this base part is still
// being constructed. Loading must wait until the JexGame constructor body at the earliest.
JexGame& JexContentRegistry::Game() {
    auto* game = dynamic_cast<JexGame*>(this);
    if (!game) throw InvalidOperation("the content registry belongs to no application object");
    return *game;
}

EngineHost& JexContentRegistry::Host() {
    EngineHost* host = Game().GameHost();
    if (!host) throw InvalidOperation("content cannot be loaded before the engine host is set");
    return *host;
}

// Null has two meanings here: the name is unknown, or it was registered for an image that could
// not be loaded.
std::shared_ptr<JexImage> JexContentRegistry::GetImage(const std::string& imageName) const {
    auto found = images.find(imageName);
    return found == images.end() ? nullptr : found->second;
}

std::shared_ptr<const JexContentRegistry::AnimationList> JexContentRegistry::GetAnimations(
    const std::string& imageName) const {
    auto found = animations.find(imageName);
    return found == animations.end() ? nullptr : found->second;
}

// The list is handed out shared and mutable, so a change made by one caller is seen by the others.
std::shared_ptr<JexContentRegistry::CoordinateSetList> JexContentRegistry::GetAnimationCoordinates(
    const std::string& imageName) const {
    auto found = coordinateSets.find(imageName);
    return found == coordinateSets.end() ? nullptr : found->second;
}

std::vector<std::uint8_t> JexContentRegistry::StringToUTF8ByteArray(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> JexContentRegistry::ReadXmlContent(const std::string& path) {
    Game().UpdateLoading();
    std::vector<std::uint8_t> bytes = Host().GetContent(path);
    // Content with another extension is returned byte for byte, including a byte-order mark if it
    // has one.
    if (!EndsWithXml(path)) return bytes;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return StringToUTF8ByteArray(text);
}

std::string JexContentRegistry::ReadText(std::string_view path) {
    std::string name(path);
    ReplaceAll(name, "\\", "/");
    ReplaceAll(name, ".txt", "");
    std::optional<std::vector<std::uint8_t>> bytes =
        Host().PlatformServices().Files().ReadContent(name, Platform::ContentKind::Text);
    if (!bytes) throw LookupError("no text content named " + name);
    // The bytes are copied unchanged, so unlike XML content the text keeps a leading byte-order
    // mark.
    return std::string(bytes->begin(), bytes->end());
}

std::unique_ptr<std::istream> JexContentRegistry::OpenContentStream(const std::string& path) {
    return std::make_unique<std::istringstream>(Host().OpenContentStream(path));
}

void JexContentRegistry::LoadImageManifest(const ImageManifest& manifest) { LoadImageManifest(manifest, ""); }

void JexContentRegistry::LoadImageManifest(const ImageManifest& manifest, const std::string& namePrefix) {
    for (const ImageManifestEntry& entry : manifest.Entries) {
        std::shared_ptr<JexImage> image =
            AddImage(namePrefix + entry.ImageName, JexUtil::JoinPath(DefaultImagePath, entry.ImageName));
        // AddImage has already registered the name by now, so after this throw the name stays in
        // the map without an image.
        if (!image) throw LookupError("Unable to load image: " + entry.ImageName);
        // The used size may be smaller than the texture, as 200 x 100 in a texture of 256 x 128,
        // but may not exceed it in either direction.
        if (entry.UsedWidth < 0 || entry.UsedHeight < 0 || entry.UsedWidth > image->ActualWidth() ||
            entry.UsedHeight > image->ActualHeight())
            throw FormatError("image " + entry.ImageName + ": the used size " + std::to_string(entry.UsedWidth) + "x" +
                              std::to_string(entry.UsedHeight) + " does not fit its texture");
        image->Width = entry.UsedWidth;
        image->Height = entry.UsedHeight;
    }
    // Sheets go before fonts because AddScaledFont looks its image up by name instead of loading
    // it, and that image is a sprite registered here.
    LoadSpriteSheets(manifest, namePrefix);
    for (const ImageManifestSpriteSheet& sheet : manifest.SpriteSheets)
        for (const ImageManifestFont& font : sheet.Fonts) AddScaledFont(font);
}

void JexContentRegistry::LoadSpriteSheets(const ImageManifest& manifest, const std::string& namePrefix) {
    for (const ImageManifestSpriteSheet& sheet : manifest.SpriteSheets) {
        RequireReadableImages = sheet.RequireReadableImages;
        std::shared_ptr<JexImage> sheetImage;
        // A failed load is logged and treated like a null result, so the mask branch below can
        // decide whether the sheet is still usable.
        try {
            sheetImage = AddImage(namePrefix + sheet.SpriteSheetName,
                                  JexUtil::JoinPath(DefaultImagePath, sheet.SpriteSheetName));
        } catch (const std::exception& error) {
            JexGame::Debug("** " + sheet.SpriteSheetName + ": " + error.what());
            sheetImage = nullptr;
        }

        if (sheet.HasImageMask) {
            const std::string maskName = namePrefix + sheet.SpriteSheetName + "Mask.bytes";
            std::vector<std::uint8_t> bits = Host().GetContent(JexUtil::JoinPath(DefaultImagePath, maskName));
            if (!sheetImage) {
                if (sheet.SpriteSheetWidth <= 0 || sheet.SpriteSheetHeight <= 0)
                    throw FormatError("sprite sheet " + sheet.SpriteSheetName +
                                      ": a collision-only sheet needs a size above 0");
                // The dummy supplies the dimensions for the mask and sprite checks below. It is
                // not registered under the sheet's name and is reached through its sprites.
                sheetImage = std::make_shared<JexDummyImage>(sheet.SpriteSheetWidth, sheet.SpriteSheetHeight, false);
            }
            // One bit is needed per pixel of the actual sheet: 100 x 30 needs 3000 bits, or 375
            // bytes. The factors are widened first so that the product cannot overflow an int.
            const auto needed = static_cast<std::uint64_t>(sheetImage->ActualWidth()) *
                                static_cast<std::uint64_t>(sheetImage->ActualHeight());
            if (static_cast<std::uint64_t>(bits.size()) * 8 < needed)
                throw FormatError("mask " + maskName + " holds " + std::to_string(bits.size() * 8) +
                                  " bits; the sheet needs " + std::to_string(needed));
            sheetImage->BitMask = std::make_shared<JexBitArray>(std::span<const std::uint8_t>(bits));
        } else if (!sheetImage) {
            throw LookupError("Unable to load spritesheet image: " + sheet.SpriteSheetName);
        }

        for (const ImageManifestSprite& record : sheet.Sprites) {
            // The sums are formed in 64 bits, so a huge offset plus width cannot overflow and slip
            // past the bounds check.
            if (record.XOffset < 0 || record.YOffset < 0 || record.Width < 0 || record.Height < 0 ||
                static_cast<std::int64_t>(record.XOffset) + record.Width > sheetImage->ActualWidth() ||
                static_cast<std::int64_t>(record.YOffset) + record.Height > sheetImage->ActualHeight())
                throw FormatError("sprite " + record.ImageName + " lies outside its sheet " + sheet.SpriteSheetName);
            auto sprite = std::make_shared<JexImage>(sheetImage);
            sprite->XOffset = record.XOffset;
            sprite->YOffset = record.YOffset;
            sprite->Width = record.Width;
            sprite->Height = record.Height;
            sprite->SpriteWidth = record.SpriteWidth;
            sprite->SpriteHeight = record.SpriteHeight;
            // Sprites are registered without the prefix, so a later sprite of the same name
            // replaces the earlier one, even from another sheet.
            images[record.ImageName] = sprite;
            // Empty lists are not stored, so look-ups for a sprite that never had animations or
            // coordinate sets give null rather than an empty list.
            if (!record.Animations.empty())
                animations[record.ImageName] = std::make_shared<const AnimationList>(record.Animations);
            if (!record.CoordinateSets.empty())
                coordinateSets[record.ImageName] = std::make_shared<CoordinateSetList>(record.CoordinateSets);
        }
    }
}

// A null result is registered too and returned for the caller to check. If the host throws
// instead, the map keeps its previous entry.
std::shared_ptr<JexImage> JexContentRegistry::AddImage(const std::string& name, const std::string& path) {
    Game().UpdateLoading();
    JexGame::Debug("Loading Image: " + name);
    std::shared_ptr<JexImage> image = Host().LoadImage(name, path);
    images[name] = image;
    return image;
}

std::shared_ptr<JexImage> JexContentRegistry::AddImage(const std::string& name) {
    return AddImage(name, JexUtil::JoinPath(DefaultImagePath, name));
}

std::shared_ptr<JexImage> JexContentRegistry::AddImage(const std::string& name, std::shared_ptr<JexImage> image) {
    Game().UpdateLoading();
    images[name] = image;
    return image;
}

std::shared_ptr<JexFont> JexContentRegistry::AddFont(const std::string& name) {
    return AddFont(name, JexUtil::JoinPath(DefaultFontPath, name));
}

// An existing font of that name is replaced in the map; holders of the old pointer keep the old
// font.
std::shared_ptr<JexFont> JexContentRegistry::AddFont(const std::string& name, const std::string& path) {
    Game().UpdateLoading();
    std::shared_ptr<JexFont> font = Host().LoadFont(name, path);
    fonts[name] = font;
    return font;
}

std::shared_ptr<JexFont> JexContentRegistry::AddFont(const std::string& name, std::shared_ptr<JexImage> fontImage) {
    return AddFont(name, std::move(fontImage), false);
}

std::shared_ptr<JexFont> JexContentRegistry::AddFont(const std::string& name, std::shared_ptr<JexImage> fontImage,
                                                     bool isFixedWidth) {
    // Checked before the image is moved into either font type. Fonts added this way are not
    // entered in loadedFonts, so GetLoadedFont does not find them.
    if (!fontImage) throw ArgumentError("font " + name + " has no image");
    std::shared_ptr<JexFont> font;
    if (isFixedWidth)
        font = std::make_shared<JexFixedWidthFont>(std::move(fontImage));
    else
        font = std::make_shared<JexFont>(std::move(fontImage), false);
    fonts[name] = font;
    return font;
}

std::shared_ptr<JexFont> JexContentRegistry::AddFont(const std::string& name, std::shared_ptr<JexFont> font) {
    fonts[name] = font;
    return font;
}

// Unlike GetImage, an unknown name is an error here, so callers need no fallback for a misspelt
// font.
std::shared_ptr<JexFont> JexContentRegistry::GetFont(const std::string& name) const {
    auto found = fonts.find(name);
    if (found == fonts.end()) throw LookupError("no font named " + name);
    return found->second;
}

std::shared_ptr<JexFont> JexContentRegistry::GetLoadedFont(int scale) const {
    auto found = loadedFonts.find(scale);
    return found == loadedFonts.end() ? nullptr : found->second;
}

// The image name joins name and scale, so "Score" at scale 3 uses the image "Score-3". Glyph
// rectangles come from the record, or are computed from the grid for a fixed-width font. A later
// record with the same scale takes over that scale's entry in loadedFonts.
int JexContentRegistry::AddScaledFont(const ImageManifestFont& record) {
    const std::string imageName = record.Name + "-" + std::to_string(record.Scale);
    std::vector<JexFontGlyph> glyphs = record.IsFixedWidth ? FixedWidthGlyphs(record, imageName) : record.Glyphs;
    if (glyphs.empty()) throw FormatError("font " + imageName + " has no glyphs");
    auto font = std::make_shared<JexFont>(GetImage(imageName), std::span<const JexFontGlyph>(glyphs));
    UseScaledSpacing(*font, record.Scale);
    fonts[imageName] = font;
    loadedFonts[record.Scale] = font;
    return record.Scale;
}

int JexContentRegistry::AddScaledFont(const std::string& name, const std::string& baseName, float sizeMultiplier) {
    // With a PixelScale of 3 and a multiplier of 1.5 the product 4.5 gives scale 4; a product such
    // as 0.8 gives 0, which is raised to 1.
    int scale = TruncateToInt(std::floor(static_cast<double>(JexGame::PixelScale) * sizeMultiplier));
    if (scale == 0) scale = 1;
    // The index is keyed by scale alone, so baseName matters only when no font of this scale
    // exists yet. The new name then becomes an alias of the same font object.
    if (std::shared_ptr<JexFont> loaded = GetLoadedFont(scale)) {
        fonts[name] = loaded;
        return scale;
    }
    const std::string imageName = baseName + "-" + std::to_string(scale);
    std::shared_ptr<JexImage> image = GetImage(imageName);
    // A name registered without an image also arrives here, so its load is tried again.
    if (!image) image = AddImage(imageName);
    if (!image) throw LookupError("no font image named " + imageName);
    std::shared_ptr<JexFont> font = AddFont(name, image, false);
    // The font is already registered, but the map shares this object, so the spacing applies to it
    // as well.
    UseScaledSpacing(*font, scale);
    loadedFonts[scale] = font;
    return scale;
}

}  // namespace Jexora
