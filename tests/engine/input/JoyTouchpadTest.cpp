/*
 * Puts an on-screen touch pad into a running harness and checks how fingers become axis values
 * between -1 and 1. Touch events are queued on the harness and take effect at the next step, after
 * which the axes and the centre are read. Flicks are handed to the pad directly and press named
 * inputs without a step.
 */
#include <gtest/gtest.h>

#include "engine/input/JoyTouchpad.h"
#include "engine/input/JoyTouchpadAxis.h"
#include "engine/ui/ImageElement.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

// The members are initialised before the constructor body runs, although they are declared below
// it. The step lets the shown pad take part in a frame before a test sends touches.
struct PadFixture : testing::Test {
    PadFixture() {
        h.Show(pad);
        h.Step();
    }
    EngineHarness h;
    std::shared_ptr<JoyTouchpad> pad = std::make_shared<JoyTouchpad>();
};

}  // namespace

TEST_F(PadFixture, FollowsTheFingerAndRecentresWhenItTurns) {
    h.TouchDown(1, {100, 100});
    h.Step();
    EXPECT_TRUE(pad->HaveTouch());
    struct Case {
        float x;
        float axis;
        float centre;
    };
    // The axis is the offset from the centre divided by 50: 125 gives 25 / 50 = 0.5. At 135 the
    // finger has turned back, so the axis still uses the old centre (35 / 50 = 0.7) and then the
    // centre moves to the turning point 140. From there 130 gives -10 / 50 = -0.2.
    for (Case c : {Case{125, 0.5f, 100}, Case{140, 0.8f, 100}, Case{135, 0.7f, 140}, Case{130, -0.2f, 140}}) {
        h.TouchMove(1, {c.x, 100});
        h.Step();
        EXPECT_NEAR(pad->XAxis, c.axis, 1e-5f) << c.x;
        EXPECT_EQ(pad->YAxis, 0);
        EXPECT_EQ(pad->PadCenter().X, c.centre) << c.x;
    }
    h.TouchMove(1, {131, 40});  // up by 60 with under 2 pixels of sideways offset from the centre
    h.Step();
    // Up is positive, and 60 / 50 is limited to 1.
    EXPECT_EQ(pad->YAxis, 1);

    auto axis = std::make_shared<JoyTouchpadAxis>(pad, EJoyToucpadAxisType::Vertical, true);
    // Built with true, the axis gives the pad's vertical value with its sign turned.
    EXPECT_EQ(axis->GetValue(h.Input()), -1);
    h.Input().AddAxis("PadUpDown", axis);
    EXPECT_EQ(h.Input().GetAxis("PadUpDown"), -1);

    h.TouchUp(1, {131, 40});
    h.Step();
    EXPECT_FALSE(pad->HaveTouch());
    EXPECT_EQ(pad->XAxis, 0);
    EXPECT_EQ(pad->YAxis, 0);
}

TEST_F(PadFixture, AQuickNewPressKeepsTheCentre) {
    auto image = std::make_shared<ImageElement>();
    pad->PadImage = image;
    h.TouchDown(1, {100, 100});
    h.Step();
    EXPECT_EQ(image->Alpha(), 0.5f);
    h.TouchUp(1, {100, 100});
    h.Step();
    EXPECT_EQ(image->Alpha(), 0.25f);
    h.TouchDown(2, {300, 300});  // 1/60 s after the release
    h.Step();
    EXPECT_EQ(pad->PadCenter(), (JexMath::Vector2{100, 100}));
    h.TouchUp(2, {300, 300});
    // 13 frames are about 0.217 s, long enough for the next press to set a new centre.
    h.Step(13);  // over 0.2 s
    h.TouchDown(3, {300, 300});
    h.Step();
    EXPECT_EQ(pad->PadCenter(), (JexMath::Vector2{300, 300}));
}

TEST_F(PadFixture, ASecondFingerLeavesTheAxesToTheFirst) {
    h.TouchDown(1, {100, 100});
    h.Step();
    h.TouchMove(1, {150, 100});
    h.Step();
    h.TouchDown(2, {400, 400});
    h.TouchMove(2, {500, 400});
    h.Step();
    // The first finger's 50 pixels give 1; the second finger's 100 pixels neither change that nor
    // move the centre.
    EXPECT_EQ(pad->XAxis, 1);
    EXPECT_EQ(pad->PadCenter(), (JexMath::Vector2{100, 100}));
}

TEST_F(PadFixture, VerticalFlicksPressTheirInputs) {
    pad->SwipeUpAction = "Jump";
    JexGesture flick;
    flick.GestureType = EJexGestureType::Flick;
    // Screen Y grows downwards, so a negative Y is a flick up. The later sideways flick is
    // refused, as its larger part is horizontal.
    flick.Delta = {10, -400};
    EXPECT_TRUE(pad->HandleGesture(flick));
    EXPECT_TRUE(h.Input().IsDown("Jump"));
    flick.Delta = {400, -10};
    EXPECT_FALSE(pad->HandleGesture(flick));
    flick.Delta = {0, 400};
    EXPECT_FALSE(pad->HandleGesture(flick));  // no down action set
}
