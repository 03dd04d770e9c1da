/*
 * Drives a game on the headless platform frame by frame and checks which touch states and gestures
 * its UI element receives. Input is queued through the harness and takes effect when a frame is
 * stepped, so the number of steps between calls sets how long a finger is down or how far apart
 * two taps are. The element keeps everything it was handed in order, and the expectations compare
 * those whole lists. Most tests share a fixture; the threshold test builds a fresh harness for
 * each case with an exact frame length.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using Jexora::Testing::EngineHarness;
using Jexora::Testing::RecordingElement;
using G = EJexGestureType;
using S = EJexTouchState;

namespace {

// The element's lists are not cleared during a test, so each later expectation repeats the
// gestures already seen. GoogleTest builds a new fixture per test, so they start empty.
struct GestureFixture : ::testing::Test {
    EngineHarness h;
    std::shared_ptr<RecordingElement> ui = std::make_shared<RecordingElement>();
    GestureFixture() {
        h.Show(ui);
        h.Step();
    }
    // Press and release fall in separate frames, and the release frame has already run on return.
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
    // The last tap was at x 110, so this one is 190 pixels off, well past the 50 allowed.
    Tap({300, 100});  // too far from the last tap
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Tap, G::DoubleTap, G::Tap}));
}

TEST_F(GestureFixture, HoldFiresOnceAndSuppressesTheTap) {
    h.TouchDown(1, {100, 100});
    h.Step(70);
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Hold}));
    // Lifting after the hold must add nothing, so the list stays the same.
    h.TouchUp(1, {100, 100});
    h.Step();
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Hold}));
}

TEST_F(GestureFixture, DragThenFlick) {
    h.TouchDown(1, {100, 100});
    h.Step();
    // One move per frame, to x 112, 124 and so on up to 160, gives one Drag of 12 pixels each. The
    // release is then 60 pixels from the press, beyond the stationary distance, and ends in a
    // Flick instead of a Tap.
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
    // A flick reports where the finger went down, not where it was lifted.
    EXPECT_EQ(flick.Position, JexMath::Vector2(100, 100));
    EXPECT_GT(flick.Delta.X, 0);
    EXPECT_TRUE(std::isfinite(flick.Delta.X));
}

TEST_F(GestureFixture, TwoFingerGestures) {
    h.TouchDown(1, {100, 100});
    h.TouchDown(2, {200, 100});
    h.Step();
    // The fingers move apart, from 100 to 120 pixels: a Pinch.
    h.TouchMove(1, {90, 100});
    h.TouchMove(2, {210, 100});
    h.Step();
    // Both fingers move 10 pixels right and the gap stays 120: a TwoFingerDrag.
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
        // The base call still records the touch after the presses are cleared, which is how the
        // test sees both states arrive without a gesture.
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
    // Both button changes are queued before any frame runs, yet the press and the release must
    // each be delivered.
    h.platform.MouseButton(0, true);
    h.platform.MouseButton(0, false);
    h.Step(3);
    EXPECT_EQ(ui->TouchStates(), (std::vector<S>{S::Pressed, S::Released}));
    EXPECT_EQ(ui->GestureTypes(), (std::vector<G>{G::Tap}));
    EXPECT_EQ(ui->Touches[0].TouchID, 0);
    EXPECT_EQ(ui->Touches[0].Position, JexMath::Vector2(300, 200));
}

TEST(Gestures, TimesAndDistancesAtTheirThresholds) {
    // Frames of 1/16 s add up exactly. A press frame is not sampled; every later frame of the finger
    // adds its time, so a finger released after n held frames has been down (n + 1) / 16 s.
    // At 200 dpi the stationary distance is 50 pixels.
    enum class Do { Down, Move, Up, Wait, Tap };
    struct Act {
        Do what;
        // A Wait needs at least 1, since one of its frames comes from the step shared by all acts.
        float x = 0;  // pixels right of the start, or frames to wait
    };
    struct Case {
        const char* name;
        std::vector<Act> acts;
        std::vector<G> expected;
    };
    // The pairs sit on either side of each limit. Wait 2 plus the release frame is 3/16 = 0.1875
    // s, still a tap; Wait 3 gives 0.25 s and none. A hold needs more than 1.0 s of held frames,
    // and the release frame does not complete one. Taps are timed from release to release: one
    // waiting frame, the press and the release make 0.1875 s. Distance limits differ at the edge:
    // a second tap 50 pixels away is separate, while a release 50 pixels away is still a tap.
    const Case cases[] = {
        {"down 0.1875 s", {{Do::Down}, {Do::Wait, 2}, {Do::Up}}, {G::Tap}},
        {"down 0.25 s", {{Do::Down}, {Do::Wait, 3}, {Do::Up}}, {}},
        {"held 1.0 s", {{Do::Down}, {Do::Wait, 16}, {Do::Up}}, {}},
        {"held 1.0625 s", {{Do::Down}, {Do::Wait, 17}, {Do::Up}}, {G::Hold}},
        {"second tap 0.1875 s after", {{Do::Tap}, {Do::Wait, 1}, {Do::Tap}}, {G::Tap, G::DoubleTap}},
        {"second tap 0.25 s after", {{Do::Tap}, {Do::Wait, 2}, {Do::Tap}}, {G::Tap, G::Tap}},
        {"second tap 49 px away", {{Do::Tap}, {Do::Tap, 49}}, {G::Tap, G::DoubleTap}},
        {"second tap 50 px away", {{Do::Tap}, {Do::Tap, 50}}, {G::Tap, G::Tap}},
        {"moved 29 px, back, held",
         {{Do::Down}, {Do::Move, 29}, {Do::Move}, {Do::Wait, 20}, {Do::Up}},
         {G::Drag, G::Drag, G::Hold}},
        {"moved 30 px, back, held",
         {{Do::Down}, {Do::Move, 30}, {Do::Move}, {Do::Wait, 20}, {Do::Up}},
         {G::Drag, G::Drag}},
        {"released 50 px away", {{Do::Down}, {Do::Move, 50}, {Do::Up, 50}}, {G::Drag, G::Tap}},
        {"released 51 px away", {{Do::Down}, {Do::Move, 51}, {Do::Up, 51}}, {G::Drag, G::Flick}},
    };
    const JexMath::Vector2 start{300, 300};
    for (const Case& c : cases) {
        // A new harness per case keeps an earlier case's last tap from pairing with the next one's
        // first.
        EngineHarness h;
        h.platform.SetStepSeconds(1.0f / 16);
        auto ui = std::make_shared<RecordingElement>();
        h.Show(ui);
        h.Step(10);
        ASSERT_FLOAT_EQ(JexGesture::MaxStationaryDistance(), 50);
        for (const Act& act : c.acts) {
            const JexMath::Vector2 at{start.X + act.x, start.Y};
            switch (act.what) {
                case Do::Down:
                    h.TouchDown(1, at);
                    break;
                case Do::Move:
                    h.TouchMove(1, at);
                    break;
                case Do::Up:
                    h.TouchUp(1, at);
                    break;
                case Do::Wait:
                    h.Step(static_cast<int>(act.x) - 1);
                    break;
                case Do::Tap:
                    h.TouchDown(1, at);
                    h.Step();
                    h.TouchUp(1, at);
                    break;
            }
            // Runs the frame that delivers the act, including a Tap's release, and the last frame
            // of a Wait.
            h.Step();
        }
        EXPECT_EQ(ui->GestureTypes(), c.expected) << c.name;
    }
}
