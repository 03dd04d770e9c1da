/*
 * Checks how a backdrop fills the screen with a small repeated image, scrolls its source rectangle
 * with the camera in Update and draws its tiles at the camera in Draw. The fixture supplies the
 * scene, whose camera drives both, and the context that records the draw calls.
 */
#include <gtest/gtest.h>

#include "engine/graphics/JexBackdrop.h"
#include "engine/graphics/JexDummyImage.h"
#include "tests/engine/graphics/SceneTest.h"

using JexMath::Rectangle;
using Jexora::JexBackdrop;

using JexBackdropTest = SceneTest;

TEST_F(JexBackdropTest, CoversTheScreenAndScrollsWithParallax) {
    auto backdrop = std::make_shared<JexBackdrop>(std::make_shared<Jexora::JexDummyImage>(16, 16));
    EXPECT_TRUE(backdrop->DrawAbsolute);
    EXPECT_EQ(backdrop->Depth(), 0.99f);
    EXPECT_EQ(backdrop->SrcRectangle(), Rectangle(0, 0, 320, 180));
    EXPECT_EQ(backdrop->Width, 320);

    backdrop->SetScene(scene);
    scene->SetCameraX(100);
    scene->SetCameraY(40);
    backdrop->Parallax = 0.5f;
    backdrop->YOffset = 2;
    backdrop->Update(0);
    // The offset is added before the parallax factor: (40 + 2) * 0.5 = 21, while x is 100 * 0.5 =
    // 50.
    EXPECT_EQ(backdrop->SrcRectangle(), Rectangle(50, 21, 320, 180));

    // From here Update leaves the source alone; following the camera would have given x = 150.
    backdrop->IsAbsolute = true;
    scene->SetCameraX(300);
    backdrop->Update(0);
    EXPECT_EQ(backdrop->SrcRectangle(), Rectangle(50, 21, 320, 180));

    // A new image resets the scroll to the origin.
    backdrop->SetImage(std::make_shared<Jexora::JexDummyImage>(8, 8));
    EXPECT_EQ(backdrop->SrcRectangle(), Rectangle(0, 0, 320, 180));
    backdrop->SetScreenRectangle(Rectangle(5, 6, 70, 80));
    EXPECT_EQ(backdrop->X, 5);
    EXPECT_EQ(backdrop->SrcRectangle(), Rectangle(0, 0, 70, 80));
    EXPECT_EQ(backdrop->Height, 80);
}

TEST_F(JexBackdropTest, DrawsTiledAtTheCamera) {
    auto backdrop = std::make_shared<JexBackdrop>(std::make_shared<Jexora::JexDummyImage>(16, 16));
    backdrop->SetScene(scene);
    backdrop->DrawAbsolute = false;
    backdrop->X = 1.5f;
    scene->SetCameraX(30.8f);
    scene->SetCameraY(-2.2f);
    backdrop->Draw();
    // The tiled form repeats the image through the position-and-source core form.
    ASSERT_FALSE(context->Calls.empty());
    float minX = context->Calls[0].X, minY = context->Calls[0].Y;
    for (const auto& call : context->Calls) {
        EXPECT_EQ(call.Image, backdrop->Image().get());
        EXPECT_EQ(call.Depth, 0.99f);
        minX = std::min(minX, call.X);
        minY = std::min(minY, call.Y);
    }
    // Camera and position lose their fractions before being added: 30 + 1 = 31, where 30.8 + 1.5
    // would give 32. The -2.2 goes towards zero, not down to -3.
    EXPECT_EQ(minX, 31);
    EXPECT_EQ(minY, -2);
}
