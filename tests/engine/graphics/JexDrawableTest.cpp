/*
 * Checks how a drawable derives its size, its collision mask and its draw call from its image,
 * source rectangle and scale. The first three tests work on plain objects with texture-less
 * images, so they need no scene. The scene tests use a fixture that supplies a scene and a context
 * which records draw calls, and they compare the recorded values with the drawable's settings.
 * Steps inside a test build on each other: each expectation depends on the scale, image and
 * rectangle left by the lines before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/JexDummyImage.h"
#include "engine/graphics/JexMask.h"
#include "tests/engine/graphics/SceneTest.h"

using JexMath::Rectangle;
using Jexora::JexColor;
using Jexora::JexDrawable;
using Jexora::JexDummyImage;

namespace {

// A dummy image has a size and pixel data but no texture, which is enough for size and draw-call
// checks.
std::shared_ptr<Jexora::JexImage> Picture(int width, int height) {
    return std::make_shared<JexDummyImage>(width, height);
}

}  // namespace

TEST(JexDrawableTest, SizeFollowsImageSourceAndScale) {
    JexDrawable none;
    EXPECT_EQ(none.Width, 0);
    EXPECT_EQ(none.SrcRectangle(), Rectangle());
    // Without an image the scale is stored but the size stays 0; an image set later is multiplied
    // by it.
    none.SetScale(3);
    EXPECT_EQ(none.Width, 0);
    EXPECT_EQ(none.Scale(), 3);

    JexDrawable drawable;
    drawable.SetScale(2);
    drawable.SetImage(Picture(10, 20));
    EXPECT_EQ(drawable.Width, 20);
    EXPECT_EQ(drawable.Height, 40);
    drawable.SetSrcRectangle(Rectangle(0, 0, 5, 5));
    EXPECT_EQ(drawable.Width, 10);
    EXPECT_EQ(drawable.Height, 10);
    // An image of the same size keeps the source rectangle, yet the size is taken from the whole
    // image: 10 x 2 = 20, not 5 x 2 = 10.
    drawable.SetImage(Picture(10, 20));
    EXPECT_EQ(drawable.SrcRectangle(), Rectangle(0, 0, 5, 5));
    EXPECT_EQ(drawable.Width, 20);
    EXPECT_EQ(drawable.Height, 40);
    // A different image size makes the old rectangle meaningless, so it resets to the whole image
    // and the width becomes 8 x 2 = 16.
    drawable.SetImage(Picture(8, 8));
    EXPECT_EQ(drawable.SrcRectangle(), Rectangle(0, 0, 8, 8));
    EXPECT_EQ(drawable.Width, 16);

    // The size stays at 16 until something recomputes it. Clearing the source rectangle does so,
    // from the new image: 3 x 2 = 6.
    drawable.SetImageWithoutResizing(Picture(3, 3));
    EXPECT_EQ(drawable.Width, 16);
    drawable.ClearSrcRectangle();
    EXPECT_EQ(drawable.SrcRectangle(), Rectangle(0, 0, 3, 3));
    EXPECT_EQ(drawable.Width, 6);

    drawable.SetImage(nullptr);
    EXPECT_EQ(drawable.Width, 0);
    EXPECT_EQ(drawable.Height, 0);
    EXPECT_EQ(drawable.SrcRectangle(), Rectangle());
}

TEST(JexDrawableTest, ScaleChangesKeepTheSizeFinite) {
    JexDrawable drawable(Picture(10, 20));
    drawable.SetScale(2);
    // The scale replaces the previous one and does not compound: 10 x 3 = 30, not 10 x 2 x 3 = 60.
    drawable.SetScale(3);
    EXPECT_EQ(drawable.Width, 30);
    EXPECT_EQ(drawable.Height, 60);
    // Through 0 the ratio is undefined; the size comes back from the source rectangle.
    drawable.SetScale(0);
    EXPECT_EQ(drawable.Width, 0);
    drawable.SetScale(2);
    EXPECT_EQ(drawable.Width, 20);
    EXPECT_EQ(drawable.Height, 40);
}

TEST(JexDrawableTest, GeneratedMasksAreFramed) {
    auto sheet = std::make_shared<JexDummyImage>(16, 8);
    // This is sheet pixel (7, 3). With the sprite placed at (4, 2) it is local pixel (3, 1), the
    // sprite's bottom-right corner.
    sheet->Data()->at(7 + 16 * 3) = JexColor::White;
    auto sprite = std::make_shared<Jexora::JexImage>(std::static_pointer_cast<Jexora::JexImage>(sheet));
    sprite->XOffset = 4;
    sprite->YOffset = 2;
    sprite->Width = 4;
    sprite->Height = 2;
    JexDrawable drawable(sprite);
    drawable.GenerateCollisionMaskFromImage();
    ASSERT_NE(drawable.Mask, nullptr);
    EXPECT_EQ(drawable.Mask->MaskRectangle, Rectangle(4, 2, 4, 2));
    // With both flips, (0, 0) of the 4 x 2 mask reads local (3, 1), the white pixel. (1, 0) reads
    // local (2, 1), which was never set.
    drawable.Mask->SpriteEffects = JexMath::SpriteEffects::FlipHorizontally | JexMath::SpriteEffects::FlipVertically;
    EXPECT_TRUE(drawable.Mask->GetMask(0, 0));
    EXPECT_FALSE(drawable.Mask->GetMask(1, 0));
}

using JexDrawableSceneTest = SceneTest;

TEST_F(JexDrawableSceneTest, DrawsAtTruncatedPositions) {
    struct Case {
        float x;
        bool absolute;
        float expected;
    };
    // Fractions on both the camera and the drawable show that each is truncated before they are
    // added: 10.9 and 100.7 give 10 + 100 = 110, while truncating the sum 111.6 would give 111.
    scene->SetCameraX(100.7f);
    scene->SetCameraY(-3.5f);
    // -0.5 is expected at 0, so truncation goes towards zero; rounding down would give -1.
    const Case cases[] = {{10.9f, false, 10}, {-0.5f, false, 0}, {10.9f, true, 110}};
    for (const Case& c : cases) {
        auto drawable = std::make_shared<JexDrawable>(Picture(4, 4));
        drawable->SetScene(scene);
        drawable->X = c.x;
        drawable->Y = 2.9f;
        drawable->DrawAbsolute = c.absolute;
        // The context is shared by all three cases, so earlier calls must go before the count is
        // checked.
        context->Calls.clear();
        drawable->Draw();
        ASSERT_EQ(context->Calls.size(), 1u);
        EXPECT_EQ(context->Calls[0].X, c.expected);
        // In the absolute case the camera's -3.5 becomes -3 and 2.9 becomes 2, which gives -1.
        EXPECT_EQ(context->Calls[0].Y, c.absolute ? -1 : 2);
    }
}

TEST_F(JexDrawableSceneTest, DrawPassesEverythingOrNothing) {
    auto drawable = std::make_shared<JexDrawable>(Picture(8, 6));
    drawable->SetScene(scene);
    EXPECT_EQ(drawable->GraphicsContext(), context);
    drawable->SetSrcRectangle(Rectangle(1, 2, 3, 4));
    drawable->SetScale(2);
    drawable->Color = JexColor::Red;
    drawable->SpriteEffects = JexMath::SpriteEffects::FlipVertically;
    drawable->SetDepth(0.3f);
    drawable->Draw();
    ASSERT_EQ(context->Calls.size(), 1u);
    const auto& call = context->Calls[0];
    EXPECT_EQ(call.Image, drawable->Image().get());
    EXPECT_EQ(call.Source, Rectangle(1, 2, 3, 4));
    EXPECT_EQ(call.Scale, 2);
    EXPECT_EQ(call.Color, JexColor::Red);
    EXPECT_EQ(call.Effects, JexMath::SpriteEffects::FlipVertically);
    EXPECT_EQ(call.Depth, 0.3f);

    // A hidden drawable and one whose image name finds nothing are both skipped quietly, so the
    // count stays at the one call made above.
    drawable->Visible = false;
    drawable->Draw();
    auto unnamed = std::make_shared<JexDrawable>(std::string("NoSuchImage"));
    unnamed->SetScene(scene);
    unnamed->Draw();
    EXPECT_EQ(context->Calls.size(), 1u);

    // A missing scene is an error, unlike a missing image: there is no context to draw to.
    JexDrawable unplaced(Picture(2, 2));
    EXPECT_THROW(unplaced.Draw(), Jexora::InvalidOperation);
}
