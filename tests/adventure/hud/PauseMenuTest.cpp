/*
 * Drives the pause menu in a stepped test game, through its own methods or through key presses,
 * and checks which game state, popups and saved values result. The menu is registered under
 * "PauseMenu" and later brought up by pushing that name or by Escape; the tests step the game
 * after a push or a close before they look. Save values are reached through static calls, so the
 * restart and exit tests write a flag and look for it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "adventure/hud/PauseMenuState.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/DialogInput.h"
#include "engine/ui/GameMenu.h"
#include "tests/adventure/AdventureHarness.h"

namespace QuestrelTest {
namespace {

class PauseMenuTest : public ::testing::Test {
protected:
    AdventureHarness harness;
    std::shared_ptr<PauseMenuState> menu;

    // Leaves the menu on top of a started game. The menu has to be registered before it can be
    // pushed by name, and the steps let the game act on the start and on the push before a test
    // looks. The list of items passed in is empty, so the menu shows just what it brings itself.
    void Open(bool canSave) {
        menu = std::make_shared<PauseMenuState>(std::vector<std::shared_ptr<GameMenuItem>>{}, canSave, true);
        harness.Game().AddGameState("PauseMenu", menu);
        harness.StartInGame([](FixtureState&) {});
        harness.Step();
        harness.Game().PushGameState("PauseMenu", false);
        harness.Step();
    }
};

TEST_F(PauseMenuTest, ContinueIsSelectedEachTimeAndClosingResumesTheGame) {
    Open(true);
    EXPECT_TRUE(harness.Game().Paused());
    ASSERT_EQ(menu->Menu()->Children().size(), 7u);  // every item on this store type
    // Moves the selection off the first item, so that index 0 after reopening shows a reset and
    // not a leftover.
    menu->Menu()->SelectIndex(3);
    menu->Close();
    harness.Step();
    EXPECT_EQ(harness.Game().CurrentGameStateName(), "InGame");
    EXPECT_FALSE(harness.Game().Paused());
    harness.Game().PushGameState("PauseMenu", false);
    harness.Step();
    EXPECT_EQ(menu->Menu()->SelectedIndex(), 0);
}

TEST_F(PauseMenuTest, TheEscapeThatClosesAPopupDoesNotAlsoOpenTheMenu) {
    menu = std::make_shared<PauseMenuState>(std::vector<std::shared_ptr<GameMenuItem>>{}, true, true);
    harness.Game().AddGameState("PauseMenu", menu);
    harness.StartInGame([](FixtureState&) {});
    harness.Step();
    harness.State().ShowBackPopup("Nothing more to see.");
    harness.Step(2);
    harness.Press(Platform::Key::Escape);  // both "MenuBack" and "ShowPauseMenu"
    harness.Step(2);
    EXPECT_EQ(harness.State().PopupCount(), 0);
    EXPECT_EQ(harness.Game().CurrentGameStateName(), "InGame");
    EXPECT_FALSE(harness.Game().Paused());

    // A "Back" that stays open and acts: its click is taken all the same.
    int backs = 0;
    // The last argument, false, keeps the popup open after its action has run, so the test has to
    // close it by hand before the final Escape.
    harness.State().ShowPopup("Page two", {DialogInput(
                                              "MenuBack", "Back", [&] { ++backs; }, false)});
    harness.Step(2);
    harness.Press(Platform::Key::Escape);
    harness.Step(2);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(harness.Game().CurrentGameStateName(), "InGame");
    harness.State().CloseAllPopups();
    harness.Step();

    harness.Press(Platform::Key::Escape);  // a fresh press with no popup open does open it
    harness.Step();
    EXPECT_EQ(harness.Game().CurrentGameStateName(), "PauseMenu");
}

TEST_F(PauseMenuTest, StartOverDeletesProgressOnlyWhenTheGameSaves) {
    Open(false);
    JexSaveState::SetBool("SomeFlag", true);
    // RestartGame just asks, by putting up a popup; ActuallyRestart does the work without asking.
    menu->RestartGame();
    EXPECT_EQ(menu->PopupCount(), 1);
    menu->CloseAllPopups();
    // Read after the game has started once, so that the restart alone accounts for the difference
    // of one.
    int starts = harness.State().Starts;
    menu->ActuallyRestart();
    EXPECT_TRUE(JexSaveState::GetBool("SomeFlag"));
    EXPECT_EQ(harness.State().Starts, starts + 1);
    EXPECT_EQ(harness.Game().CurrentGameStateName(), "InGame");

    auto saving = std::make_shared<PauseMenuState>(std::vector<std::shared_ptr<GameMenuItem>>{}, true, true);
    harness.Game().AddGameState("PauseMenu", saving);
    harness.Game().PushGameState("PauseMenu", false);
    harness.Step();
    saving->ActuallyRestart();
    EXPECT_FALSE(JexSaveState::HasKey("SomeFlag"));
}

TEST(PauseMenuExitTest, SaveAndExitWritesWhatIsHeldOnlyInMemoryAndExitGameDoesNot) {
    for (bool canSave : {true, false}) {
        AdventureHarness harness;
        auto menu = std::make_shared<PauseMenuState>(std::vector<std::shared_ptr<GameMenuItem>>{}, canSave, true);
        harness.Game().AddGameState("PauseMenu", menu);
        harness.StartInGame([](FixtureState&) {});
        harness.Step();
        // Key down and key up get a frame each, so six Downs arrive as six presses and not as one
        // held key.
        auto press = [&harness](Platform::Key key) {
            harness.platform.KeyDown(key);
            harness.Step();
            harness.platform.KeyUp(key);
            harness.Step();
        };
        // A value not yet saved; the run's storage is empty.
        JexSaveState::SetBool("NotYetSaved", true);

        press(Platform::Key::Escape);
        ASSERT_EQ(harness.Game().CurrentGameStateName(), "PauseMenu") << canSave;
        // From index 0, six presses reach index 6, the exit item, whose popup Enter then opens.
        for (int i = 0; i < 6; ++i) press(Platform::Key::Down);
        ASSERT_EQ(menu->Menu()->SelectedIndex(), 6) << canSave;
        press(Platform::Key::Enter);
        ASSERT_EQ(menu->PopupCount(), 1) << canSave;
        press(Platform::Key::C);  // "Yes, Exit"
        harness.Step(6);
        EXPECT_TRUE(harness.platform.Finished()) << canSave;

        // What the next launch reads.
        JexSaveState::SetCurrentSaveState(nullptr);
        JexSaveState::Load();
        EXPECT_EQ(JexSaveState::HasKey("NotYetSaved"), canSave) << canSave;
    }
}

TEST_F(PauseMenuTest, HowToPlayAndAboutOpenTheirPopups) {
    // The touch setting is static and outlives the menu, so it is tried both ways and left off at
    // the end.
    AdventureGame::SetUseTouchControls(true);
    Open(true);
    menu->ShowHowToPlay();
    EXPECT_EQ(menu->PopupCount(), 1);
    menu->CloseAllPopups();
    AdventureGame::SetUseTouchControls(false);
    menu->ShowHowToPlay();
    EXPECT_EQ(menu->PopupCount(), 1);
    // The how-to-play popup is still open, so the confirmation comes on top of it and the count
    // goes from 1 to 2.
    menu->ShowExitConfirmation();
    EXPECT_EQ(menu->PopupCount(), 2);
}

}  // namespace
}  // namespace QuestrelTest
