/*
 * Checks how XML text becomes an ImageManifest: a full document with its nested records, one with
 * most lists left out, and a series of damaged ones that must be refused. Every test goes through
 * Read, which parses a string in memory under a fixed file name. That name matters only to the
 * last test, which looks for it in the error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/graphics/JexAnimationCoordinateSet.h"
#include "engine/graphics/JexAnimationSequence.h"

namespace Jexora {
namespace {

// Parses the text and returns the filled manifest by value. A FormatError from the parser is not
// caught here, so it reaches the calling test.
ImageManifest Read(const std::string& xml) {
    ImageManifest manifest;
    // The span only views the string's bytes, so xml has to live until the parser returns. The
    // path is a label and no file of that name needs to exist.
    ReadXmlRecord(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size()),
                  "Textures/ImageManifest.xml", manifest);
    return manifest;
}

// Holds at least one of each kind of record. UsedHeight comes before UsedWidth and ImageName, and
// Unknown matches no field, so the reader can depend neither on element order nor on knowing every
// element. The second animation has just a name, which leaves its other fields at their defaults.
const char* const FullManifest = R"(<?xml version="1.0" encoding="utf-8"?>
<ImageManifest>
  <Entries>
    <ImageManifestEntry>
      <UsedHeight>6</UsedHeight><UsedWidth>5</UsedWidth><ImageName>Logo</ImageName>
      <ImageWidth>8</ImageWidth><ImageHeight>8</ImageHeight><Unknown>ignored</Unknown>
    </ImageManifestEntry>
  </Entries>
  <SpriteSheets>
    <ImageManifestSpriteSheet>
      <SpriteSheetName>Items</SpriteSheetName>
      <SpriteSheetWidth>64</SpriteSheetWidth><SpriteSheetHeight>32</SpriteSheetHeight>
      <RequireReadableImages>true</RequireReadableImages><HasImageMask>true</HasImageMask>
      <Sprites>
        <ImageManifestSprite>
          <ImageName>Girl</ImageName><XOffset>8</XOffset><YOffset>0</YOffset>
          <Width>32</Width><Height>16</Height><SpriteWidth>8</SpriteWidth><SpriteHeight>16</SpriteHeight>
          <Animations>
            <JexAnimationSequence>
              <Name>WalkLeft</Name><Frames><int>0</int><int>-1</int></Frames>
              <AnimationSpeed>2.5</AnimationSpeed><Loop>false</Loop><FlipVertically>true</FlipVertically>
            </JexAnimationSequence>
            <JexAnimationSequence><Name>Stand</Name></JexAnimationSequence>
          </Animations>
          <CoordinateSets>
            <JexAnimationCoordinateSet>
              <Name>CoordsHands</Name>
              <Coordinates>
                <JexAnimationCoordinates>
                  <Color><R>0</R><G>255</G><B>0</B><A>255</A></Color>
                  <Coordinates><Point><X>1</X><Y>9</Y></Point><Point><X>-2</X><Y>3</Y></Point></Coordinates>
                </JexAnimationCoordinates>
              </Coordinates>
            </JexAnimationCoordinateSet>
          </CoordinateSets>
        </ImageManifestSprite>
      </Sprites>
      <Fonts>
        <ImageManifestFont>
          <Name>Small</Name><Scale>3</Scale><IsFixedWidth>true</IsFixedWidth>
          <GlyphWidth>8</GlyphWidth><GlyphHeight>8</GlyphHeight><GlyphsPerRow>16</GlyphsPerRow>
          <GlyphString> !AB</GlyphString>
          <Glyphs><JexFontGlyph><Character>8722</Character><X>1</X><Y>2</Y><Width>3</Width><Height>4</Height></JexFontGlyph></Glyphs>
        </ImageManifestFont>
      </Fonts>
    </ImageManifestSpriteSheet>
  </SpriteSheets>
</ImageManifest>)";

TEST(ImageManifestTest, ReadsEveryRecordInAnyOrder) {
    ImageManifest manifest = Read(FullManifest);
    // The sizes are checked with ASSERT before an element is taken, because indexing an empty
    // vector would be undefined and could end the whole test program.
    ASSERT_EQ(manifest.Entries.size(), 1u);
    const ImageManifestEntry& entry = manifest.Entries[0];
    EXPECT_EQ(entry.ImageName, "Logo");
    EXPECT_EQ(entry.UsedWidth, 5);
    EXPECT_EQ(entry.UsedHeight, 6);
    EXPECT_EQ(entry.ImageWidth, 8);

    ASSERT_EQ(manifest.SpriteSheets.size(), 1u);
    const ImageManifestSpriteSheet& sheet = manifest.SpriteSheets[0];
    EXPECT_EQ(sheet.SpriteSheetName, "Items");
    EXPECT_EQ(sheet.SpriteSheetWidth, 64);
    EXPECT_TRUE(sheet.RequireReadableImages);
    EXPECT_TRUE(sheet.HasImageMask);
    ASSERT_EQ(sheet.Sprites.size(), 1u);
    const ImageManifestSprite& sprite = sheet.Sprites[0];
    EXPECT_EQ(sprite.XOffset, 8);
    EXPECT_EQ(sprite.SpriteHeight, 16);

    ASSERT_EQ(sprite.Animations.size(), 2u);
    const JexAnimationSequence& walk = *sprite.Animations[0];
    EXPECT_EQ(walk.Name, "WalkLeft");
    // Frames is reached through a pointer, so this compares the lists themselves. The -1 shows
    // that negative frame numbers are read as they stand.
    EXPECT_EQ(*walk.Frames, (std::vector<int>{0, -1}));
    EXPECT_FLOAT_EQ(walk.AnimationSpeed, 2.5f);
    EXPECT_FALSE(walk.Loop);
    // FlipHorizontally is absent from the XML while FlipVertically is true, so a reader that mixed
    // up the two would fail here.
    EXPECT_FALSE(walk.FlipHorizontally);
    EXPECT_TRUE(walk.FlipVertically);
    const JexAnimationSequence& stand = *sprite.Animations[1];
    EXPECT_FLOAT_EQ(stand.AnimationSpeed, 5) << "defaults: speed 5, looping";
    EXPECT_TRUE(stand.Loop);
    // With no Frames element at all the count is 0, so FrameCount has to cope with a sequence that
    // was never given frames.
    EXPECT_EQ(stand.FrameCount(), 0);

    ASSERT_EQ(sprite.CoordinateSets.size(), 1u);
    // The set is searched by colour, so all four channels must have been read correctly for the
    // lookup to find the points.
    auto hands = sprite.CoordinateSets[0]->GetCoordinates(JexColor(0, 255, 0, 255));
    ASSERT_NE(hands, nullptr);
    // Coordinates is the name of an element at two levels, the outer one holding colour groups and
    // the inner one points. The order of the points is kept, and so is the sign of -2.
    EXPECT_EQ(hands->Coordinates, (std::vector<JexMath::Point>{{1, 9}, {-2, 3}}));

    ASSERT_EQ(sheet.Fonts.size(), 1u);
    const ImageManifestFont& font = sheet.Fonts[0];
    EXPECT_EQ(font.Name, "Small");
    EXPECT_EQ(font.Scale, 3);
    EXPECT_TRUE(font.IsFixedWidth);
    EXPECT_EQ(font.GlyphsPerRow, 16);
    // The string starts with a blank, which a reader that trims text would lose, and every later
    // glyph would then move one place forward.
    EXPECT_EQ(font.GlyphString, " !AB") << "blanks are kept";
    ASSERT_EQ(font.Glyphs.size(), 1u);
    // The character is written as a decimal number, and 8722 is too large for one byte, so the
    // field must be wider than a char.
    EXPECT_EQ(font.Glyphs[0], (JexFontGlyph{8722, 1, 2, 3, 4}));
}

// A sheet that has only a name must load without an error: its missing lists are empty and its
// missing flag is false.
TEST(ImageManifestTest, AbsentListsStayEmpty) {
    ImageManifest manifest = Read(
        "<ImageManifest><SpriteSheets><ImageManifestSpriteSheet>"
        "<SpriteSheetName>A</SpriteSheetName></ImageManifestSpriteSheet></SpriteSheets>"
        "</ImageManifest>");
    EXPECT_TRUE(manifest.Entries.empty());
    ASSERT_EQ(manifest.SpriteSheets.size(), 1u);
    EXPECT_TRUE(manifest.SpriteSheets[0].Sprites.empty());
    EXPECT_FALSE(manifest.SpriteSheets[0].HasImageMask);
}

TEST(ImageManifestTest, DamagedDocumentsNameTheFile) {
    // Each entry breaks one thing: among them are a number with a letter after it, one beyond the
    // 32-bit limit of 2147483647, a flag that is neither true nor false, a colour channel one
    // above 255, and a wrong root element.
    const char* const damaged[] = {
        "",
        "<ImageManifest><Entries>",  // truncated
        "<ImageManifest><Entries><ImageManifestEntry><UsedWidth>12x</UsedWidth></ImageManifestEntry></Entries>"
        "</ImageManifest>",
        "<ImageManifest><Entries><ImageManifestEntry><UsedWidth>99999999999</UsedWidth></ImageManifestEntry>"
        "</Entries></ImageManifest>",
        "<ImageManifest><SpriteSheets><ImageManifestSpriteSheet><HasImageMask>yes</HasImageMask>"
        "</ImageManifestSpriteSheet></SpriteSheets></ImageManifest>",
        "<ImageManifest><SpriteSheets><ImageManifestSpriteSheet><Sprites><ImageManifestSprite><CoordinateSets>"
        "<JexAnimationCoordinateSet><Coordinates><JexAnimationCoordinates><Color><R>256</R></Color>"
        "</JexAnimationCoordinates></Coordinates></JexAnimationCoordinateSet></CoordinateSets>"
        "</ImageManifestSprite></Sprites></ImageManifestSpriteSheet></SpriteSheets></ImageManifest>",
        "<Other/>",
    };
    for (const char* xml : damaged) {
        try {
            Read(xml);
            // Reached only if Read returns normally. The failure is not fatal, so the loop goes on
            // and one run reports every document that was wrongly accepted.
            ADD_FAILURE() << "accepted: " << xml;
        } catch (const FormatError& error) {
            // Refusing the document is not enough: the message must also contain the file name
            // passed by Read, so that a user can tell which file is damaged. An exception of
            // another type is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find("ImageManifest.xml"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Jexora
