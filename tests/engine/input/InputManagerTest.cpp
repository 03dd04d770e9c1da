/*
 * Drives an input manager frame by frame through a headless harness and checks what it reports for
 * named inputs. Presses reach it either directly by name or as key and pad events on the harness
 * platform, which mappings and axes then turn into the same names. Step opens a new frame, so a
 * name is fed after it, while a platform event is raised before it and shows up in the frame it
 * opens. Press and release edges last one frame, which is why the queries follow each step
 * closely.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/input/ButtonMapping.h"
#include "engine/input/GamePadAxis.h"
#include "engine/input/InputAxis.h"
#include "engine/input/KeyMapping.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using Jexora::Testing::EngineHarness;

namespace {

// The four answers for one name in one frame. The defaulted equality lets a whole sequence of
// frames be compared in a single expectation.
struct Edges {
    bool Down, Pressed, Released, Clicked;
    friend bool operator==(const Edges&, const Edges&) = default;
};

// Puts all four questions in the same frame. WasClicked is asked without a sender here, so the
// answer depends on no listener having seen the press begin.
Edges Ask(JexInputManager& input, const std::string& name) {
    return {input.IsDown(name), input.WasPressed(name), input.WasReleased(name), input.WasClicked(name)};
}

}  // namespace

TEST(InputManager, VirtualPressesHaveOneFrameEdges) {
    EngineHarness h;
    JexInputManager& input = h.Input();
    // Pressed in frames 1 to 3, then let go.
    std::vector<Edges> seen;
    for (int frame = 0; frame < 5; ++frame) {
        h.Step();
        // A virtual press holds for the frame it is added in and has to be added again to stay
        // down. Frame 3 adds nothing, so that frame reports the release and the click, and frame 4
        // reports nothing at all.
        if (frame < 3) input.AddPressed("Item");
        seen.push_back(Ask(input, "Item"));
    }
    std::vector<Edges> expected = {{true, true, false, false},
                                   {true, false, false, false},
                                   {true, false, false, false},
                                   {false, false, true, true},
                                   {false, false, false, false}};
    EXPECT_EQ(seen, expected);
}

TEST(InputManager, ClearPressedDiscardsEdgesUntilTheNextFrame) {
    EngineHarness h;
    JexInputManager& input = h.Input();
    h.Step();
    input.AddPressed("Item");
    input.ClearPressed();
    // Clearing drops the press edge but leaves the input down, so code that asks later in this
    // frame sees a held input and not a new press.
    EXPECT_EQ(Ask(input, "Item"), (Edges{true, false, false, false}));
    EXPECT_FALSE(input.GetInitialInput(true, true));
    h.Step();
    // The press that began in the cleared frame still ends with a release edge.
    EXPECT_EQ(Ask(input, "Item"), (Edges{false, false, true, true}));
}

// A click for a sender needs two sightings: it asks in the frame where the press begins and again
// in the frame of the release. Asking without a sender needs just the release.
TEST(InputManager, ClickSendersOnlySeeThePressesTheySawBegin) {
    EngineHarness h;
    JexInputManager& input = h.Input();
    JexInputManager::ClickSender early = JexInputManager::NewClickSender();
    JexInputManager::ClickSender late = JexInputManager::NewClickSender();
    EXPECT_NE(early, late);
    std::vector<bool> earlyClicks, lateClicks, anyClicks;
    for (int frame = 0; frame < 4; ++frame) {
        h.Step();
        if (frame < 2) input.AddPressed("Item");
        earlyClicks.push_back(input.WasClicked("Item", early));
        // The late sender skips frame 0, where the press begins. It is asked in frames 1 to 3,
        // hence three answers, and the release in frame 2 is no click for it.
        if (frame >= 1) lateClicks.push_back(input.WasClicked("Item", late));
        anyClicks.push_back(input.WasClicked("Item"));
    }
    EXPECT_EQ(earlyClicks, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(lateClicks, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(anyClicks, (std::vector<bool>{false, false, true, false}));
}

TEST(InputManager, AClickOrForgettingUsesUpTheListenersRequest) {
    EngineHarness h;
    JexInputManager& input = h.Input();
    const JexInputManager::ClickSender listener = JexInputManager::NewClickSender();
    // A press it sees and its click; then a press that begins in a frame it does not ask.
    std::vector<bool> clicks;
    for (int frame = 0; frame < 6; ++frame) {
        h.Step();
        if (frame == 0 || frame == 3) input.AddPressed("Item");
        // The answers come from frames 0, 1, 2, 4 and 5. Frame 1 releases the first press and
        // gives the one click; frame 4 releases the press begun in frame 3, which the listener
        // missed, and the request used up in frame 1 must not serve for it.
        if (frame != 3) clicks.push_back(input.WasClicked("Item", listener));
    }
    EXPECT_EQ(clicks, (std::vector<bool>{false, true, false, false, false}));

    // A listener that forgets its request gets no click from the press it saw begin.
    h.Step();
    input.AddPressed("Item");
    EXPECT_FALSE(input.WasClicked("Item", listener));
    input.ForgetClickRequest(listener);
    h.Step();
    EXPECT_FALSE(input.WasClicked("Item", listener));
    // Forgetting concerns that listener alone; the release still counts as a click for a question
    // without a sender.
    EXPECT_TRUE(input.WasClicked("Item"));

    // A listener that is not asked for some frames (its state paused or covered) forgets too:
    // it sees a press begin, misses its end and the start of the next, and sees that one end.
    h.Step();
    input.AddPressed("Item");
    EXPECT_FALSE(input.WasClicked("Item", listener));
    // Frame 0 releases the press the listener saw, frame 1 begins another and frame 2 releases
    // that one. If the old request survived the gap, the question after the loop would wrongly
    // pair it with the second release.
    for (int frame = 0; frame < 3; ++frame) {
        h.Step();
        if (frame == 1) input.AddPressed("Item");
    }
    EXPECT_FALSE(input.WasClicked("Item", listener));
}

TEST(InputManager, KeyMappingWithModifier) {
    EngineHarness h;
    JexInputManager& input = h.Input();
    auto mapping = std::make_shared<KeyMapping>(std::initializer_list<JexInputKey>{JexInputKey::Enter});
    mapping->Modifier = JexInputKey::LeftShift;
    input.AddMapping("Submit", mapping);
    // The text lists the mapped key but not the modifier, even though one is set.
    EXPECT_EQ(mapping->ToString(), "Key Mapping: Enter;");

    h.platform.KeyDown(Platform::Key::Enter);
    h.Step();
    EXPECT_FALSE(input.IsDown("Submit"));
    // The order of the two keys does not matter for IsDown: adding Shift while Enter is already
    // held makes the mapping active.
    h.platform.KeyDown(Platform::Key::LeftShift);
    h.Step();
    EXPECT_TRUE(input.IsDown("Submit"));
    // Shift is still held in this frame, which is what lets the release of Enter be reported.
    h.platform.KeyUp(Platform::Key::Enter);
    h.Step();
    EXPECT_TRUE(input.WasReleased("Submit"));

    // Shift let go first: the release of Enter is not seen.
    h.platform.KeyDown(Platform::Key::Enter);
    h.Step();
    h.platform.KeyUp(Platform::Key::LeftShift);
    h.Step();
    h.platform.KeyUp(Platform::Key::Enter);
    h.Step();
    EXPECT_FALSE(input.WasReleased("Submit"));

    // Digit keys have no platform key and never fire.
    input.AddMapping("One", std::make_shared<KeyMapping>(std::initializer_list<JexInputKey>{JexInputKey::D1}));
    h.platform.KeyDown(Platform::Key::Digit1);
    h.Step();
    EXPECT_FALSE(input.IsDown("One"));
}

// The mapping keeps its repeat timing between questions, so the test asks once in each frame it
// measures. A frame lasts 1/60 s.
TEST(InputManager, RepeatFiresAfterTheInitialDelayThenAtTheRepeatRate) {
    EngineHarness h;  // 60 frames a second
    JexInputManager& input = h.Input();
    auto mapping = std::make_shared<KeyMapping>(std::initializer_list<JexInputKey>{JexInputKey::Down});
    mapping->SetDoRepeat(true);
    input.AddMapping("Next", mapping);
    h.platform.KeyDown(Platform::Key::Down);
    std::vector<int> pressFrames;
    for (int frame = 1; frame <= 60; ++frame) {
        h.Step();
        if (input.WasPressed("Next")) pressFrames.push_back(frame);
    }
    // The first check finds the key held and starts repeating at the short rate, as the mapping
    // had never seen it up; once released and held again it waits the initial delay.
    ASSERT_FALSE(pressFrames.empty());
    EXPECT_EQ(pressFrames.front(), 1);
    h.platform.KeyUp(Platform::Key::Down);
    h.Step();
    // The answer is dropped on purpose. The question lets the mapping see the key up, and without
    // it the next hold would again start at the short rate.
    input.WasPressed("Next");
    h.platform.KeyDown(Platform::Key::Down);
    pressFrames.clear();
    for (int frame = 1; frame <= 60; ++frame) {
        h.Step();
        if (input.WasPressed("Next")) pressFrames.push_back(frame);
    }
    // Press edge in frame 1, the first repeat once more than 0.5 s has gathered over frames 2 on
    // (31 or 32, as the sixtieths round), then one whenever the carried time exceeds 0.1 s.
    ASSERT_GE(pressFrames.size(), 4u);
    EXPECT_EQ(pressFrames[0], 1);
    EXPECT_NEAR(pressFrames[1], 31.5, 0.5);
    // The tolerance admits gaps of 6 or 7 frames. Six frames are 0.1 s, which does not exceed the
    // limit unless some time was carried over; seven do.
    for (std::size_t i = 2; i < pressFrames.size(); ++i) EXPECT_NEAR(pressFrames[i] - pressFrames[i - 1], 6.5, 0.5);
}

TEST(InputManager, PadSticksBecomeButtonsWithoutDeadZone) {
    EngineHarness h;
    JexInputManager& input = h.Input();
    int pad = h.platform.PlugPad("Test Pad");
    input.AddMapping("Right",
                     std::make_shared<ButtonMapping>(std::initializer_list<Buttons>{Buttons::LeftThumbstickRight}));
    input.AddMapping("Left",
                     std::make_shared<ButtonMapping>(std::initializer_list<Buttons>{Buttons::LeftThumbstickLeft}));
    // A deflection of 0.4 already counts as a full button press to the left.
    h.platform.PadAxisMoved(pad, Platform::PadAxis::StickX, -0.4f);
    h.Step();
    EXPECT_TRUE(input.WasPressed("Left"));
    // The stick jumps from left to right within one frame. The new side is down, yet neither a
    // press edge for it nor a release edge for the old side is reported.
    h.platform.PadAxisMoved(pad, Platform::PadAxis::StickX, 0.6f);
    h.Step();
    EXPECT_TRUE(input.IsDown("Right"));
    EXPECT_FALSE(input.WasPressed("Right"));
    EXPECT_FALSE(input.WasReleased("Left"));

    auto axis = std::make_shared<GamePadAxis>(EGamePad::Left, EGamePadAxis::LeftRight, true);
    // Replacing works for a name that had no axis before. The new axis reads the pad state of the
    // current frame, so no further step is needed.
    input.ReplaceAxis("Move", axis);
    EXPECT_FLOAT_EQ(input.GetAxis("Move"), 0.6f);
    h.platform.PadAxisMoved(pad, Platform::PadAxis::StickX, 0);
    // With the stick back at 0, the value of -1 comes from the directional pad, so the axis covers
    // both controls.
    h.platform.PadAxisMoved(pad, Platform::PadAxis::DPadX, -1);
    h.Step();
    EXPECT_FLOAT_EQ(input.GetAxis("Move"), -1);

    h.platform.PadButton(pad, Platform::Pad::A, true);
    input.AddMapping("Jump", std::make_shared<ButtonMapping>(std::initializer_list<Buttons>{Buttons::A}));
    h.Step();
    EXPECT_TRUE(input.WasPressed("Jump"));
    EXPECT_EQ(GamePadManager::ButtonName(Buttons::RightStick), "Button Unknown");
    // Button A is never released by an event; losing the pad is enough to end the press.
    h.platform.UnplugPad(pad);
    h.Step();
    EXPECT_FALSE(input.IsDown("Jump"));
}

TEST(InputManager, AxesAndMappingLists) {
    EngineHarness h;
    JexInputManager& input = h.Input();
    // This axis is built from two input names, the first counting as -1 and the second as 1. Both
    // down give 0, the same value an unknown axis name gives.
    input.AddAxis("Walk", std::make_shared<InputAxis>("Left", "Right"));
    h.Step();
    input.AddPressed("Right");
    EXPECT_EQ(input.GetAxis("Walk"), 1);
    input.AddPressed("Left");
    EXPECT_EQ(input.GetAxis("Walk"), 0);
    EXPECT_EQ(input.GetAxis("Nothing"), 0);

    // An alias to a name without mappings creates nothing, so it has to be added again once the
    // target exists.
    input.AddMappingAlias("ArcadeQuit", "Quit");
    EXPECT_FALSE(input.MappingExists("ArcadeQuit"));
    auto later = std::make_shared<KeyMapping>(std::initializer_list<JexInputKey>{JexInputKey::Q});
    input.AddMapping("Quit", std::make_shared<KeyMapping>(std::initializer_list<JexInputKey>{JexInputKey::Escape}));
    input.AddMappingAlias("ArcadeQuit", "Quit");
    // Added after the alias on purpose: pressing Q fires the alias too, so the alias follows later
    // additions to its target and is no snapshot.
    input.AddMapping("Quit", later);
    h.platform.KeyDown(Platform::Key::Q);
    h.Step();
    EXPECT_TRUE(input.WasPressed("ArcadeQuit"));

    EXPECT_THROW(input.SwapMappings("Quit", "Missing"), LookupError);
    // Q is still held, so this shows that the failed swap left the existing mappings in place.
    EXPECT_TRUE(input.IsDown("Quit"));
}

// The development flag decides whether keyboard defaults are present. Each block scopes its own
// harness, so the first is destroyed before the second is built.
TEST(InputManager, DefaultMappingsFollowTheDevice) {
    {
        Platform::HeadlessOptions desktop;
        desktop.DevelopmentEnvironment = true;
        EngineHarness h(desktop);
        h.Input().AddDefaultMappings();
        h.platform.KeyDown(Platform::Key::Enter);
        h.Step();
        EXPECT_TRUE(h.Input().WasPressed("MenuSelect"));
        // One key serves several names by default: Enter fires both of these in the same frame.
        EXPECT_TRUE(h.Input().WasPressed("Interrupt"));
        h.platform.KeyDown(Platform::Key::Right);
        h.Step();
        EXPECT_EQ(h.Input().GetAxis("MoveLeftRight"), 1);
    }
    {
        Platform::HeadlessOptions phone;
        phone.DevelopmentEnvironment = false;
        EngineHarness h(phone);
        h.Input().AddDefaultMappings();
        // Without the development flag the keyboard gets no such defaults, so Enter does nothing
        // and the pad's A button selects instead.
        EXPECT_FALSE(h.Input().MappingExists("Left"));
        h.platform.KeyDown(Platform::Key::Enter);
        h.Step();
        EXPECT_FALSE(h.Input().WasPressed("MenuSelect"));
        int pad = h.platform.PlugPad("Pad");
        h.platform.PadButton(pad, Platform::Pad::A, true);
        h.Step();
        EXPECT_TRUE(h.Input().WasPressed("MenuSelect"));
        // The answer was fixed at the first question, before the pad came.
        EXPECT_FALSE(h.Input().UseControllerAsPrimaryInput());
    }
}
