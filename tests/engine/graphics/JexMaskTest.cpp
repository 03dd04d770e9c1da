/*
 * Checks how JexMask tells solid texels from empty ones: by a bit array where the image has one,
 * and otherwise by the alpha of its pixels. Each lookup test cuts a sprite from a larger sheet,
 * wraps it in a mask and sets MaskRectangle, with SpriteEffects where flips matter, before asking
 * for local coordinates. The mask turns these into sheet positions, so flips and offsets decide
 * which texel is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexMask.h"
#include "tests/engine/graphics/HeadlessGraphicsTest.h"

using JexMath::Rectangle;
using JexMath::SpriteEffects;
using Jexora::JexBitArray;
using Jexora::JexColor;
using Jexora::JexImage;
using Jexora::JexMask;

namespace {

/// A 64 x 32 sheet whose bit mask has exactly the given bits set, and a sprite at (10, 20) of it.
std::shared_ptr<JexImage> MaskedSprite(std::initializer_list<int> bits) {
    auto sheet = std::make_shared<Jexora::JexDummyImage>(64, 32, false);
    auto mask = std::make_shared<JexBitArray>(64 * 32);
    for (int bit : bits) mask->Set(bit, true);
    // Bits are numbered by position in the sheet, x + 64 * y, and not by position in the sprite.
    sheet->BitMask = mask;
    auto sprite = std::make_shared<JexImage>(std::static_pointer_cast<JexImage>(sheet));
    sprite->XOffset = 10;
    sprite->YOffset = 20;
    sprite->Width = 8;
    sprite->Height = 8;
    return sprite;
}

}  // namespace

TEST(JexMaskTest, BitMasksHonourTheFrameAndFlips) {
    struct Case {
        SpriteEffects effects;
        int bit;
    };
    // Each bit is the texel that local (0, 0) must reach. The frame covers columns 10 to 17 and
    // rows 20 to 27, so a horizontal flip reads column 10 + 8 - 1 = 17 and a vertical one row 27.
    const Case cases[] = {
        {SpriteEffects::None, 10 + 64 * 20},
        {SpriteEffects::FlipHorizontally, 17 + 64 * 20},
        {SpriteEffects::FlipVertically, 10 + 64 * 27},
        {SpriteEffects::FlipHorizontally | SpriteEffects::FlipVertically, 17 + 64 * 27},
    };
    for (const Case& c : cases) {
        JexMask mask(MaskedSprite({c.bit}));
        // A new mask takes its offset from the sprite but has no size, so the 8 x 8 frame is set
        // by hand.
        EXPECT_EQ(mask.MaskRectangle, Rectangle(10, 20, 0, 0));
        mask.MaskRectangle = Rectangle(10, 20, 8, 8);
        mask.SpriteEffects = c.effects;
        EXPECT_TRUE(mask.GetMask(0, 0)) << c.bit;
        EXPECT_FALSE(mask.GetMask(1, 1)) << c.bit;
        EXPECT_EQ(mask.GetPixel(0, 0), JexColor::White);
        EXPECT_EQ(mask.GetPixel(0, 1), JexColor::Transparent);
    }
}

TEST(JexMaskTest, LookUpsOutsideTheMaskThrow) {
    JexMask mask(MaskedSprite({}));
    // The frame runs off the sheet: local (5, 0) is column 65 and (0, 2) is row 32. Checking the
    // bit index alone would miss the first, as 65 + 64 * 30 = 1985 is still below 2048.
    mask.MaskRectangle = Rectangle(60, 30, 8, 8);
    EXPECT_THROW(mask.GetMask(5, 0), Jexora::ArgumentError);
    EXPECT_THROW(mask.GetMask(0, 2), Jexora::ArgumentError);
    EXPECT_THROW(JexMask(nullptr), Jexora::ArgumentError);
}

using JexMaskPixelTest = HeadlessGraphicsTest;

TEST_F(JexMaskPixelTest, WithoutBitsOnlyOpaquePixelsAreSolid) {
    std::vector<JexColor> colors(16, JexColor::Transparent);
    // Alpha 254 is one short of opaque, so this pixel must stay empty beside its solid neighbour.
    colors[1 + 4 * 2] = JexColor(9, 8, 7, 254);
    colors[2 + 4 * 2] = JexColor(9, 8, 7, 255);
    auto sheet = JexImage::FromColorData(colors, 4, 4);
    auto sprite = std::make_shared<JexImage>(sheet);
    sprite->XOffset = 1;
    sprite->YOffset = 2;
    sprite->Width = 2;
    sprite->Height = 2;
    JexMask mask(sprite);
    // The sheet's pixels were cached once, at the root.
    EXPECT_NE(sheet->HeldEngineColorData(), nullptr);
    EXPECT_EQ(sprite->HeldEngineColorData(), sheet->HeldEngineColorData());
    mask.MaskRectangle = Rectangle(1, 2, 2, 2);
    EXPECT_FALSE(mask.GetMask(0, 0));
    EXPECT_EQ(mask.GetPixel(0, 0), JexColor(9, 8, 7, 254));
    EXPECT_TRUE(mask.GetMask(1, 0));
    // In a frame 2 wide, flipped local x 0 reads column 1 + 2 - 1 = 2, the opaque pixel.
    mask.SpriteEffects = SpriteEffects::FlipHorizontally;
    EXPECT_TRUE(mask.GetMask(0, 0));
}
