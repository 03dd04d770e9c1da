/*
 * Checks pixel editing on an image's held copy and the separate step that uploads it to the
 * texture. Edits show up in GetPixel at once, but the texture keeps its old content until
 * UpdateImageData is called. The tests cover new images, wrapped existing images and sprites that
 * share a sheet, and they read textures back through the headless fixture.
 */
#include <gtest/gtest.h>

#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexEditableImage.h"
#include "engine/graphics/JexImage.h"
#include "tests/engine/graphics/HeadlessGraphicsTest.h"
#include "tests/engine/graphics/SheetSprite.h"

using Jexora::JexColor;
using Jexora::JexEditableImage;
using Jexora::JexImage;

using JexEditableImageTest = HeadlessGraphicsTest;

TEST_F(JexEditableImageTest, EditsTheCopyAndUploadsOnRequest) {
    JexEditableImage editable(6, 4);
    ASSERT_NE(editable.Image->Texture(), 0u);
    EXPECT_EQ(editable.ImageRectangle(), JexMath::Rectangle(0, 0, 6, 4));
    // The filled rectangle covers x 1 to 3 and y 1 to 2, so (3, 2) is its last pixel and (4, 2)
    // lies just outside.
    editable.DrawRectangle(JexMath::Rectangle(1, 1, 3, 2), JexColor::Red, true);
    EXPECT_EQ(editable.GetPixel(3, 2), JexColor::Red);
    // A colour passed to a drawing call stays behind as the image's pen colour.
    EXPECT_EQ(editable.Image->PenColor(), JexColor::Red);
    EXPECT_EQ(TexturePixel(editable.Image->Texture(), 3, 2), JexColor::Transparent);
    editable.UpdateImageData();
    EXPECT_EQ(TexturePixel(editable.Image->Texture(), 3, 2), JexColor::Red);
    EXPECT_EQ(TexturePixel(editable.Image->Texture(), 4, 2), JexColor::Transparent);
}

TEST_F(JexEditableImageTest, ClipsAtTheImageEdges) {
    // With false as the third argument the image is a dummy without a texture, so clipping is
    // tested on pixel data alone.
    JexEditableImage editable(3, 3, false);
    EXPECT_NE(std::dynamic_pointer_cast<Jexora::JexDummyImage>(editable.Image), nullptr);
    // Writes outside the image report false and reads outside give Transparent; neither throws.
    EXPECT_FALSE(editable.SetPixel(-1, 0, JexColor::Red));
    EXPECT_FALSE(editable.SetPixel(3, 0));
    EXPECT_EQ(editable.GetPixel(-1, 0), JexColor::Transparent);
    // The ellipse reaches past the 3 x 3 picture on all sides, so the whole picture turns blue and
    // the rest is dropped.
    editable.DrawEllipse(1, 1, 5, 5, JexColor::Blue, true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(editable.GetPixel(x, y), JexColor::Blue);
}

TEST_F(JexEditableImageTest, FillsAnExistingImage) {
    std::vector<JexColor> colors(16, JexColor::White);
    // Column x = 2 becomes a black wall from top to bottom. The fill from (0, 0) covers columns 0
    // and 1 and cannot reach the white column 3.
    for (int i = 0; i < 4; ++i) colors[2 + 4 * i] = JexColor::Black;
    auto image = JexImage::FromColorData(colors, 4, 4);
    JexEditableImage editable(image);
    EXPECT_NE(image->HeldEngineColorData(), nullptr);
    editable.Fill(0, 0, JexColor::Green);
    EXPECT_EQ(editable.GetPixel(1, 3), JexColor::Green);
    EXPECT_EQ(editable.GetPixel(3, 0), JexColor::White);
    editable.FillAll(3, 3, JexColor::Red);
    EXPECT_EQ(editable.GetPixel(3, 0), JexColor::Red);
    editable.UpdateImageData();
    EXPECT_EQ(TexturePixel(image->Texture(), 0, 3), JexColor::Green);
    // Destroying the editable also frees the texture of the image it was given, so the caller's
    // pointer is left with an image without a texture.
    editable.Destroy();
    EXPECT_EQ(image->Texture(), 0u);
}

// A room's backdrop is a sprite of a packed sheet: repainting it reaches its part of the sheet and
// none of its neighbours'.
TEST_F(JexEditableImageTest, EditsASheetSpriteOnlyInItsPartOfTheSheet) {
    auto sheet = JexImage::FromColorData(std::vector<JexColor>(8 * 3, JexColor::White), 8, 3);
    // Local (0, 0) is sheet pixel (4, 1) and local (2, 1) is sheet pixel (6, 2).
    JexEditableImage editable(JexoraTest::Sprite(sheet, 4, 1, 3, 2));
    EXPECT_EQ(editable.ImageRectangle(), JexMath::Rectangle(0, 0, 3, 2));
    EXPECT_FALSE(editable.SetPixel(3, 0, JexColor::Red));
    // The loops run one pixel past each side of the sprite. Most of those pixels exist in the
    // sheet, so checking against the sheet's bounds instead of the sprite's would paint the
    // neighbours.
    for (int y = -1; y <= 2; ++y)
        for (int x = -1; x <= 3; ++x) editable.SetPixel(x, y, JexColor::Red);
    editable.UpdateImageData();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x) {
            // No lower limit on the rows is needed, because the sprite ends at the sheet's last
            // row, y = 2.
            const bool inside = x >= 4 && x < 7 && y >= 1;
            EXPECT_EQ(TexturePixel(sheet->Texture(), x, y), inside ? JexColor::Red : JexColor::White) << x << "," << y;
        }
}
