/*
 * Drives a colour picker in a popup with taps, held touches, named inputs and typed text, and
 * checks the colour it shows and the one it hands over at the end. One fixture runs on the
 * headless harness, the other in a desktop window fed with SDL events; both set up a popup state,
 * put a picker in it and step before the test begins. The shown colour is read from the value
 * editors, while the chosen list grows only when the finish action runs, so a test can tell
 * editing from confirming. The saved flag that skips the explanation is shared through the save
 * state, so whoever sets it deletes it again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/save/JexSaveState.h"
#include "engine/ui/Border.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ImageTouchButton.h"
#include "engine/ui/LeftRightValueEditor.h"
#include "engine/ui/ListUIElement.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UIElementWrapper.h"
#include "tests/engine/host/DesktopScreenTest.h"
#include "tests/engine/ui/InterfaceContent.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

// Searches depth first and returns the first button with the name, or null. A button with another
// name is still searched if it is also a list or a wrapper, and a null child simply ends its
// branch.
std::shared_ptr<TouchButton> FindButton(const std::shared_ptr<UIElement>& element, const std::string& name) {
    if (!element) return nullptr;
    if (auto button = std::dynamic_pointer_cast<TouchButton>(element); button && button->Name == name) return button;
    if (auto list = std::dynamic_pointer_cast<ListUIElement>(element))
        for (const auto& child : list->Children())
            if (auto found = FindButton(child, name)) return found;
    if (auto wrapper = std::dynamic_pointer_cast<UIElementWrapper>(element)) return FindButton(wrapper->Child(), name);
    return nullptr;
}

struct PickerFixture : testing::Test {
    // The default scale is set before any element is built, and the popup state is made current
    // before the picker is shown in it. The two steps at the end run the game before a test reads
    // layouts or sends input.
    PickerFixture() {
        JexUI::SetDefaultScale(1);
        state = std::make_shared<PopupGameState>(h.Game().GetImage("PopupOutlineNinePatch"));
        state->SetElement(std::make_shared<UIElement>());
        h.Game().AddGameState("Picker", state);
        h.Game().SetGameState("Picker");
        picker = std::make_shared<ColorPicker>(100);
        picker->FinishAction = [this](JexColor c) { chosen.push_back(c); };
        picker->SetColor(JexColor(10, 20, 30, 200));
        state->ShowPopup(picker);
        h.Step(2);
    }
    // Alpha is not read from the picker. Comparisons therefore use three-argument colours on both
    // sides, and the 200 the fixture sets never shows here.
    JexColor Shown() const {
        return JexColor(static_cast<int>(picker->RedValue()->Value()), static_cast<int>(picker->GreenValue()->Value()),
                        static_cast<int>(picker->BlueValue()->Value()));
    }
    // Declared first and so destroyed last: the state and the picker are released while the
    // harness still exists.
    UIHarness h;
    std::shared_ptr<PopupGameState> state;
    std::shared_ptr<ColorPicker> picker;
    std::vector<JexColor> chosen;
};

}  // namespace

// The second argument is a character position, so position 2 of "FF80" reads "80", which is 128. A
// bad digit or a missing second one gives 0, which a caller cannot tell from a real "00".
TEST(ColorPickerHex, ByteFromHex) {
    EXPECT_EQ(ColorPicker::GetByteFromHex("FF80", 0), 255);
    EXPECT_EQ(ColorPicker::GetByteFromHex("FF80", 2), 128);
    EXPECT_EQ(ColorPicker::GetByteFromHex("FG", 0), 0);
    EXPECT_EQ(ColorPicker::GetByteFromHex("F", 0), 0);
}

TEST_F(PickerFixture, TypedColours) {
    struct Case {
        const char* typed;
        JexColor expected;
    };
    // Separated numbers are decimal and keep only their low byte, so 300 becomes 300 - 256 = 44.
    // Six characters without separators are hex even when all are digits: "123456" is 0x12, 0x34,
    // 0x56, or 18, 52, 86.
    for (Case c : {Case{"255-128-0", {255, 128, 0}}, Case{"255,128,0", {255, 128, 0}}, Case{"300-0-0", {44, 0, 0}},
                   Case{"#FF8000", {255, 128, 0}}, Case{"123456", {18, 52, 86}}, Case{"1A2B3C", {26, 43, 60}},
                   Case{"#1a2b3c", {26, 43, 60}}}) {
        // Starting each case from a known colour keeps the result of the case before from passing
        // for this one.
        picker->SetColor(JexColor(1, 2, 3, 200));
        picker->SetColor(std::string(c.typed), {});
        EXPECT_EQ(Shown(), c.expected) << c.typed;
    }
    // Five digits, letters that are not hex, a number too large for a 32-bit int and an empty
    // text: each must leave the colour as it was, with no part of it applied.
    for (const char* bad : {"12345", "hello", "99999999999-1-2", ""}) {
        picker->SetColor(JexColor(1, 2, 3, 200));
        picker->SetColor(std::string(bad), {});
        EXPECT_EQ(Shown(), JexColor(1, 2, 3)) << bad;
    }
}

TEST_F(PickerFixture, TheSquareAndHueFramesFillTheTopRow) {
    // The editors' column is taller than a square of 100: the two white frames reach down with it.
    auto top = std::dynamic_pointer_cast<ListUIElement>(picker->Children().at(0));
    ASSERT_TRUE(top);
    const UILayout row = top->ContentLayout();
    EXPECT_GT(row.Height, 110);
    for (std::size_t i : {0u, 1u}) {
        auto frame = std::dynamic_pointer_cast<Border>(top->Children().at(i));
        ASSERT_TRUE(frame) << i;
        EXPECT_FLOAT_EQ(frame->ContentLayout().Offset.Y, row.Offset.Y) << i;
        EXPECT_FLOAT_EQ(frame->ContentLayout().Height, row.Height) << i;
    }
}

TEST_F(PickerFixture, TouchesPickBrightnessSaturationAndHue) {
    // The cursors lie over the whole square and the whole bar.
    const UILayout area = picker->SVCursor()->Layout();
    // The top left corner gives brightness 0 with saturation 1, and the bottom right corner the
    // reverse.
    h.Tap(area.Offset);
    EXPECT_FLOAT_EQ(picker->Brightness(), 0);
    EXPECT_FLOAT_EQ(picker->Saturation(), 1);
    // Half a pixel inside the edge, so that the touch still lands on the square. Across 100 pixels
    // that is an error of 0.005, within the tolerance of 0.01.
    h.Tap({area.Right() - 0.5f, area.Bottom() - 0.5f});
    EXPECT_NEAR(picker->Brightness(), 1, 0.01f);
    EXPECT_NEAR(picker->Saturation(), 0, 0.01f);

    // The bar's frame reaches below the hue image; only the image picks a hue.
    auto top = std::dynamic_pointer_cast<ListUIElement>(picker->Children().at(0));
    // The path to the hue image depends on child order: second frame of the top row, then the dock
    // inside it, then the dock's first child. The frame's own layout would give a bottom edge that
    // is too low.
    auto hueFrame = std::dynamic_pointer_cast<UIElementWrapper>(top->Children().at(1));
    auto hueDock = std::dynamic_pointer_cast<ListUIElement>(hueFrame->Child());
    const UILayout bar = hueDock->Children().at(0)->ContentLayout();
    h.Tap(bar.Offset);
    // The top of the bar stops just short of 360, and hue falls to 0 towards the bottom.
    EXPECT_FLOAT_EQ(picker->Hue(), 359.9f);
    h.Tap({bar.Offset.X + 1, bar.Bottom() - 0.01f});
    EXPECT_NEAR(picker->Hue(), 0, 0.1f);
}

TEST_F(PickerFixture, HeldArrowRaisesGreenAndSelectFinishes) {
    // Green starts five below its limit, so holding the arrow for 60 steps has ample time to reach
    // 255 and shows that it neither wraps nor passes it.
    picker->SetColor(JexColor(0, 250, 0, 255));
    h.Step();
    const JexMath::Vector2 arrow = picker->GreenValue()->RightButton()->ContentLayout().Center();
    h.TouchDown(1, arrow);
    h.Step(60);
    h.TouchUp(1, arrow);
    h.Step();
    EXPECT_EQ(Shown(), JexColor(0, 255, 0));  // stops at 255

    h.Tap(Platform::Key::Enter);  // "Continue": Select
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], JexColor(0, 255, 0, 255));
    EXPECT_EQ(state->PopupCount(), 0);
}

TEST_F(PickerFixture, EnterRGBExplainsOnceThenOpensTheKeyboard) {
    // A flag left in the save state would skip the explanation that this test expects first.
    JexSaveState::DeleteKey("DontShowEnterRGBPopupAgain");
    // A press that slides off the button and lifts elsewhere does not enter anything.
    auto enter = FindButton(h.UI().RootUIElement(), "EnterRGB");
    ASSERT_TRUE(enter);
    const JexMath::Vector2 button = enter->ContentLayout().Center();
    h.Drag(button, button + JexMath::Vector2{0, 300});
    h.Step();
    EXPECT_EQ(state->PopupCount(), 1);

    h.Input().AddPressed("EnterRGB");
    h.Step(2);
    EXPECT_EQ(state->PopupCount(), 2);  // the explanation over the picker
    auto dontShow = FindButton(h.UI().RootUIElement(), "DontShowPopupAgain");
    ASSERT_TRUE(dontShow);
    // One tap does three things: it closes the explanation, saves the flag and opens the keyboard
    // with the current colour, 10-20-30, as its text.
    h.Tap(dontShow->ContentLayout().Center());
    EXPECT_EQ(state->PopupCount(), 1);
    EXPECT_TRUE(JexSaveState::GetBool("DontShowEnterRGBPopupAgain"));
    EXPECT_EQ(h.platform.Input().TextEntryText(), "10-20-30");
    h.platform.FinishTextEntry("0-0-255");
    h.Step(2);
    EXPECT_EQ(Shown(), JexColor(0, 0, 255));

    h.Input().AddPressed("EnterRGB");
    h.Step(2);
    EXPECT_EQ(state->PopupCount(), 1);  // straight to the keyboard
    // Cancelling must leave the colour from the first entry in place.
    h.platform.CancelTextEntry();
    h.Step();
    EXPECT_EQ(Shown(), JexColor(0, 0, 255));
    JexSaveState::DeleteKey("DontShowEnterRGBPopupAgain");
}

namespace {

/// The picker in the real desktop window, typed into with SDL's own key and text events.
class DesktopPickerTest : public JexoraTest::DesktopScreenTest {
protected:
    DesktopPickerTest() : DesktopScreenTest("BROLLOVIA_UI_DUMP") {}

    void SetUp() override {
        JexUI::SetDefaultScale(1);
        host = Open<Host>(1280, 720);
        // Without a window the rest of the setup is skipped and the picker stays null, so each
        // test has to check host before using anything else. TearDown still runs after this
        // return.
        if (host == nullptr) return;
        JexoraTest::LoadInterfaceContent(*host->Game);
        state = std::make_shared<PopupGameState>(host->Game->GetImage("PopupOutlineNinePatch"));
        state->SetElement(std::make_shared<UIElement>());
        host->Game->AddGameState("Picker", state);
        host->Game->SetGameState("Picker");
        picker = std::make_shared<ColorPicker>(100);
        picker->FinishAction = [this](JexColor c) { chosen.push_back(c); };
        picker->SetColor(JexColor(10, 20, 30, 255));
        state->ShowPopup(picker);
        // With the flag set, "EnterRGB" goes straight to the keyboard, which Type relies on.
        JexSaveState::SetBool("DontShowEnterRGBPopupAgain", true);
        Step(2);
    }
    void TearDown() override {
        JexSaveState::DeleteKey("DontShowEnterRGBPopupAgain");
        DesktopScreenTest::TearDown();
        JexUI::ResetDefaultScale();
    }

    // Only queues the event; the game sees it at a later Step. The key code is derived from the
    // scancode through the current keyboard layout.
    void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        SDL_PushEvent(&e);
    }
    /// Opens the keyboard, rubs out the colour it offers, types the text and ends it with the key,
    /// pressed and let go.
    void Type(const char* typed, SDL_Scancode end) {
        JexGame::InputManager->AddPressed("EnterRGB");
        Step(2);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(platform->Input().TextEntry(), Platform::TextEntryState::Open);
        // The length is read once, before the first key, because the queued keys change nothing
        // until a Step. "10-20-30" takes eight presses, and the queue's order puts the new text
        // after them.
        for (std::size_t i = platform->Input().TextEntryText().size(); i > 0; --i) {
            Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
            Key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);
        }
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::snprintf(text.text.text, sizeof text.text.text, "%s", typed);
        SDL_PushEvent(&text);
        Step();
        // Press and release fall in different steps, so the ending key is held for a while after
        // the keyboard has gone. The picker must not take that same press as its own.
        Key(SDL_KEYDOWN, end);
        Step();
        Key(SDL_KEYUP, end);
        Step(3);
    }
    JexColor Shown() const {
        return JexColor(static_cast<int>(picker->RedValue()->Value()), static_cast<int>(picker->GreenValue()->Value()),
                        static_cast<int>(picker->BlueValue()->Value()));
    }

    using Host = JexoraTest::GameHost<JexGame2D, 1280, 720>;
    Host* host = nullptr;
    std::shared_ptr<PopupGameState> state;
    std::shared_ptr<ColorPicker> picker;
    std::vector<JexColor> chosen;
};

TEST_F(DesktopPickerTest, EnterCommitsTheTypedColourAndEscapeOnlyTheTyping) {
    if (host == nullptr) return;
    // Enter also means Select in the picker, so an empty chosen list and an open popup show that
    // the key ended the typing and nothing more.
    Type("0-0-255", SDL_SCANCODE_RETURN);
    EXPECT_EQ(Shown(), JexColor(0, 0, 255));
    EXPECT_TRUE(chosen.empty());  // the picker is still open, its colour not yet chosen
    EXPECT_EQ(state->PopupCount(), 1);

    Type("9-9-9", SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(Shown(), JexColor(0, 0, 255));
    EXPECT_EQ(state->PopupCount(), 1);
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
