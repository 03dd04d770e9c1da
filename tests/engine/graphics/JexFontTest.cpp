/*
 * Checks how a font gets its glyph table, looks characters up, and measures and draws text. The
 * table comes from scanning an image with magenta cell borders, from a list given by the caller,
 * or from the built-in fixed-width layout. Measuring and drawing both depend on the lookup, so its
 * fallback characters decide which glyph is used and its errors reach the caller. Draw calls are
 * captured by a recording context instead of being rendered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/graphics/JexFixedWidthFont.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "tests/engine/graphics/ContentTestSupport.h"
#include "tests/engine/graphics/PixelIndex.h"

namespace ContentTest {
namespace {

// Skips the image scan: the glyphs are used as given, over a solid 64 x 64 image. Tests can pick
// glyph sizes that make the arithmetic easy to follow.
std::shared_ptr<JexFont> TableFont(std::vector<JexFontGlyph> glyphs) {
    return std::make_shared<JexFont>(JexImage::FromColorData(std::vector<JexColor>(64 * 64, Ink), 64, 64, true),
                                     std::span<const JexFontGlyph>(glyphs));
}

class JexFontTest : public ContentFixture {};

TEST_F(JexFontTest, ScanReadsEveryCellOfAFramedImage) {
    JexFont font(FramedFont().Image());
    // Codes 32 to 126 make 95 glyphs: five rows of 16 and a sixth of 15.
    EXPECT_EQ(font.Glyphs().size(), 95u);
    EXPECT_EQ(font.RowHeight(), 5);
    EXPECT_EQ(font.TextHeight, 5);
    EXPECT_EQ(font.LineSpacing, 1);  // 5 x 0.3, truncated
    // Cells are 3 x 5 with one-pixel borders, so columns are 4 apart and rows 6 apart. '~' is
    // glyph 94, in row 5 and column 14: x = 1 + 14 x 4 = 57, y = 1 + 5 x 6 = 31.
    EXPECT_EQ(font.GetGlyph(U' '), (JexFontGlyph{32, 1, 1, 3, 5}));
    EXPECT_EQ(font.GetGlyph(U'!'), (JexFontGlyph{33, 5, 1, 3, 5}));
    // The 17th glyph opens the second row; the last one ends the sixth row, which stops short.
    EXPECT_EQ(font.GetGlyph(U'0'), (JexFontGlyph{48, 1, 7, 3, 5}));
    EXPECT_EQ(font.GetGlyph(U'~'), (JexFontGlyph{126, 57, 31, 3, 5}));
    EXPECT_FALSE(font.FontImage()->HaveData()) << "the pixel copy made for the scan is dropped";
}

TEST_F(JexFontTest, ImagesThatAreNotFramedFontsNeverReadOutside) {
    // No magenta corner: an empty font.
    JexFont plain(JexImage::FromColorData(std::vector<JexColor>(16, Ink), 4, 4, true));
    EXPECT_TRUE(plain.Glyphs().empty());
    EXPECT_EQ(plain.RowHeight(), 0);

    // All magenta, a first row with no lower border, too few rows of cells: each stops with an error.
    FramedFont noLowerBorder;
    // From y = 6, where the first row's lower border would be, just the vertical borders remain. A
    // search down a cell then finds no magenta before the image ends.
    for (int x = 0; x < noLowerBorder.Width; ++x)
        for (int y = 6; y < noLowerBorder.Height; ++y) noLowerBorder.At(x, y) = x % 4 == 0 ? Magenta : Clear;
    const FramedFont full;
    std::vector<std::shared_ptr<JexImage>> broken = {
        JexImage::FromColorData(std::vector<JexColor>(16, Magenta), 4, 4, true),
        noLowerBorder.Image(),
        JexImage::FromColorData(std::vector<JexColor>(full.Pixels.begin(), full.Pixels.begin() + full.Width * 13),
                                full.Width, 13, true),
    };
    for (const auto& image : broken) EXPECT_THROW(JexFont font(image), FormatError);
}

TEST_F(JexFontTest, MeasuresLinesWithSpacingAndEmptyRows) {
    auto font = TableFont({{'A', 0, 0, 5, 8}, {'B', 5, 0, 5, 8}});
    font->Spacing = 1;
    font->LineSpacing = 2;
    struct Case {
        std::string Text;
        float Scale, Width, Height;
    } cases[] = {
        {"A\nB", 1, 6, 18},      {"A\nB", 2, 12, 36}, {"", 1, 0, 8},
        {"\n", 1, 0, 8 + 2 + 8}, {"AB", 1, 12, 8},  // the advance after the last glyph counts
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that both results are written even for empty text, where the width
        // is 0.
        float width = -1, height = -1;
        font->MeasureString(c.Text, c.Scale, width, height);
        EXPECT_EQ(width, c.Width) << c.Text;
        EXPECT_EQ(height, c.Height) << c.Text;
    }
    auto tall = TableFont({{'A', 0, 0, 5, 10}});
    tall->LineSpacing = 2;
    // An empty line now counts as 10 x 0.5 = 5 high, but still gets the full line spacing after
    // it.
    tall->SetEmptyLinePercent(0.5f);
    float width = 0, height = 0;
    tall->MeasureString("A\n\nA", 1, width, height);
    EXPECT_EQ(height, (10 + 2) + (5 + 2) + 10);
}

TEST_F(JexFontTest, DrawsEachGlyphAtWholePixelsAndBreaksLines) {
    auto font = TableFont({{'A', 0, 0, 5, 8}, {'B', 5, 0, 4, 8}});
    font->Spacing = 1;
    font->LineSpacing = 2;
    RecordingContext context;
    font->DrawString("AB\nA", context, 10.7f, 3.5f, 0.25f, JexColor::Red, 2);
    // Four characters give three calls: the line break draws nothing, and moves x back to the
    // start and y down one line.
    ASSERT_EQ(context.Calls.size(), 3u);
    EXPECT_EQ(context.Calls[0].X, 10);
    EXPECT_EQ(context.Calls[0].Y, 3);
    EXPECT_EQ(context.Calls[0].Source, JexMath::Rectangle(0, 0, 5, 8));
    EXPECT_EQ(context.Calls[1].X, 22);  // 10.7 + (1 + 5) x 2, truncated
    EXPECT_EQ(context.Calls[1].Source, JexMath::Rectangle(5, 0, 4, 8));
    EXPECT_EQ(context.Calls[2].X, 10);
    EXPECT_EQ(context.Calls[2].Y, 23);  // 3.5 + (8 + 2) x 2
    EXPECT_EQ(context.Calls[2].Depth, 0.25f);
    EXPECT_EQ(context.Calls[2].Scale, 2);
    EXPECT_TRUE(context.Calls[2].Color == JexColor::Red);

    context.Calls.clear();
    font->DrawString("", context, 0, 0, 0, JexColor::White, 1);
    EXPECT_TRUE(context.Calls.empty());
}

TEST_F(JexFontTest, MissingCharactersFallBack) {
    // The table has no plain '-', quote, space or 'A', but does have a typographic relative of
    // each, plus '_' as the last resort.
    auto font = TableFont(
        {{'_', 0, 0, 1, 8}, {0x2212, 1, 0, 2, 8}, {0x2019, 3, 0, 3, 8}, {0x3000, 6, 0, 4, 8}, {0xFF21, 10, 0, 5, 8}});
    // The lookup tries a related character before '_': the minus sign, the right single quote, the
    // ideographic space, and for 'A' its full-width form, 0x41 + 0xFEE0 = 0xFF21.
    EXPECT_EQ(font->GetGlyph(U'-').Character, 0x2212);
    EXPECT_EQ(font->GetGlyph(U'\'').Character, 0x2019);
    EXPECT_EQ(font->GetGlyph(U' ').Character, 0x3000);
    EXPECT_EQ(font->GetGlyph(U'A').Character, 0xFF21);  // the full-width form
    // Neither character has a relative in the table, so both end at '_'.
    EXPECT_EQ(font->GetGlyph(U'\u00E9').Character, '_');
    EXPECT_EQ(font->GetGlyph(U'\t').Character, '_');

    // UTF-8 text: é is one character, so one glyph.
    RecordingContext context;
    font->DrawString("\xC3\xA9", context, 0, 0, 0, JexColor::White, 1);
    ASSERT_EQ(context.Calls.size(), 1u);
    // A width of 1 identifies the '_' glyph, so drawing uses the same fallback as GetGlyph.
    EXPECT_EQ(context.Calls[0].Source.Width, 1);

    // Without '_' in the table nothing is left to fall back on, so the lookup throws. Measuring
    // passes that error on, even though 'A' was found first.
    auto bare = TableFont({{'A', 0, 0, 5, 8}});
    EXPECT_THROW(bare->GetGlyph(U'-'), LookupError);
    EXPECT_THROW(bare->GetGlyph(U'z'), LookupError);
    float width = 0, height = 0;
    EXPECT_THROW(bare->MeasureString("Az", 1, width, height), LookupError);
}

TEST_F(JexFontTest, FixedWidthFontUsesTheBuiltInLayout) {
    JexFixedWidthFont font(JexImage::FromColorData(std::vector<JexColor>(208 * 16, Ink), 208, 16));
    EXPECT_TRUE(font.IsFixedWidth);
    EXPECT_EQ(font.RowHeight(), 8);
    EXPECT_EQ(font.TextHeight, 8);
    // Letters sit in the top row in steps of 8: 'K' is the eleventh, so x = 10 x 8 = 80. Lower
    // case shares the same cell.
    EXPECT_EQ(font.GetGlyph(U'K'), (JexFontGlyph{'K', 80, 0, 8, 8}));
    EXPECT_EQ(font.GetGlyph(U'k').X, 80);
    EXPECT_EQ(font.GetGlyph(U'7'), (JexFontGlyph{'7', 56, 8, 8, 8}));
    EXPECT_EQ(font.GetGlyph(U'%').X, 152);
    EXPECT_EQ(font.GetGlyph(U' '), (JexFontGlyph{' ', 200, 8, 8, 8}));
    // This layout falls back to the space where a table font uses '_'.
    EXPECT_EQ(font.GetGlyph(U'\u00E9').Character, ' ');
    EXPECT_EQ(font.GetGlyph(U'#').Character, ' ');
}

TEST_F(JexFontTest, TightenKeepsOneBlankColumnBeforeTheInk) {
    std::vector<JexColor> pixels(16 * 4, Clear);
    // Ink fills columns 2 to 4 of the first cell; the second cell stays clear.
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x <= 4; ++x) pixels[JexoraTest::PixelIndex(x, y, 16)] = Ink;
    std::vector<JexFontGlyph> glyphs = {{'a', 0, 0, 8, 4}, {'b', 8, 0, 8, 4}};
    JexFont font(JexImage::FromColorData(pixels, 16, 4, true), glyphs);
    font.TightenGlyphs(U'a', U'c');  // 'c' has no glyph and is left alone
    // One blank column is kept in front of the ink: x = 2 - 1 = 1, and the width is 1 + 3 = 4.
    EXPECT_EQ(font.GetGlyph(U'a'), (JexFontGlyph{'a', 1, 0, 4, 4}));
    // With no ink to measure, the glyph keeps its position and just gets narrower, from 8 to 5.
    EXPECT_EQ(font.GetGlyph(U'b'), (JexFontGlyph{'b', 8, 0, 5, 4}));  // blank
}

}  // namespace
}  // namespace ContentTest
