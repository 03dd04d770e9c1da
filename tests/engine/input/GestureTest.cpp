#include <gtest/gtest.h>

#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using Jexora::Testing::EngineHarness;
using Jexora::Testing::RecordingElement;
using G = EJexGestureType;
using S = EJexTouchState;

namespace {

struct GestureFixture : ::testing::Test {
    EngineHarness h;
    std::shared_ptr<RecordingElement> ui = std::make_shared<RecordingElement>();
    GestureFixture() {
        h.Show(ui);
        h.Step();
    }
    void Tap(JexMath::Vector2 at) {
        h.TouchDown(1, at);
        h.Step();
        h.TouchUp(1, at);
        h.Step();
    }
};

}  // namespace

TEST_F(GestureFixture, TapsAndDoubleTaps) {
    EXPECT_FLOAT_EQ(JexGesture::MaxStationaryDistance(), 50);  // 200 dpi
    Tap({100, 100});
    EXPECT_EQ(ui->TouchStates(), (std::vector<S>{S::Pressed, S::Released}));
    ASSERT_EQ(ui->GestureTypes(), (std::vector<G>{G::Tap}));
    EXPECT_EQ(ui->Gestures[0].Position, JexMath::Vector2(100, 100));
    h.Step(5);
    Tap({110, 100});
    h.Step(5);
    Tap({300, 100});  // too far from the last tap
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Tap, G::DoubleTap, G::Tap}));
}

TEST_F(GestureFixture, HoldFiresOnceAndSuppressesTheTap) {
    h.TouchDown(1, {100, 100});
    h.Step(70);
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Hold}));
    h.TouchUp(1, {100, 100});
    h.Step();
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Hold}));
}

TEST_F(GestureFixture, DragThenFlick) {
    h.TouchDown(1, {100, 100});
    h.Step();
    for (int i = 1; i <= 5; ++i) {
        h.TouchMove(1, {100.0f + 12 * i, 100});
        h.Step();
    }
    h.TouchUp(1, {160, 100});
    h.Step();
    std::vector<G> expected(5, G::Drag);
    expected.push_back(G::Flick);
    ASSERT_EQ(ui->GestureTypes(), expected);
    EXPECT_EQ(ui->Gestures[0].Delta, JexMath::Vector2(12, 0));
    const JexGesture& flick = ui->Gestures.back();
    EXPECT_EQ(flick.Position, JexMath::Vector2(100, 100));
    EXPECT_GT(flick.Delta.X, 0);
    EXPECT_TRUE(std::isfinite(flick.Delta.X));
}

TEST_F(GestureFixture, TwoFingerGestures) {
    h.TouchDown(1, {100, 100});
    h.TouchDown(2, {200, 100});
    h.Step();
    h.TouchMove(1, {90, 100});
    h.TouchMove(2, {210, 100});
    h.Step();
    h.TouchMove(1, {100, 100});
    h.TouchMove(2, {220, 100});
    h.Step();
    h.TouchMove(2, {230, 100});  // one finger still: no gesture
    h.Step();
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Pinch, G::TwoFingerDrag}));
    EXPECT_EQ(ui->Gestures[0].TouchID, 1);
    EXPECT_EQ(ui->Gestures[0].TouchID2, 2);
    h.TouchUp(1, {100, 100});
    h.TouchUp(2, {230, 100});
    h.Step();
    // The one-finger statuses were dropped while two fingers were down: no tap on lifting.
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Pinch, G::TwoFingerDrag}));
}

TEST(Gestures, AFrameWhosePressesWereClearedLosesItsTapButNotItsTouches) {
    // An element that acts on the raw release and discards the frame's presses, as a closing
    // popup does: the tap recognised from the same release must not act a second time.
    struct Closing : RecordingElement {
        bool HandleTouch(const JexTouch& touch) override {
            if (touch.TouchState == EJexTouchState::Released) JexGame::InputManager->ClearPressed();
            return RecordingElement::HandleTouch(touch);
        }
    };
    EngineHarness h;
    auto ui = std::make_shared<Closing>();
    h.Show(ui);
    h.TouchDown(1, {100, 100});
    h.Step();
    h.TouchUp(1, {100, 100});
    h.Step();
    EXPECT_EQ(ui->TouchStates(), (std::vector<S>{S::Pressed, S::Released}));
    EXPECT_TRUE(ui->Gestures.empty());
}

TEST_F(GestureFixture, AMouseClickInsideOneFrameIsATouchAndATap) {
    h.MouseMove({300, 200});
    h.platform.MouseButton(0, true);
    h.platform.MouseButton(0, false);
    h.Step(3);
    EXPECT_EQ(ui->TouchStates(), (std::vector<S>{S::Pressed, S::Released}));
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Tap}));
    EXPECT_EQ(ui->Touches[0].TouchID, 0);
    EXPECT_EQ(ui->Touches[0].Position, JexMath::Vector2(300, 200));
}
