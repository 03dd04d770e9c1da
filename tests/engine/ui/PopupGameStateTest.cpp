/*
 * Runs a popup state inside a harness game and checks how popups stack over an element, pass the
 * input focus back when they close, and react to keys, touch, mouse and pad. Most tests follow one
 * pattern: show a popup, step a frame so that it is laid out and live, send a press, then step on
 * and look at counters and PopupCount. Much of the checking is about one press having one effect,
 * so the extra frames after a press are there to expose a second one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/graphics/JexImage.h"
#include "engine/ui/ContextMenu.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/DialogInputStack.h"
#include "engine/ui/Dock.h"
#include "engine/ui/GameMenu.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/InputDialog.h"
#include "engine/ui/ListUIElement.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/TextBlock.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;
using Platform::Key;

namespace {

/// A popup state running as the current state of a harness game.
struct PopupFixture {
    // The element is set before the state becomes current, and the closing step runs one frame
    // with it, so a test starts from a state that is already showing its element.
    explicit PopupFixture(std::shared_ptr<UIElement> element = std::make_shared<UIElement>()) {
        State = std::make_shared<PopupGameState>(h.Game().GetImage("PopupOutlineNinePatch"));
        State->SetElement(std::move(element));
        h.Game().AddGameState("Popups", State);
        h.Game().SetGameState("Popups");
        h.Step();
    }
    // The position comes from the button's layout, so step a frame after showing the dialog before
    // asking for it.
    JexMath::Vector2 ButtonCenter(const std::shared_ptr<InputDialog>& dialog, std::size_t i) {
        return dialog->InputStack()->Button(i)->ContentLayout().Center();
    }
    // Counts the children of the root: the state's element plus one for each open popup, so three
    // popups give 4 and none gives 1.
    std::size_t DockSize() {
        return std::dynamic_pointer_cast<ListUIElement>(h.UI().RootUIElement())->Children().size();
    }

    UIHarness h;
    std::shared_ptr<PopupGameState> State;
};

}  // namespace

TEST(PopupGameState, DefaultsAndPaddingsFromTheNinePatchWidth) {
    UIHarness h;
    JexUI::SetDefaultScale(1);
    // An odd and an even width give the same padding of 9, and the vertical padding is 9 too
    // although the image is 15 high.
    for (int width : {9, 8}) {
        auto state = std::make_shared<PopupGameState>(std::make_shared<JexImage>(width, 15));
        EXPECT_EQ(state->PopupCount(), 0);
        EXPECT_FLOAT_EQ(state->PopupHorizontalPadding, 9);
        EXPECT_FLOAT_EQ(state->PopupVerticalPadding, 9);
        EXPECT_EQ(state->PopupTextColor, JexColor::White);
        EXPECT_EQ(state->PopupBackgroundColor, JexColor(0, 0, 0, 191));
    }
    EXPECT_THROW(PopupGameState(std::shared_ptr<JexImage>()), ArgumentError);
}

TEST(PopupGameState, PopupsStackAndCloseLastInFirstOut) {
    auto element = std::make_shared<UIElement>();
    PopupFixture f(element);
    EXPECT_EQ(f.h.UI().ActiveInputUIElement, element);
    auto first = f.State->ShowContinuePopup("one");
    f.State->ShowContinuePopup("two");
    auto third = f.State->ShowBackPopup("three");
    EXPECT_EQ(f.State->PopupCount(), 3);
    EXPECT_EQ(f.DockSize(), 4u);
    EXPECT_EQ(f.h.UI().ActiveInputUIElement, third);

    // Two closes remove the third and second popups, so the focus must be back on the first and
    // not on the element beneath.
    f.State->ClosePopup();
    f.State->ClosePopup();
    EXPECT_EQ(f.h.UI().ActiveInputUIElement, first);
    f.State->ClosePopup();
    EXPECT_EQ(f.h.UI().ActiveInputUIElement, element);
    EXPECT_EQ(f.DockSize(), 1u);
    f.State->ClosePopup();  // none open: nothing happens
    EXPECT_EQ(f.h.UI().ActiveInputUIElement, element);
}

// The state is started by hand, without becoming the game's current state. With no element set it
// replaces the root but has nothing to make active, and Stop must still bring back the earlier
// root and leave the earlier active element in place.
TEST(PopupGameState, StartWithoutElementLeavesTheActiveStackAlone) {
    UIHarness h;
    auto before = std::make_shared<UIElement>();
    h.Show(before);
    auto state = std::make_shared<PopupGameState>(h.Game().GetImage("PopupOutlineNinePatch"));
    state->Start();
    EXPECT_NE(h.UI().RootUIElement(), before);
    EXPECT_NO_THROW(state->Stop());
    EXPECT_EQ(h.UI().RootUIElement(), before);
    EXPECT_EQ(h.UI().ActiveInputUIElement, before);
}

TEST(PopupGameState, ContinuePopupWorkedByKeysTouchMouseAndPad) {
    PopupFixture f;
    int pad = f.h.platform.PlugPad("Test Pad");
    f.h.Step();
    // Each press receives the open dialog, because a button's position is known only once that
    // dialog has been laid out.
    const std::vector<std::function<void(const std::shared_ptr<InputDialog>&)>> presses = {
        [&](auto&) { f.h.Tap(Key::Enter); },
        [&](auto& dialog) { f.h.Tap(f.ButtonCenter(dialog, 0)); },
        [&](auto& dialog) { f.h.Click(f.ButtonCenter(dialog, 0)); },
        [&](auto&) { f.h.Tap(pad, Platform::Pad::B); },
    };
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(i);
        int continued = 0;
        // Starts as true so that the check below also fails if the action never runs.
        bool clickSeenInAction = true;
        auto dialog = f.State->ShowContinuePopup("Go on?", [&] {
            ++continued;
            EXPECT_EQ(f.State->PopupCount(), 0);  // the popup closed before the action
            // When the action runs, the press that triggered it must already be used up. Otherwise
            // an action that opens another popup or returns to a menu would have the same press
            // act there as well.
            clickSeenInAction = f.h.Input().WasClicked("ContinueOrBack") || f.h.Input().WasPressed("MenuSelect");
        });
        f.h.Step();
        presses[i](dialog);
        f.h.Step(3);
        // Exactly one call, even after three more frames.
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(clickSeenInAction);
        EXPECT_EQ(f.State->PopupCount(), 0);
    }
}

TEST(PopupGameState, AKeyHeldWhileThePopupOpensDoesNotCloseIt) {
    PopupFixture f;
    // Enter goes down before the popup exists, so its release afterwards is only half a press and
    // must not count. The full tap that follows does close the popup.
    f.h.platform.KeyDown(Key::Enter);
    f.h.Step();
    f.State->ShowContinuePopup("Held");
    f.h.Step();
    f.h.platform.KeyUp(Key::Enter);
    f.h.Step();
    EXPECT_EQ(f.State->PopupCount(), 1);
    f.h.Tap(Key::Enter);
    EXPECT_EQ(f.State->PopupCount(), 0);
}

TEST(PopupGameState, ThePressThatClosesAPopupNeverReachesTheMenuBelow) {
    // Below the popups: a menu, and around it a surface that acts on a tap, as a play area does.
    int selected = 0, tapped = 0;
    auto menu = GameMenu::Create({std::make_shared<GameMenuItem>("Play", [&] { ++selected; })}, nullptr);
    auto surface = std::make_shared<UIElement>();
    // Stretched over the whole area, the surface lies under the tap at (20, 20), well away from
    // the context popup.
    surface->HorizontalAlignment = EHorizontalAlignment::Stretch;
    surface->VerticalAlignment = EVerticalAlignment::Stretch;
    surface->ClickAction = [&](UIElement&) { ++tapped; };
    auto below = std::make_shared<Dock>();
    below->Children().push_back(surface);
    below->Children().push_back(menu);
    PopupFixture f(below);
    int pad = f.h.platform.PlugPad("Test Pad");
    f.h.Step();

    // One way to open a popup, paired with the input that closes it.
    struct Case {
        const char* name;
        std::function<void()> show, press;
    };
    auto continuePopup = [&] { f.State->ShowContinuePopup("Over the menu"); };
    // A tap outside a context popup closes it while the touch is routed, before the frame's
    // gestures: the tap itself must not reach the surface that the popup no longer covers.
    auto contextPopup = [&] {
        auto small = std::make_shared<UIElement>();
        // A 40 by 40 element shown at (600, 400) leaves (20, 20) outside the popup.
        small->Width = small->Height = 40;
        f.State->ShowContextUI(small, {600, 400});
    };
    const Case cases[] = {
        {"key", continuePopup, [&] { f.h.Tap(Key::Enter); }},
        {"pad", continuePopup, [&] { f.h.Tap(pad, Platform::Pad::A); }},
        {"tap outside", contextPopup,
         [&] {
             f.h.Tap(JexMath::Vector2{20, 20});
         }},
    };
    for (const Case& c : cases) {
        c.show();
        f.h.Step();
        c.press();
        // A press that leaked through might act a frame late, so the counters are read only after
        // three more frames.
        f.h.Step(3);
        EXPECT_EQ(f.State->PopupCount(), 0) << c.name;
        EXPECT_EQ(selected, 0) << c.name;
        EXPECT_EQ(tapped, 0) << c.name;
    }
    // Proves that the menu and the surface do respond; without this the zeros above would also
    // hold for elements that ignore input.
    f.h.Tap(Key::Enter);  // fresh presses reach what lies below
    EXPECT_EQ(selected, 1);
    f.h.Tap(JexMath::Vector2{20, 20});
    EXPECT_EQ(tapped, 1);
}

// Yes may confirm only when a press starts on it, stays on it and ends on it with the window
// focused. Each case breaks one of these conditions and runs by touch and by mouse, and the popup
// must stay open each time.
TEST(PopupGameState, APressThatLeavesYesSlidesOntoItOrLosesTheFocusNeverConfirms) {
    PopupFixture f;
    int confirmed = 0;
    std::shared_ptr<InputDialog> dialog;
    // Reads dialog when called, so the same helpers serve each newly shown popup.
    auto yes = [&] { return f.ButtonCenter(dialog, 0); };
    auto off = [&] { return yes() + JexMath::Vector2{0, 150}; };  // the dark background below
    auto press = [&](bool mouse, JexMath::Vector2 p) {
        // A mouse button event carries no position, so the pointer is moved first; a touch brings
        // its own.
        if (mouse) {
            f.h.MouseMove(p);
            f.h.platform.MouseButton(0, true);
        } else {
            f.h.TouchDown(1, p);
        }
    };
    auto move = [&](bool mouse, JexMath::Vector2 p) { mouse ? f.h.MouseMove(p) : f.h.TouchMove(1, p); };
    auto lift = [&](bool mouse, JexMath::Vector2 p) {
        if (mouse) {
            f.h.MouseMove(p);
            f.h.platform.MouseButton(0, false);
        } else {
            f.h.TouchUp(1, p);
        }
    };
    struct Case {
        const char* name;
        std::function<void(bool mouse)> run;
    };
    const Case cases[] = {
        {"slid off and lifted outside",
         [&](bool mouse) {
             // A frame passes between press, slide and lift so that the dialog sees each of them
             // separately.
             press(mouse, yes());
             f.h.Step();
             move(mouse, off());
             f.h.Step();
             lift(mouse, off());
         }},
        {"slid off, back and lifted on it",
         [&](bool mouse) {
             press(mouse, yes());
             f.h.Step();
             move(mouse, off());
             f.h.Step();
             // Coming back does not revive the press: once it has left the button, lifting on it
             // does nothing.
             move(mouse, yes());
             f.h.Step();
             lift(mouse, yes());
         }},
        {"pressed outside, slid onto it within the frame",
         [&](bool mouse) {
             // No frame lies between the press and the move. By the time the frame runs the
             // pointer is on Yes, so looking at its latest position alone would wrongly take this
             // for a press on the button.
             press(mouse, off());
             move(mouse, yes());
             f.h.Step();
             lift(mouse, yes());
         }},
        {"held on it while the window loses the focus",
         [&](bool mouse) {
             // The press is held for two frames before the focus goes, and the lift arrives only
             // after the focus is back.
             press(mouse, yes());
             f.h.Step(2);
             f.h.platform.LoseFocus();
             f.h.Step(2);
             f.h.platform.GainFocus();
             lift(mouse, yes());
         }},
    };
    // Two devices and four cases make eight runs. The counter is never reset, so a single
    // confirmation fails the rest as well.
    for (bool mouse : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mouse ? " by mouse" : " by touch"));
            dialog = f.State->ShowConfirmationPopup("Start over?", [&] { ++confirmed; });
            f.h.Step(2);
            c.run(mouse);
            f.h.Step(3);
            EXPECT_EQ(confirmed, 0);
            EXPECT_EQ(f.State->PopupCount(), 1);
            // The popup is expected to be open still, so it is closed by hand; left open, it would
            // stay beneath the next run's popup and spoil the count of 1.
            f.State->ClosePopup();
            f.h.Step();
        }
    }
    // The key that fires Yes, held while the focus goes.
    dialog = f.State->ShowConfirmationPopup("Start over?", [&] { ++confirmed; });
    f.h.Step(2);
    // No release is sent for this key. Neither holding it for two frames nor losing the focus may
    // count as one.
    f.h.platform.KeyDown(Key::Enter);
    f.h.Step(2);
    f.h.platform.LoseFocus();
    f.h.Step(3);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(f.State->PopupCount(), 1);
    f.h.platform.GainFocus();
    f.h.Tap(yes());  // a whole press on Yes still confirms
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(f.State->PopupCount(), 0);
}

TEST(PopupGameState, ConfirmationOpensAnotherPopupFromItsOwnHandler) {
    PopupFixture f;
    std::shared_ptr<InputDialog> next;
    // The handler runs while its own dialog is closing and opens a new popup at that moment, so
    // the state must cope with its stack changing from inside the call.
    auto confirm = f.State->ShowConfirmationPopup("Sure?", [&] { next = f.State->ShowContinuePopup("Done"); });
    ASSERT_EQ(confirm->InputStack()->Inputs().size(), 2u);
    EXPECT_EQ(confirm->InputStack()->Inputs()[0].Text, "Yes");
    EXPECT_EQ(confirm->InputStack()->Inputs()[1].Text, "No");
    // With the test's own reference dropped, the weak pointer expires only if nothing else,
    // neither the state nor the handler, still holds the closed dialog.
    std::weak_ptr<InputDialog> watched = confirm;
    confirm.reset();
    f.h.Step();
    f.h.Tap(Key::Enter);
    EXPECT_TRUE(watched.expired());
    ASSERT_TRUE(next);
    EXPECT_EQ(f.State->PopupCount(), 1);
    EXPECT_EQ(f.h.UI().ActiveInputUIElement, next);
    f.h.Step(2);
    EXPECT_EQ(f.State->PopupCount(), 1);  // the same press did not close the new popup

    auto no = f.State->ShowConfirmationPopup("Again?", [] { FAIL() << "No must not confirm"; });
    f.h.Step();
    // Escape answers No. It closes this dialog alone, so the count falls from 2 to 1 with the
    // popup named Done still open.
    f.h.Tap(Key::Escape);
    EXPECT_EQ(f.State->PopupCount(), 1);
}

TEST(PopupGameState, ShownDialogsTakeTheStatesLooksButKeepTheirOwnCloseAction) {
    PopupFixture f;
    auto other = std::make_shared<JexImage>(4, 4);
    auto own = std::make_shared<InputDialog>(other, std::make_shared<UIElement>(),
                                             std::vector<DialogInput>{DialogInput("Continue", "Ok")});
    // A padding and an image unlike the state's, so that the values read after ShowPopup show they
    // were overwritten.
    own->SetContentsHorizontalPadding(1);
    own->SetPressedNinePatch(other);
    int ownClosed = 0;
    own->SetCloseAction([&] { ++ownClosed; });
    f.State->ShowPopup(own);
    EXPECT_FLOAT_EQ(own->ContentsHorizontalPadding(), f.State->PopupHorizontalPadding);
    EXPECT_EQ(own->PressedNinePatch(), f.State->PressedNinePatch);
    f.h.Step();
    f.h.Tap(Key::Enter);
    // ShowPopup leaves an existing close action in place, so Enter calls that action and the state
    // does not close the popup itself.
    EXPECT_EQ(ownClosed, 1);
    EXPECT_EQ(f.State->PopupCount(), 1);  // its owner closes it
    f.State->ClosePopup();
}

TEST(PopupGameState, FileErrorPopupReadsLeadEmptyLineAndMessage) {
    PopupFixture f;
    int completed = 0;
    auto dialog = f.State->ShowFileErrorPopup(std::runtime_error("disk gone"), [&] {
        EXPECT_EQ(f.State->PopupCount(), 0);
        ++completed;
    });
    auto text = std::dynamic_pointer_cast<TextBlock>(dialog->Contents());
    ASSERT_TRUE(text);
    // The message is compared whole: lead, empty line, then the exception's text indented by two
    // spaces.
    EXPECT_EQ(text->Text(), "An error occured while trying to access the file system:\n\n  disk gone");
    EXPECT_EQ(text->TextColor, f.State->PopupTextColor);
    f.h.Step();
    f.h.Tap(Key::Enter);
    EXPECT_EQ(completed, 1);
}

TEST(PopupGameState, ContextMenuClosesByItsExitActionAndByAReleaseOutside) {
    PopupFixture f;
    int chosen = 0;
    // Builds a fresh menu for each popup, so no case depends on what closing did to an earlier
    // menu.
    auto makeMenu = [&] { return ContextMenu::Create({std::make_shared<ContextMenuItem>("Cut", [&] { ++chosen; })}); };
    f.State->ShowContextUI(makeMenu(), {100, 100});
    f.h.Step();
    f.h.Tap(Key::Escape);
    EXPECT_EQ(f.State->PopupCount(), 0);

    f.State->ShowContextUIWithOutline(makeMenu(), {100, 100});
    f.h.Step();
    // Far from the menu at (100, 100), so this is a tap outside: it closes the popup and must not
    // choose the entry.
    f.h.Tap(JexMath::Vector2(1000, 600));
    EXPECT_EQ(f.State->PopupCount(), 0);
    EXPECT_EQ(chosen, 0);

    f.State->ShowContextUI(makeMenu(), {100, 100});
    f.h.Step();
    f.h.Tap(Key::Enter);  // choosing the entry exits the menu, closing its popup
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(f.State->PopupCount(), 0);
}

TEST(PopupGameState, SecondaryElementIsReplacedAndPopupsNeedIt) {
    PopupFixture f;
    // With this flag on, popups go to the secondary element, and showing one before that element
    // is set throws.
    f.State->ShowPopupsInSecondaryUI = true;
    EXPECT_THROW(f.State->ShowContinuePopup("nowhere"), InvalidOperation);
    auto a = std::make_shared<UIElement>();
    auto b = std::make_shared<UIElement>();
    f.State->SetSecondaryElement(a);
    f.State->SetSecondaryElement(b);
    EXPECT_EQ(f.State->SecondaryElement(), b);
}
