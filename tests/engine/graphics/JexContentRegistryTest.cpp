/*
 * Writes small images, masks, fonts and text into the fixture's content folder, loads them through
 * manifests and checks what the registry then holds. A manifest entry becomes an image; a sheet
 * becomes a base image, sprites that refer back to it, and optional sequences, coordinate sets and
 * fonts registered by name. A file must be written before the load that reads it. Error cases
 * check both the exception type and the name in its message, since that name is what leads to the
 * broken content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexContentRegistry.h"
#include "engine/graphics/JexFont.h"
#include "tests/engine/graphics/ContentTestSupport.h"

namespace ContentTest {
namespace {

// Returns the text of the expected exception. An exception of another type is not caught and fails
// the test, and the fallback text contains none of the names searched for.
template <typename Error>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

// Leaves the cell size, sequences and coordinate sets at their defaults; tests that need them fill
// them in afterwards.
ImageManifestSprite Sprite(const std::string& name, int x, int y, int width, int height) {
    ImageManifestSprite sprite;
    sprite.ImageName = name;
    sprite.XOffset = x;
    sprite.YOffset = y;
    sprite.Width = width;
    sprite.Height = height;
    return sprite;
}

ImageManifestSpriteSheet Sheet(const std::string& name, std::vector<ImageManifestSprite> sprites) {
    ImageManifestSpriteSheet sheet;
    sheet.SpriteSheetName = name;
    sheet.Sprites = std::move(sprites);
    return sheet;
}

class JexContentRegistryTest : public ContentFixture {
protected:
    /// A 16 x 8 mask whose only set bits are (x, y) = (9, 0) and (15, 7).
    std::vector<std::uint8_t> Mask() {
        // One bit per pixel: 16 * 8 = 128 bits, or 16 bytes. Pixel (x, y) is bit x + 16 * y, so
        // (15, 7) is bit 127, the top bit of the last byte.
        std::vector<std::uint8_t> bits(16, 0);
        bits[1] = 0x02;   // bit 9
        bits[15] = 0x80;  // bit 127
        return bits;
    }
};

TEST_F(JexContentRegistryTest, PlainImagesUseTheirUsedPartAndThePrefixOnlyInTheName) {
    WritePng("Textures/Logo.png", 8, 8, JexColor::White);
    ImageManifest manifest;
    // The numbers are the file's size, then the part in use. Width and Height report the used 5 x
    // 6, ActualWidth the full 8.
    manifest.Entries.push_back({"Logo", 8, 8, 5, 6});
    game->LoadImageManifest(manifest, "hd");
    EXPECT_EQ(game->GetImage("Logo"), nullptr);
    auto logo = game->GetImage("hdLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Width, 5);
    EXPECT_EQ(logo->Height, 6);
    EXPECT_EQ(logo->ActualWidth(), 8);
}

TEST_F(JexContentRegistryTest, SheetsAreCutIntoSpritesSharingTheMask) {
    WritePng("Textures/Items.png", 16, 8, JexColor::White);
    // The mask's file name carries the prefix although the image's does not. The sheet is
    // registered with the prefix, its sprites without it.
    WriteFile("Textures/hdItemsMask.bytes", Mask());
    ImageManifestSprite girl = Sprite("Girl", 8, 0, 8, 8);
    girl.SpriteWidth = 4;
    girl.SpriteHeight = 8;
    girl.Animations = {std::make_shared<JexAnimationSequence>("WalkLeft", std::vector<int>{0, 1}, 5.0f, true)};
    auto hands = std::make_shared<JexAnimationCoordinateSet>();
    hands->Name = "CoordsHands";
    girl.CoordinateSets = {hands};
    ImageManifestSpriteSheet sheet = Sheet("Items", {girl, Sprite("Cup", 0, 0, 8, 8)});
    sheet.HasImageMask = true;
    sheet.RequireReadableImages = true;
    ImageManifest manifest;
    manifest.SpriteSheets = {sheet};
    game->LoadImageManifest(manifest, "hd");

    EXPECT_TRUE(game->RequireReadableImages);
    auto sheetImage = game->GetImage("hdItems");
    auto sprite = game->GetImage("Girl");
    ASSERT_NE(sheetImage, nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->BaseImage, sheetImage);
    // The mask is shared, not cut up, so a sprite must add its offset when reading it.
    EXPECT_EQ(sprite->BitMask, sheetImage->BitMask);
    EXPECT_EQ(sprite->XOffset, 8);
    EXPECT_EQ(sprite->SpriteWidth, 4);
    // Sprite pixel (1, 0) is sheet pixel (8 + 1, 0), the set bit 9; (7, 7) becomes (15, 7), the
    // other set bit.
    EXPECT_TRUE(sprite->GetMask(1, 0));
    EXPECT_FALSE(sprite->GetMask(0, 0));
    EXPECT_TRUE(sprite->GetMask(7, 7));
    EXPECT_EQ(game->GetAnimations("Cup"), nullptr) << "no sequences, nothing registered";
    ASSERT_NE(game->GetAnimations("Girl"), nullptr);
    EXPECT_EQ(game->GetAnimationCoordinates("Girl")->at(0), hands);

    JexAnimation animation("Girl");
    EXPECT_TRUE(animation.HasSequence("WalkLeft"));
    // Animations copy the sequences, so changing flags or callbacks on one leaves the registry
    // alone. Coordinate sets are shared, so a change there reaches all users.
    EXPECT_NE(animation.GetSequence("WalkLeft"), game->GetAnimations("Girl")->at(0)) << "a copy";
    EXPECT_EQ(animation.CoordinateSets, game->GetAnimationCoordinates("Girl")) << "shared";
}

TEST_F(JexContentRegistryTest, LaterSpritesReplaceEarlierOnesButOnlyRealSequencesReplaceSequences) {
    WritePng("Textures/A.png", 16, 8, JexColor::White);
    WritePng("Textures/B.png", 16, 8, JexColor::White);
    ImageManifestSprite first = Sprite("Chair", 0, 0, 8, 8);
    first.Animations = {std::make_shared<JexAnimationSequence>("Sit", std::vector<int>{0}, 5.0f, true)};
    ImageManifest manifest;
    // Both sheets define Chair, and B is loaded second. Its sprite wins, but it brings no
    // sequences, so those from A remain registered.
    manifest.SpriteSheets = {Sheet("A", {first}), Sheet("B", {Sprite("Chair", 8, 0, 8, 8)})};
    game->LoadImageManifest(manifest);
    EXPECT_EQ(game->GetImage("Chair")->BaseImage, game->GetImage("B"));
    ASSERT_NE(game->GetAnimations("Chair"), nullptr);
    EXPECT_EQ(game->GetAnimations("Chair")->at(0)->Name, "Sit");
}

TEST_F(JexContentRegistryTest, ACollisionOnlySheetNeedsItsMask) {
    // No image file is written for this sheet. Its size therefore has to come from the manifest,
    // and the sprites get texture 0 but working masks.
    WriteFile("Textures/GhostMask.bytes", Mask());
    ImageManifestSpriteSheet ghost = Sheet("Ghost", {Sprite("Boo", 8, 0, 8, 8)});
    ghost.HasImageMask = true;
    ghost.SpriteSheetWidth = 16;
    ghost.SpriteSheetHeight = 8;
    ImageManifest manifest;
    manifest.SpriteSheets = {ghost};
    game->LoadImageManifest(manifest);
    auto boo = game->GetImage("Boo");
    ASSERT_NE(boo, nullptr);
    EXPECT_EQ(boo->Texture(), 0u);
    EXPECT_EQ(boo->ActualWidth(), 16);
    EXPECT_TRUE(boo->GetMask(1, 0));

    ImageManifest without;
    // The mask file is still on disk, but this sheet does not ask for it, so neither picture nor
    // mask is left to build from.
    without.SpriteSheets = {Sheet("Ghost", {Sprite("Boo", 8, 0, 8, 8)})};
    EXPECT_EQ(MessageOf<LookupError>([&] { game->LoadImageManifest(without); }),
              "Unable to load spritesheet image: Ghost");
}

TEST_F(JexContentRegistryTest, DamagedContentStopsTheLoadWithAnErrorNamingTheFile) {
    WritePng("Textures/Items.png", 16, 8, JexColor::White);
    std::vector<std::uint8_t> png = Png(8, 8, std::vector<JexColor>(64, JexColor::White));
    // Half a PNG is a file that exists but cannot be decoded, which gives a FormatError; a file
    // that is absent gives a LookupError.
    png.resize(png.size() / 2);
    WriteFile("Textures/Broken.png", png);
    WriteFile("Textures/ItemsMask.bytes", std::vector<std::uint8_t>(15, 0xFF));  // one byte short

    ImageManifest truncatedImage;
    truncatedImage.Entries.push_back({"Broken", 8, 8, 8, 8});
    EXPECT_NE(MessageOf<FormatError>([&] { game->LoadImageManifest(truncatedImage); }).find("Broken"),
              std::string::npos);

    ImageManifest missingImage;
    missingImage.Entries.push_back({"Nothing", 8, 8, 8, 8});
    EXPECT_NE(MessageOf<LookupError>([&] { game->LoadImageManifest(missingImage); }).find("Nothing"),
              std::string::npos);

    ImageManifest tooLarge;
    // The used width of 17 exceeds the file's 16 by one pixel.
    tooLarge.Entries.push_back({"Items", 16, 8, 17, 8});
    EXPECT_NE(MessageOf<FormatError>([&] { game->LoadImageManifest(tooLarge); }).find("Items"), std::string::npos);

    ImageManifestSpriteSheet masked = Sheet("Items", {Sprite("Cup", 0, 0, 8, 8)});
    masked.HasImageMask = true;
    ImageManifest shortMask;
    shortMask.SpriteSheets = {masked};
    EXPECT_NE(MessageOf<FormatError>([&] { game->LoadImageManifest(shortMask); }).find("ItemsMask.bytes"),
              std::string::npos);

    ImageManifest outside;
    // 12 + 8 = 20 runs past the sheet's width of 16, and the message names the sprite rather than
    // the sheet.
    outside.SpriteSheets = {Sheet("Items", {Sprite("Cup", 12, 0, 8, 8)})};
    EXPECT_NE(MessageOf<FormatError>([&] { game->LoadImageManifest(outside); }).find("Cup"), std::string::npos);

    ImageManifest brokenSheet;
    // As a sheet, the same damaged file is reported as not loadable, with the LookupError an
    // absent one gives.
    brokenSheet.SpriteSheets = {Sheet("Broken", {})};
    EXPECT_EQ(MessageOf<LookupError>([&] { game->LoadImageManifest(brokenSheet); }),
              "Unable to load spritesheet image: Broken");
}

TEST_F(JexContentRegistryTest, ManifestFontsAreBuiltOverTheirSprite) {
    WritePng("Textures/Fonts.png", 128, 24, JexColor::White);
    ImageManifestFont fixed;
    fixed.Name = "Small";
    fixed.Scale = 3;
    fixed.IsFixedWidth = true;
    fixed.GlyphWidth = 8;
    fixed.GlyphHeight = 8;
    fixed.GlyphsPerRow = 16;
    fixed.GlyphString = "ABCDEFGHIJKLMNOPQRST";
    // The font finds its picture by name and scale, "Small-3", so the sprite must be listed under
    // exactly that name.
    ImageManifestSpriteSheet sheet = Sheet("Fonts", {Sprite("Small-3", 0, 8, 128, 16)});
    sheet.Fonts = {fixed};
    ImageManifest manifest;
    manifest.SpriteSheets = {sheet};
    game->LoadImageManifest(manifest);

    auto font = game->GetFont("Small-3");
    EXPECT_EQ(font, game->GetLoadedFont(3));
    EXPECT_EQ(font->FontImage(), game->GetImage("Small-3"));
    // Q is glyph 16, the first of the second row at 16 per row. Its y of 8 is relative to the
    // sprite, not to the sheet, where it would be 16.
    EXPECT_EQ(font->GetGlyph(U'Q'), (JexFontGlyph{'Q', 0, 8, 8, 8}));
    // Fixed width describes how the glyphs are cut from the picture; the finished font does not
    // carry the flag. Both spacings are the negated scale.
    EXPECT_FALSE(font->IsFixedWidth);
    EXPECT_EQ(font->Spacing, -3);
    EXPECT_EQ(font->LineSpacing, -3);
    EXPECT_EQ(font->RowHeight(), 8);
    float width = 0, height = 0;
    font->MeasureString("\nA", 1, width, height);
    EXPECT_EQ(height, 4 - 3 + 8) << "an empty row is half a row";

    // Each broken description fails early: no characters to map, no glyphs per row to divide by,
    // or nothing but a name.
    ImageManifestFont empty = fixed;
    empty.GlyphString.clear();
    EXPECT_THROW(game->AddScaledFont(empty), FormatError);
    ImageManifestFont noRow = fixed;
    noRow.GlyphsPerRow = 0;
    EXPECT_THROW(game->AddScaledFont(noRow), ArgumentError);
    ImageManifestFont noGlyphs;
    noGlyphs.Name = "Table";
    EXPECT_THROW(game->AddScaledFont(noGlyphs), FormatError);
}

TEST_F(JexContentRegistryTest, ScaledFontsAreSharedByScale) {
    FramedFont framed;
    WriteFile("Textures/Base-1.png", Png(framed.Width, framed.Height, framed.Pixels));
    JexGame::PixelScale = 8;
    // 0.1 * 8 = 0.8 becomes scale 1, so the picture read is "Base-1".
    EXPECT_EQ(game->AddScaledFont("Menu", "Base", 0.1f), 1);
    auto menu = game->GetFont("Menu");
    EXPECT_EQ(menu->Glyphs().size(), 95u);
    EXPECT_EQ(menu->Spacing, -1);
    // There is no picture called Elsewhere, but a font of scale 1 is already loaded and is reused,
    // so the missing file is not noticed.
    EXPECT_EQ(game->AddScaledFont("Other", "Elsewhere", 0.1f), 1);
    EXPECT_EQ(game->GetFont("Other"), menu);
    // Size 1 needs scale 8, which is not loaded yet and has no "Base-8" picture.
    EXPECT_THROW(game->AddScaledFont("Huge", "Base", 1), LookupError);
    EXPECT_THROW(game->GetFont("Never"), LookupError);
}

TEST_F(JexContentRegistryTest, TextAndXmlContent) {
    WriteText("Data/levels.txt", "one\ntwo");
    // Backslashes in content paths work as separators, here and for the XML below.
    EXPECT_EQ(game->ReadText("Data\\levels.txt"), "one\ntwo");
    EXPECT_THROW(game->ReadText("Data/none.txt"), LookupError);

    // The three leading bytes are a UTF-8 byte order mark, which must be skipped before parsing.
    // Elements left out of the entry are no error.
    WriteText("Textures/ImageManifest.xml",
              "\xEF\xBB\xBF<ImageManifest><Entries><ImageManifestEntry><ImageName>Logo</ImageName>"
              "</ImageManifestEntry></Entries></ImageManifest>");
    ImageManifest manifest = game->DeserializeXml<ImageManifest>("Textures\\ImageManifest.xml");
    ASSERT_EQ(manifest.Entries.size(), 1u);
    EXPECT_EQ(manifest.Entries[0].ImageName, "Logo");
    EXPECT_THROW(game->DeserializeXml<ImageManifest>("Textures/Missing.xml"), LookupError);
    // Unclosed elements make this a FormatError, distinct from the LookupError for a missing file.
    WriteText("Textures/Bad.xml", "<ImageManifest><Entries>");
    EXPECT_THROW(game->DeserializeXml<ImageManifest>("Textures/Bad.xml"), FormatError);

    EXPECT_EQ(JexContentRegistry::StringToUTF8ByteArray("\xEF\xBB\xBFok"), (std::vector<std::uint8_t>{'o', 'k'}));
}

}  // namespace
}  // namespace ContentTest
