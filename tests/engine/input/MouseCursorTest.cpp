/*
 * Checks where a mouse cursor draws its crosshair when device and logical pixels differ, and that
 * a missing image is tolerated. The mouse position enters through the harness, is picked up in a
 * step, and a recording graphics context then captures the draw call.
 */
#include <gtest/gtest.h>

#include "engine/core/JexScene2D.h"
#include "engine/graphics/JexImageGen.h"
#include "engine/input/MouseCursor.h"
#include "tests/engine/graphics/RecordingGraphicsContext.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using namespace Jexora::Testing;

TEST(MouseCursorTest, CentresItsCrosshairOnTheMouseInLogicalPixels) {
    // A device of 2560 x 1440 at screen scale 2: the logical screen is 1280 x 720.
    Platform::HeadlessOptions options;
    options.Width = 2560;
    options.Height = 1440;
    EngineHarness h(options);
    // The height of 1440 device pixels over 720 logical ones gives the scale of 2 checked next.
    h.Game().SetScreenScale(0, 720, 0, 0, 1);
    ASSERT_FLOAT_EQ(JexGame::ScreenScale, 2);
    ASSERT_EQ(h.Game().ScreenHeight(), 720);

    h.Game().AddImage("Crosshair", JexImageGen::CreateRectangleImage(10, 6, JexColor::White, JexColor::White));
    // The crosshair takes the UI scene's context when it is made.
    auto context = std::make_shared<RecordingGraphicsContext>();
    std::shared_ptr<Jex2DGraphicsContext> uiContext = h.Game().UIScene()->GraphicsContext;
    h.Game().UIScene()->GraphicsContext = context;
    h.Game().MouseCursor = std::make_shared<MouseCursor>("Crosshair", JexColor::Red, 2);
    // The crosshair keeps the recording context, while the scene gets its own back before the
    // step. The recorder therefore holds just the call made by Draw below.
    h.Game().UIScene()->GraphicsContext = uiContext;
    h.MouseMove({320, 200});
    h.Step();
    EXPECT_EQ(h.Game().MouseCursor->ScreenPosition(), (JexMath::Vector2{320, 200}));

    h.Game().MouseCursor->Draw();
    ASSERT_EQ(context->Calls.size(), 1u);
    // The top left corner is the mouse position less half the image: 320 - 10 / 2 = 315 and 200 -
    // 6 / 2 = 197.
    EXPECT_EQ(context->Calls[0].X, 315);
    EXPECT_EQ(context->Calls[0].Y, 197);
    EXPECT_EQ(context->Calls[0].Color, JexColor::White) << "drawn untinted";
    EXPECT_EQ(context->Calls[0].Scale, 1);
    // The scale is static and outlives the harness, so it is put back for the tests that follow.
    JexGame::ScreenScale = 1;
}

TEST(MouseCursorTest, WithoutItsImageItDrawsNothingAndDoesNotFail) {
    EngineHarness h;
    h.Game().MouseCursor = std::make_shared<MouseCursor>("NoSuchImage", JexColor::Red, 2);
    h.MouseMove({320, 200});
    h.Step();
    // The position keeps following the mouse without an image; just the drawing is skipped.
    EXPECT_EQ(h.Game().MouseCursor->ScreenPosition(), (JexMath::Vector2{320, 200}));
    EXPECT_NO_THROW(h.Game().MouseCursor->Draw());
}
