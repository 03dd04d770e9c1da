#include <gtest/gtest.h>

#include "HeadlessGraphicsTest.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexEditableImage.h"
#include "engine/graphics/JexImage.h"

using Jexora::JexColor;
using Jexora::JexEditableImage;
using Jexora::JexImage;

using JexEditableImageTest = HeadlessGraphicsTest;

TEST_F(JexEditableImageTest, EditsTheCopyAndUploadsOnRequest) {
    JexEditableImage editable(6, 4);
    ASSERT_NE(editable.Image->Texture(), 0u);
    EXPECT_EQ(editable.ImageRectangle(), JexMath::Rectangle(0, 0, 6, 4));
    editable.DrawRectangle(JexMath::Rectangle(1, 1, 3, 2), JexColor::Red, true);
    EXPECT_EQ(editable.GetPixel(3, 2), JexColor::Red);
    EXPECT_EQ(editable.Image->PenColor(), JexColor::Red);
    EXPECT_EQ(TexturePixel(editable.Image->Texture(), 3, 2), JexColor::Transparent);
    editable.UpdateImageData();
    EXPECT_EQ(TexturePixel(editable.Image->Texture(), 3, 2), JexColor::Red);
    EXPECT_EQ(TexturePixel(editable.Image->Texture(), 4, 2), JexColor::Transparent);
}

TEST_F(JexEditableImageTest, ClipsAtTheImageEdges) {
    JexEditableImage editable(3, 3, false);
    EXPECT_NE(std::dynamic_pointer_cast<Jexora::JexDummyImage>(editable.Image), nullptr);
    EXPECT_FALSE(editable.SetPixel(-1, 0, JexColor::Red));
    EXPECT_FALSE(editable.SetPixel(3, 0));
    EXPECT_EQ(editable.GetPixel(-1, 0), JexColor::Transparent);
    editable.DrawEllipse(1, 1, 5, 5, JexColor::Blue, true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(editable.GetPixel(x, y), JexColor::Blue);
}

TEST_F(JexEditableImageTest, FillsAnExistingImage) {
    std::vector<JexColor> colors(16, JexColor::White);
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
    editable.Destroy();
    EXPECT_EQ(image->Texture(), 0u);
}
