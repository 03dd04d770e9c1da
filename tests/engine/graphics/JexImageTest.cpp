/*
 * Checks where an image keeps its pixels and how those places are kept in step. A root image owns
 * a texture and may hold two copies in memory: one in platform layout with the bottom row first,
 * and one of engine colours with the top row first. A sprite is a view into a root image: it adds
 * its offsets and shares the root's texture and copies. Pixel edits change the held copies, and
 * the texture follows on upload. Dummy images have the top-down copy but no texture.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Errors.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexImage.h"
#include "tests/engine/graphics/HeadlessGraphicsTest.h"
#include "tests/engine/graphics/SheetSprite.h"

using Jexora::JexColor;
using Jexora::JexDummyImage;
using Jexora::JexImage;
using JexoraTest::Sprite;

namespace {

// Shared by all tests here. Gradient's colours encode their position, so a flipped row or a wrong
// offset shows up as a wrong colour.
class JexImageTest : public HeadlessGraphicsTest {
protected:
    /// A root image whose top-down pixel (x, y) has R = x, G = y, B = 7, A = 255.
    std::shared_ptr<JexImage> Gradient(int width, int height, bool cacheData = false) {
        JexImage::ColorData colors;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) colors.push_back(JexColor(x, y, 7, 255));
        return JexImage::FromColorData(colors, width, height, cacheData);
    }
};

}  // namespace

TEST_F(JexImageTest, RootImagesOwnPointFilteredTextures) {
    // The third argument makes the image hold a platform copy from the start, 5 x 3 = 15 entries,
    // all transparent.
    JexImage image(5, 3, true);
    EXPECT_EQ(image.ActualWidth(), 5);
    EXPECT_EQ(image.ActualHeight(), 3);
    ASSERT_NE(image.Texture(), 0u);
    Platform::TextureDesc desc = Graphics().DescribeTexture(image.Texture());
    // Point filtering keeps neighbouring pixels from blending, and clamping keeps the opposite
    // edge from showing at the border.
    EXPECT_EQ(desc.Filtering, Platform::Filter::Point);
    EXPECT_EQ(desc.Wrapping, Platform::Wrap::Clamp);
    ASSERT_NE(image.HeldEngineColorData(), nullptr);
    EXPECT_EQ(image.HeldEngineColorData()->size(), 15u);
    EXPECT_EQ(image.GetPixel(4, 2), JexColor::Transparent);

    JexImage plain(2, 2);
    EXPECT_FALSE(plain.HaveData());
    // An image made over an existing texture takes its size from that texture.
    JexImage over(image.Texture());
    EXPECT_EQ(over.Width, 5);
    EXPECT_EQ(over.Height, 3);
}

TEST_F(JexImageTest, FromColorDataStoresRowsBottomUp) {
    auto image = Gradient(4, 3, true);
    EXPECT_EQ(TexturePixel(image->Texture(), 1, 0), JexColor(1, 0, 7, 255));
    EXPECT_EQ(TexturePixel(image->Texture(), 3, 2), JexColor(3, 2, 7, 255));
    // The platform-layout copy has the bottom row first.
    EXPECT_EQ(image->HeldEngineColorData()->at(0), JexColor(0, 2, 7, 255).ToNativeColor());
    EXPECT_EQ(image->GetPixel(2, 1), JexColor(2, 1, 7, 255));

    EXPECT_THROW(JexImage::FromColorData(JexImage::ColorData{}, 0, 3), Jexora::InvalidOperation);
    // Five colours cannot fill 2 x 3 = 6 pixels; the count must match exactly.
    EXPECT_THROW(JexImage::FromColorData(JexImage::ColorData(5), 2, 3), Jexora::ArgumentError);
}

TEST_F(JexImageTest, SubImagesAddTheirOffsets) {
    auto sheet = std::make_shared<JexImage>(256, 128, true);
    // Sprite pixel (3, 5) is sheet pixel (35, 53). Counted from the bottom that is row 127 - 53 =
    // 74, so the entry is 35 + 256 * 74 = 18979.
    sheet->HeldEngineColorData()->at(18979) = JexColor::Red.ToNativeColor();
    auto sprite = Sprite(sheet, 32, 48, 16, 16);
    EXPECT_EQ(sprite->ActualWidth(), 256);
    EXPECT_EQ(sprite->Texture(), sheet->Texture());
    sprite->CacheEngineColorData();
    EXPECT_EQ(sprite->HeldEngineColorData(), sheet->HeldEngineColorData());  // one copy for the whole sheet
    EXPECT_EQ(sprite->GetPixel(3, 5), JexColor::Red);                        // entry 35 + 256 * 74

    // The last stored row is the top one, so its first entry is pixel (0, 0). The dummy stores its
    // top row first and has the same pixel at entry 0.
    sheet->HeldEngineColorData()->at(256 * 127) = JexColor::Blue.ToNativeColor();
    EXPECT_EQ(sheet->GetPixelAbsolute(0, 0), JexColor::Blue);
    auto dummy = std::make_shared<JexDummyImage>(256, 128);
    dummy->Data()->at(0) = JexColor::Green;
    EXPECT_EQ(dummy->GetPixelAbsolute(0, 0), JexColor::Green);

    EXPECT_THROW(sheet->GetPixel(256, 0), Jexora::ArgumentError);
    // The offset is added before the range check: -33 + 32 = -1 is left of the sheet.
    EXPECT_THROW(sprite->GetPixel(-33, 0), Jexora::ArgumentError);
    // GetPixel needs a held copy; it does not read the texture back by itself.
    EXPECT_THROW(JexImage(2, 2).GetPixel(0, 0), Jexora::InvalidOperation);
}

TEST_F(JexImageTest, SetPixelReachesTheTextureOnUpload) {
    auto image = Gradient(4, 4, true);
    image->SetPixel(1, 2, JexColor::Orange);
    EXPECT_EQ(image->GetPixel(1, 2), JexColor::Orange);
    // Just the held copy has changed so far; the texture still shows the gradient.
    EXPECT_EQ(TexturePixel(image->Texture(), 1, 2), JexColor(1, 2, 7, 255));
    image->UpdateImageData();
    EXPECT_EQ(TexturePixel(image->Texture(), 1, 2), JexColor::Orange);

    image->SetPenColor(JexColor::Green);
    // Without a colour argument, SetPixel uses the pen colour.
    image->SetPixel(0, 0);
    EXPECT_EQ(image->GetPixel(0, 0), JexColor::Green);

    // The upload is made from a held copy, so an image without one has nothing to send.
    EXPECT_THROW(JexImage(2, 2).UpdateImageData(), Jexora::InvalidOperation);
}

TEST_F(JexImageTest, BothCopiesStayInStep) {
    auto image = Gradient(4, 4, true);
    // This adds the top-down copy beside the platform one. From here on a write must reach both,
    // or GetData and GetPixel would disagree.
    auto data = image->CacheData();
    image->SetPixel(2, 3, JexColor::Red);
    EXPECT_EQ(image->GetData()->at(2 + 4 * 3), JexColor::Red);
    // The held copy is returned itself, not a duplicate, so callers share it with the image.
    EXPECT_EQ(image->GetData(), data);

    // A sprite writing through the sheet's copy is seen in the sheet's top-down copy too.
    auto sprite = Sprite(image, 1, 1, 2, 2);
    sprite->CacheEngineColorData();
    sprite->SetPixel(0, 0, JexColor::Blue);
    EXPECT_EQ(image->GetData()->at(1 + 4 * 1), JexColor::Blue);

    image->ClearImageData(JexColor::Yellow);
    EXPECT_EQ(image->GetData()->at(5), JexColor::Yellow);
    EXPECT_EQ(image->GetPixel(3, 3), JexColor::Yellow);
}

TEST_F(JexImageTest, GetDataReadsBackOnlyWhenNothingIsHeld) {
    auto image = Gradient(3, 2);
    // Each read-back from the texture writes one log line, so the line count shows whether one
    // took place.
    std::size_t logged = platform->LogLines().size();
    auto colors = image->GetData();
    ASSERT_EQ(colors->size(), 6u);
    EXPECT_EQ(colors->at(2 + 3 * 1), JexColor(2, 1, 7, 255));
    ASSERT_EQ(platform->LogLines().size(), logged + 1);
    EXPECT_EQ(platform->LogLines().back(), "** Get AND TRANSFORM Pixels32 on 3x2");
    // The colours that were read back go to the caller and are not kept in the image.
    EXPECT_FALSE(image->HaveData());

    auto native = image->GetEngineColorData();
    EXPECT_EQ(platform->LogLines().back(), "** GetPixels32 on 3x2");
    // Platform layout again: entry 0 is the bottom-left pixel, (0, 1) for a height of 2.
    EXPECT_EQ(native->at(0), JexColor(0, 1, 7, 255).ToNativeColor());

    auto sprite = Sprite(image, 1, 0, 1, 1);
    auto cached = sprite->CacheData();
    // Caching through a sprite stores the copy on the sheet, where other sprites of it can use it.
    EXPECT_EQ(image->Data(), cached);
    logged = platform->LogLines().size();
    EXPECT_EQ(sprite->GetData(), cached);
    // Passing true forces a new read-back despite the cached copy: another object with equal
    // content. Two forced calls account for the two extra log lines; the plain call adds none.
    EXPECT_NE(sprite->GetData(true), cached);
    EXPECT_EQ(*sprite->GetData(true), *cached);
    EXPECT_EQ(platform->LogLines().size(), logged + 2);
}

TEST_F(JexImageTest, SetDataOnASpriteKeepsTheRestOfTheSheet) {
    auto sheet = Gradient(4, 4, false);
    auto sprite = Sprite(sheet, 2, 2, 2, 2);
    // Data always covers the whole sheet, even when it is set through a sprite, so the array has
    // 16 entries, and (3, 3) is in sheet coordinates.
    auto colors = sheet->GetData(true);
    colors->at(3 + 4 * 3) = JexColor::Red;
    sprite->SetData(colors);
    EXPECT_EQ(TexturePixel(sheet->Texture(), 3, 3), JexColor::Red);
    EXPECT_EQ(TexturePixel(sheet->Texture(), 0, 0), JexColor(0, 0, 7, 255));
    EXPECT_EQ(TexturePixel(sheet->Texture(), 3, 0), JexColor(3, 0, 7, 255));
    // Four colours would fit the 2 x 2 sprite but not the 4 x 4 sheet, so they are refused.
    EXPECT_THROW(sprite->SetData(std::make_shared<JexImage::ColorData>(4)), Jexora::ArgumentError);

    // The platform-layout overload can also keep the array as the held copy; without that,
    // GetPixel below would throw.
    sheet->SetData(std::make_shared<JexImage::EngineColorData>(16, JexColor::Blue.ToNativeColor()), true);
    EXPECT_EQ(TexturePixel(sheet->Texture(), 1, 1), JexColor::Blue);
    EXPECT_EQ(sheet->GetPixel(1, 1), JexColor::Blue);
}

TEST_F(JexImageTest, MasksAreBitsOrOpaqueAlpha) {
    JexImage::ColorData colors{JexColor(1, 2, 3, 255), JexColor(1, 2, 3, 254)};
    auto image = JexImage::FromColorData(colors, 2, 1, true);
    // Without a bit mask, a pixel counts as solid at full alpha alone: 255 does, 254 does not.
    EXPECT_TRUE(image->GetMask(0, 0));
    EXPECT_FALSE(image->GetMask(1, 0));

    auto sheet = std::make_shared<JexDummyImage>(16, 4);
    auto bits = std::make_shared<Jexora::JexBitArray>(64);
    // The bits are top-down in sheet coordinates: this is (5, 2). With the offset (4, 1), the
    // sprite reaches it at local (1, 1).
    bits->Set(5 + 16 * 2, true);
    sheet->BitMask = bits;
    auto sprite = std::make_shared<JexImage>(std::static_pointer_cast<JexImage>(sheet));
    sprite->XOffset = 4;
    sprite->YOffset = 1;
    // The sprite shares the sheet's mask object and does not get a cut-out of its own.
    EXPECT_EQ(sprite->BitMask, bits);
    EXPECT_TRUE(sprite->GetMask(1, 1));
    EXPECT_FALSE(sprite->GetMask(0, 1));
}

TEST_F(JexImageTest, PngRoundTrip) {
    auto image = Gradient(5, 3);
    std::vector<std::uint8_t> png = image->EncodeToPNG();
    std::istringstream stream(std::string(png.begin(), png.end()));
    JexImage decoded(stream);
    EXPECT_EQ(decoded.Width, 5);
    EXPECT_EQ(decoded.Height, 3);
    // PNG is lossless, so all pixels must match, which also shows that the rows come back in the
    // right order.
    EXPECT_EQ(*decoded.GetData(), *image->GetData());

    // Half of a file still begins like a PNG, so the error has to come from noticing the missing
    // data.
    std::vector<std::uint8_t> garbled(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    EXPECT_THROW(JexImage(std::span<const std::uint8_t>(garbled), "Textures/Half"), Jexora::FormatError);
}

TEST_F(JexImageTest, DestroyDropsTextureAndCopies) {
    auto image = Gradient(2, 2, true);
    auto sprite = Sprite(image, 0, 0, 1, 1);
    // A sprite does not own the texture, so destroying it must leave the sheet usable.
    sprite->Destroy();
    EXPECT_NE(image->Texture(), 0u);
    image->Destroy();
    EXPECT_EQ(image->Texture(), 0u);
    EXPECT_FALSE(image->HaveData());
    // The size outlives the texture and the copies.
    EXPECT_EQ(image->Width, 2);
}

TEST_F(JexImageTest, DummyImagesHaveNoTexture) {
    JexDummyImage dummy(10, 4);
    EXPECT_EQ(dummy.ActualWidth(), 10);
    EXPECT_EQ(dummy.ActualHeight(), 4);
    EXPECT_EQ(dummy.Texture(), 0u);
    ASSERT_NE(dummy.Data(), nullptr);
    EXPECT_EQ(dummy.Data()->size(), 40u);
    dummy.SetPixel(9, 3, JexColor::Red);
    // The data is top-down, so there is no flip: (9, 3) is entry 9 + 10 * 3 = 39, the last of 40.
    EXPECT_EQ(dummy.Data()->at(39), JexColor::Red);
    EXPECT_THROW(dummy.UpdateImageData(), Jexora::InvalidOperation);

    auto colors = std::make_shared<JexImage::ColorData>(6, JexColor::Green);
    auto wrapped = JexDummyImage::FromColorDataNoTexture(colors, 3, 2);
    // The given vector is shared, not copied, so later changes to it show in the image.
    EXPECT_EQ(wrapped->Data(), colors);
    // 4 x 2 needs 8 colours, but there are 6.
    EXPECT_THROW(JexDummyImage::FromColorDataNoTexture(colors, 4, 2), Jexora::ArgumentError);
}
