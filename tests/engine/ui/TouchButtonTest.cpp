#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexFixedWidthFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/ui/Dock.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextConsole.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UIGameState.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

/// A screen-filling dock with one 100 x 100 button at the top left.
struct ButtonFixture : ::testing::Test {
    explicit ButtonFixture(const Platform::HeadlessOptions& options = {}) : h(options) {
        button->Width = 100;
        button->Height = 100;
        button->ReleaseAction = [this] { ++releases; };
        screen->Children().push_back(button);
        h.Show(screen);
        h.Step();
    }
    EngineHarness h;
    std::shared_ptr<Dock> screen = std::make_shared<Dock>();
    std::shared_ptr<TextTouchButton> button = std::make_shared<TextTouchButton>("Go");
    int releases = 0;
};

}  // namespace

TEST_F(ButtonFixture, OneTapOnAButtonActsOnce) {
    int clicks = 0, pressedFrames = 0;
    auto frame = [&] {
        h.Step();
        if (h.Input().WasClicked("Go")) ++clicks;
        if (h.Input().IsDown("Go")) ++pressedFrames;
    };
    h.TouchDown(1, {50, 50});
    frame();
    frame();
    h.TouchUp(1, {50, 50});
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pressedFrames, 2);
    EXPECT_EQ(releases, 1);

    // The same by mouse, pressed and released inside one frame.
    h.MouseMove({50, 50});
    h.platform.MouseButton(0, true);
    h.platform.MouseButton(0, false);
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(ButtonFixture, SlidingOffLosesTheButton) {
    // A listener that saw the press begin, and the queries without a listener: none of them may
    // take the lost press for a release or a click, in any later frame.
    const JexInputManager::ClickSender listener = JexInputManager::NewClickSender();
    int ends = 0;
    auto frame = [&] {
        h.Step();
        JexInputManager& input = h.Input();
        ends += input.WasReleased("Go") + input.WasClicked("Go") + input.WasClicked("Go", listener);
    };
    h.TouchDown(1, {50, 50});
    frame();
    EXPECT_TRUE(h.Input().IsDown("Go"));
    h.TouchMove(1, {150, 50});
    frame();
    EXPECT_FALSE(h.Input().IsDown("Go"));
    h.TouchMove(1, {50, 50});
    frame();
    h.TouchUp(1, {50, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(h.Input().IsDown("Go"));

    // A touch that begins outside never presses it.
    h.TouchDown(2, {150, 50});
    h.Step();
    h.TouchMove(2, {50, 50});
    h.Step();
    EXPECT_FALSE(h.Input().IsDown("Go"));
}

TEST_F(ButtonFixture, APressLostWhileTheButtonWasAwayStaysLost) {
    // The button leaves the screen under a held finger (its screen closes) and comes back under
    // it: the press it had was lost with it and must not come back, nor click when lifted.
    const JexInputManager::ClickSender listener = JexInputManager::NewClickSender();
    int ends = 0, presses = 0;
    auto frame = [&] {
        h.Step();
        JexInputManager& input = h.Input();
        presses += input.WasPressed("Go");
        ends += input.WasReleased("Go") + input.WasClicked("Go") + input.WasClicked("Go", listener);
    };
    h.TouchDown(1, {50, 50});
    frame();
    ASSERT_EQ(presses, 1);
    screen->Children().clear();
    frame();
    frame();
    screen->Children().push_back(button);
    frame();
    frame();
    EXPECT_FALSE(h.Input().IsDown("Go"));
    h.TouchUp(1, {50, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(releases, 0);
}

namespace {

struct RepeatFixture : ButtonFixture {
    static Platform::HeadlessOptions Sixteenths() {
        Platform::HeadlessOptions options;
        options.StepSeconds = 0.0625f;
        return options;
    }
    RepeatFixture() : ButtonFixture(Sixteenths()) {}
};

}  // namespace

TEST_F(RepeatFixture, HeldButtonRepeats) {
    button->DoRepeat = true;
    h.Step();  // an update without a touch puts the repeat into its initial phase
    int clicks = 0;
    button->ClickSound = "";
    std::vector<bool> namePressed;
    h.TouchDown(1, {50, 50});
    for (int frame = 1; frame <= 12; ++frame) {
        h.Step();
        namePressed.push_back(h.Input().IsDown("Go"));
        if (h.Input().WasClicked("Go")) ++clicks;
    }
    // Pressed in frames 1 to 8; frame 9 fires the first repeat instead. Then each frame adds
    // 0.0625 s to the carried time and repeats whenever it exceeds 0.1 s: frames 10 and 12.
    std::vector<bool> expected = {true, true, true, true, true, true, true, true, false, false, true, false};
    EXPECT_EQ(namePressed, expected);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonFixture, TwoPointersOnOneButtonMakeOnePress) {
    int clicks = 0;
    auto frame = [&] {
        h.Step();
        if (h.Input().WasClicked("Go")) ++clicks;
    };
    // Two fingers down one after the other, lifted in the same frame.
    h.TouchDown(1, {30, 50});
    frame();
    h.TouchDown(2, {70, 50});
    frame();
    h.TouchUp(1, {30, 50});
    h.TouchUp(2, {70, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);

    // With the left mouse button held, a right click is part of the same press; the press ends
    // when the last button is let go.
    h.MouseMove({50, 50});
    h.platform.MouseButton(0, true);
    frame();
    h.platform.MouseButton(1, true);
    frame();
    h.platform.MouseButton(1, false);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(h.Input().IsDown("Go"));
    h.platform.MouseButton(0, false);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks, 2);

    // One finger lifts in the frame another goes down on the button: the first press ends with
    // its click, and the second is a press of its own with its own click.
    h.TouchDown(1, {30, 50});
    frame();
    h.TouchUp(1, {30, 50});
    h.TouchDown(2, {70, 50});
    frame();
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(clicks, 3);
    h.Step();
    EXPECT_TRUE(h.Input().WasPressed("Go"));
    h.TouchUp(2, {70, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(releases, 4);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ButtonFixture, TheMouseLetGoWhileAFingerWasDownClicksAgainAfterwards) {
    int clicks = 0;
    auto frame = [&] {
        h.Step();
        if (h.Input().WasClicked("Go")) ++clicks;
    };
    h.MouseMove({50, 50});
    h.platform.MouseButton(0, true);
    frame();
    h.TouchDown(1, {150, 150});
    frame();
    h.platform.MouseButton(0, false);
    frame();
    h.TouchUp(1, {150, 150});
    frame();
    h.platform.MouseButton(0, true);
    frame();
    h.platform.MouseButton(0, false);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, OnlyTheFingersThatBeganOnTheButtonEndItsPress) {
    const JexInputManager::ClickSender listener = JexInputManager::NewClickSender();
    int clicks = 0;
    auto frame = [&] {
        h.Step();
        clicks += h.Input().WasClicked("Go") + h.Input().WasClicked("Go", listener);
    };
    // Finger 1 holds the button; finger 2 begins outside, slides on and lifts there.
    h.TouchDown(1, {30, 50});
    frame();
    h.TouchDown(2, {150, 50});
    frame();
    h.TouchMove(2, {70, 50});
    frame();
    h.TouchUp(2, {70, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(h.Input().IsDown("Go"));

    // Finger 3 joins on the button; finger 1 slides off and comes back: it lost the button, and
    // its lift ends nothing while finger 3 still holds it.
    h.TouchDown(3, {70, 50});
    frame();
    h.TouchMove(1, {150, 50});
    frame();
    h.TouchMove(1, {30, 50});
    frame();
    h.TouchUp(1, {30, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(h.Input().IsDown("Go"));

    // The finger that began on it and never left ends the press, once.
    h.TouchUp(3, {70, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(h.Input().IsDown("Go"));
}

TEST_F(ButtonFixture, AToggleFlipsOncePerPress) {
    button->IsToggleButton = true;
    h.TouchDown(1, {50, 50});
    h.Step();
    h.TouchUp(1, {50, 50});
    h.Step(2);
    EXPECT_TRUE(button->Pressed);
    h.TouchDown(1, {50, 50});
    h.Step();
    h.TouchUp(1, {50, 50});
    h.Step(2);
    EXPECT_FALSE(button->Pressed);  // the second touch switches it off

    // Two fingers on it, lifted together: one press, one flip.
    h.TouchDown(1, {30, 50});
    h.TouchDown(2, {70, 50});
    h.Step();
    h.TouchUp(1, {30, 50});
    h.TouchUp(2, {70, 50});
    h.Step(2);
    EXPECT_TRUE(button->Pressed);
    EXPECT_EQ(releases, 3);
}

TEST(TouchButtons, ToggleGroups) {
    EngineHarness h;
    auto a = std::make_shared<TouchButton>("A");
    auto b = std::make_shared<TouchButton>("B");
    for (auto& button : {a, b}) {
        button->IsToggleButton = true;
        button->SetToggleGroup("Tools");
    }
    TouchButton::SetToggledInGroup("Tools", "B");
    EXPECT_EQ(TouchButton::GetToggledInGroup("Tools"), b);
    TouchButton::SetToggledInGroup("Tools", "Missing");
    EXPECT_EQ(TouchButton::GetToggledInGroup("Tools"), b);

    // Releasing the pressed one again keeps it pressed but still releases and clicks.
    int releases = 0;
    b->ReleaseAction = [&] { ++releases; };
    b->HandleTouch(JexTouch({0, 0}, EJexTouchState::Pressed, 1));
    b->HandleTouch(JexTouch({0, 0}, EJexTouchState::Released, 1));
    EXPECT_TRUE(b->Pressed);
    EXPECT_EQ(releases, 1);
    a->HandleTouch(JexTouch({0, 0}, EJexTouchState::Pressed, 1));
    a->HandleTouch(JexTouch({0, 0}, EJexTouchState::Released, 1));
    EXPECT_EQ(TouchButton::GetToggledInGroup("Tools"), a);
    EXPECT_FALSE(b->Pressed);
    EXPECT_THROW(TouchButton::GetToggleGroup("Never"), LookupError);
    b.reset();  // the group does not keep its buttons alive
    EXPECT_EQ(TouchButton::GetToggleGroup("Tools").size(), 1u);
}

TEST(UIGameStates, StartAndStopRestoreTheScreen) {
    EngineHarness h;
    JexUI& ui = h.UI();
    auto before = std::make_shared<UIElement>();
    h.Show(before);
    auto element = std::make_shared<UIElement>();
    auto state = std::make_shared<UIGameState>(element);
    EXPECT_TRUE(state->UpdateWhenPaused);
    EXPECT_FALSE(state->DrawScene);
    state->Start();
    EXPECT_EQ(ui.RootUIElement(), element);
    EXPECT_EQ(ui.ActiveInputUIElement, element);
    state->Stop();
    EXPECT_EQ(ui.RootUIElement(), before);
    EXPECT_EQ(ui.ActiveInputUIElement, before);

    auto empty = std::make_shared<UIGameState>();
    ui.Draw();
    empty->Start();
    EXPECT_TRUE(ui.NeedLayoutUpdate());
    empty->Stop();
    EXPECT_EQ(ui.RootUIElement(), before);
    EXPECT_THROW(ui.PopActiveInputElement(), InvalidOperation);  // nothing was pushed or popped
}

TEST(TextLeaves, WrappingAndConsoles) {
    EngineHarness h;
    auto font = std::make_shared<JexFixedWidthFont>(std::make_shared<JexImage>(256, 16));
    auto block = std::make_shared<TextBlock>();
    block->SetFont(font);
    block->SetFontScale(1);
    float charWidth = 0, charHeight = 0;
    font->MeasureString("A", 1, charWidth, charHeight);
    ASSERT_GT(charWidth, 0);
    block->SetWrappedText("ABC DEF", charWidth * 4);
    EXPECT_EQ(block->Text(), "ABC\nDEF");
    block->SetWrappedText("ABCDEFG", charWidth * 3);
    EXPECT_EQ(block->Text(), "ABC\nDEF\nG");
    block->SetWrappedText("AB\n CD", charWidth * 10);
    EXPECT_EQ(block->Text(), "AB\n CD");

    TextConsole console;
    for (int i = 0; i < 7; ++i) console.AddLine(std::to_string(i));
    ASSERT_EQ(console.Children().size(), 5u);
    EXPECT_EQ(std::dynamic_pointer_cast<TextBlock>(console.Children().front())->Text(), "2");
    console.SetNumLines(2);
    EXPECT_EQ(std::dynamic_pointer_cast<TextBlock>(console.Children().front())->Text(), "5");
    console.SetNumLines(0);
    console.AddLine("never");
    EXPECT_TRUE(console.Children().empty());
}

TEST_F(ButtonFixture, EachPressRunsItsPressActionOnce) {
    int pressActions = 0, clicks = 0;
    button->PressAction = [&] { ++pressActions; };
    auto frame = [&] {
        h.Step();
        clicks += h.Input().WasClicked("Go");
    };
    // Cleared under a held finger: the press is over, and a new one begins afresh.
    h.TouchDown(1, {50, 50});
    frame();
    button->ClearPressed();
    frame();
    h.TouchUp(1, {50, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 0);
    h.TouchDown(1, {50, 50});
    frame();
    h.TouchUp(1, {50, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(pressActions, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 1);

    // One finger slides off in the frame another goes down on the button.
    h.TouchDown(1, {30, 50});
    frame();
    h.TouchMove(1, {150, 50});
    h.TouchDown(2, {70, 50});
    frame();
    h.TouchUp(1, {150, 50});
    h.TouchUp(2, {70, 50});
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(pressActions, 4);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(releases, 2);
}
