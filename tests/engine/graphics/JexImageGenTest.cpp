/*
 * Checks helpers that address pixels in plain arrays and build small images: single pixels,
 * bordered rectangles, checkered grids and pixelated copies. Arrays are row by row from the top,
 * so pixel (x, y) is entry x + width * y. Most expectations use that formula on GetData, while bad
 * sizes and coordinates are expected to throw.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexImageGen.h"
#include "tests/engine/graphics/HeadlessGraphicsTest.h"

using Jexora::JexColor;
using Jexora::JexImage;
using Jexora::JexImageGen;

using JexImageGenTest = HeadlessGraphicsTest;

TEST_F(JexImageGenTest, ArrayPixelsAreCheckedRowsFromTheTop) {
    std::vector<JexColor> colors(6);
    // Pixel (2, 1) in rows of 3 is entry 2 + 3 * 1 = 5.
    JexImageGen::SetTexturePixel(colors, 3, 2, 1, JexColor::Red);
    EXPECT_EQ(colors[5], JexColor::Red);
    EXPECT_EQ(JexImageGen::GetTexturePixel(colors, 3, 2, 1), JexColor::Red);
    std::vector<Platform::Rgba8> native(6);
    JexImageGen::SetTexturePixel(native, 3, 0, 1, JexColor::Blue);
    // The native overload converts the colour but keeps the top-first order: (0, 1) is entry 3. An
    // image's own platform copy has its bottom row first, so the two must not be mixed.
    EXPECT_EQ(native[3], JexColor::Blue.ToNativeColor());
    EXPECT_EQ(JexImageGen::GetTexturePixel(native, 3, 0, 1), JexColor::Blue);
    // Column 3 in rows of 3 would land on entry 3, which exists but belongs to the next row, so
    // the column is checked on its own. Row 2 would be entry 6, past the end.
    EXPECT_THROW(JexImageGen::GetTexturePixel(colors, 3, 3, 0), Jexora::ArgumentError);
    EXPECT_THROW(JexImageGen::GetTexturePixel(colors, 3, 0, 2), Jexora::ArgumentError);
    EXPECT_THROW(JexImageGen::SetTexturePixel(colors, 0, 0, 0, JexColor::Red), Jexora::ArgumentError);
}

TEST_F(JexImageGenTest, GeneratedImages) {
    auto pixel = JexImageGen::CreateSinglePixelImage(JexColor::Orange);
    EXPECT_EQ(pixel->Width, 1);
    EXPECT_EQ(TexturePixel(pixel->Texture(), 0, 0), JexColor::Orange);
    EXPECT_FALSE(pixel->HaveData());

    auto rectangle = JexImageGen::CreateRectangleImage(4, 3, JexColor::Black, JexColor::White);
    auto colors = rectangle->GetData();
    std::vector<int> fill;
    for (int i = 0; i < 12; ++i)
        if (colors->at(i) == JexColor::White) fill.push_back(i);
    // The border is one pixel wide, so a 4 x 3 image has just (1, 1) and (2, 1) inside: entries 5
    // and 6.
    EXPECT_EQ(fill, (std::vector<int>{1 + 4 * 1, 2 + 4 * 1}));

    // A border of 2 leaves x and y 2 to 3 for the fill. (1, 2) and (2, 4) are the border pixels
    // next to it.
    auto thick = JexImageGen::CreateRectangleImage(6, 6, JexColor::Black, 2, JexColor::Red);
    EXPECT_EQ(thick->GetData()->at(2 + 6 * 2), JexColor::Red);
    EXPECT_EQ(thick->GetData()->at(1 + 6 * 2), JexColor::Black);
    EXPECT_EQ(thick->GetData()->at(2 + 6 * 4), JexColor::Black);

    // The arguments are cell size, columns and rows: 3 x 2 = 6 wide and 2 x 2 = 4 high. Colours
    // alternate, so the last cell, column 2 and row 1, is blue.
    auto grid = JexImageGen::CreateGridImage(2, 3, 2, JexColor::Red, JexColor::Blue);
    EXPECT_EQ(grid->Width, 6);
    EXPECT_EQ(grid->Height, 4);
    auto cells = grid->GetData();
    EXPECT_EQ(cells->at(1 + 6 * 1), JexColor::Red);   // top-left cell
    EXPECT_EQ(cells->at(2 + 6 * 0), JexColor::Blue);  // the cell to its right
    EXPECT_EQ(cells->at(0 + 6 * 2), JexColor::Blue);  // the cell below
    EXPECT_EQ(cells->at(5 + 6 * 3), JexColor::Blue);
    EXPECT_THROW(JexImageGen::CreateGridImage(0, 3, 2, JexColor::Red, JexColor::Blue), Jexora::ArgumentError);
}

TEST_F(JexImageGenTest, PixelatedImagesSampleEveryNthPixel) {
    std::vector<JexColor> colors;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) colors.push_back(JexColor(x, y, 0, 255));
    auto source = JexImage::FromColorData(colors, 5, 5);
    // 5 / 2 rounds down to 2 per side. Samples come from 0 and 2; the leftover row and column at 4
    // are ignored.
    auto pixelated = JexImageGen::GetPixelatedImage(*source, 2);
    EXPECT_EQ(pixelated->Width, 2);
    EXPECT_EQ(pixelated->Height, 2);
    EXPECT_EQ(*pixelated->GetData(), (std::vector<JexColor>{JexColor(0, 0, 0, 255), JexColor(2, 0, 0, 255),
                                                            JexColor(0, 2, 0, 255), JexColor(2, 2, 0, 255)}));

    // A sprite is sampled at its own place in the sheet, with the sheet's row length.
    auto sprite = std::make_shared<JexImage>(source);
    sprite->XOffset = 1;
    sprite->YOffset = 2;
    sprite->Width = 4;
    sprite->Height = 3;
    // 4 / 3 and 3 / 3 both give 1, so the single sample is the sprite's corner, sheet pixel (1,
    // 2).
    auto part = JexImageGen::GetPixelatedImage(*sprite, 3);
    EXPECT_EQ(part->Width, 1);
    EXPECT_EQ(*part->GetData(), (std::vector<JexColor>{JexColor(1, 2, 0, 255)}));
    auto same = JexImageGen::GetPixelatedImage(*sprite, 1);
    // A step of 1 copies the sprite: local (3, 2) is sheet pixel (3 + 1, 2 + 2) = (4, 4).
    EXPECT_EQ(same->GetData()->at(3 + 4 * 2), JexColor(4, 4, 0, 255));

    EXPECT_THROW(JexImageGen::GetPixelatedImage(*source, 0), Jexora::ArgumentError);
    // A step of 6 is a valid number but leaves 5 / 6 = 0 pixels, so the error type differs from
    // that for step 0.
    EXPECT_THROW(JexImageGen::GetPixelatedImage(*source, 6), Jexora::InvalidOperation);
}
