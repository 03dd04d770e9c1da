/*
 * Checks the whole game as it starts: scales, sounds, fonts and states, then input names, the
 * pause menu during the intro, and menu control on desktop and phone. The harness starts the game
 * from settings such as screen size and touch flags, which the derived fixtures change in their
 * constructors. Input is fed to the headless platform and takes effect as frames are stepped, so
 * most checks follow a Step.
 */
#include <string>

#include "adventure/arcade/ArcadeGameState.h"
#include "adventure/arcade/HiScoreGameState.h"
#include "adventure/hud/PauseMenuState.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/sound/JexSound.h"
#include "engine/ui/GameMenu.h"
#include "engine/ui/MenuTextButton.h"
#include "engine/ui/TextTouchButton.h"
#include "game/host/BrolloGame.h"
#include "tests/game/story/StoryHarness.h"

namespace BrolloTest {
namespace {

using Jexora::JexGame;

TEST_F(StoryTest, StartUpFixesTheScalesStoreAndContent) {
    EXPECT_EQ(JexGame::PixelScale, 8);
    EXPECT_EQ(Questrel::ArcadeGameState::ArcadePixelScale, 2);
    EXPECT_TRUE(JexGame::SupportsTouch);
    EXPECT_EQ(Jexora::AppStore::StoreType, Jexora::EAppStore::GooglePlay);
    EXPECT_FALSE(Jexora::AppStore::AppID.empty());
    // 720 device rows need no scaling; the logical screen is the device's.
    EXPECT_FLOAT_EQ(JexGame::ScreenScale, 1);
    EXPECT_EQ(Game().ScreenHeight(), 720);

    for (const std::string& sound : Brollo::BrolloGame::SoundNames()) EXPECT_TRUE(Game().HasSound(sound)) << sound;
    // The exact count is pinned, so adding or removing a sound means changing this number as well.
    EXPECT_EQ(Brollo::BrolloGame::SoundNames().size(), 33u);
    // Music and sounds come from one store: both calls give the same object for this name.
    EXPECT_EQ(Game().GetMusic("Clairdelune"), Game().GetSound("Clairdelune"));
    EXPECT_NE(Game().DefaultFont, nullptr);
    EXPECT_NE(Game().GetFont("Bitfont"), nullptr);

    for (const char* state : {"PauseMenu", "HarvelinLogo", "InGame"}) EXPECT_NE(Game().GetGameState(state), nullptr);
    EXPECT_EQ(Game().CurrentGameStateName(), "HarvelinLogo");
    auto* menu = dynamic_cast<Questrel::PauseMenuState*>(Game().GetGameState("PauseMenu").get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->HowToPlayIntroText, Brollo::BrolloGame::HowToPlayIntro);
}

class TallScreenTest : public StoryTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so a size set here is in place
    // before any set-up code runs. Assigning it in a test body would be too late.
    TallScreenTest() {
        ScreenWidth = 1920;
        ScreenHeight = 1080;
    }
};

TEST_F(TallScreenTest, ATallDeviceIsScaledInQuarterStepsToAtMost768Rows) {
    // 1080 / 1.25 = 864 is still too tall; 1080 / 1.5 = 720 fits.
    EXPECT_FLOAT_EQ(JexGame::ScreenScale, 1.5f);
    // The logical screen is the device's divided by the scale: 1080 / 1.5 = 720 rows and 1920 /
    // 1.5 = 1280 columns.
    EXPECT_EQ(Game().ScreenHeight(), 720);
    EXPECT_EQ(Game().ScreenWidth(), 1280);
}

TEST_F(StoryTest, TheGamesInputNamesShareTheirMappings) {
    Jexora::JexInputManager& input = *JexGame::InputManager;
    for (const char* name :
         {"BeginShoot", "SkipIntro", "ArcadeButton1", "ArcadeButton2", "ArcadeButton3", "ArcadeQuit"})
        EXPECT_TRUE(input.MappingExists(name)) << name;
    // "C" is mapped to "VisitWebsite": its aliases answer it, "Interact" does not.
    platform->KeyDown(Platform::Key::C);
    // The press and the release get a frame each, so the input manager sees the key down and then
    // up before the clicks are asked for.
    Step();
    platform->KeyUp(Platform::Key::C);
    Step();
    EXPECT_TRUE(input.WasClicked("SkipIntro"));
    EXPECT_TRUE(input.WasClicked("BeginShoot"));
    EXPECT_FALSE(input.WasClicked("ArcadeButton1"));
}

TEST_F(StoryTest, ThePauseMenuStaysShutDuringTheIntro) {
    StartIntro();
    ASSERT_TRUE(State().InIntro);
    // ShowPauseMenu belongs to the derived game class. The cast to a reference throws if the
    // running game is of another type, so it needs no null check.
    dynamic_cast<Brollo::BrolloGame&>(Game()).ShowPauseMenu();
    Step();
    EXPECT_EQ(Game().CurrentGameState().get(), &State());

    // Entering play again starts it without the intro. The same call that was ignored above must
    // now open the menu, which shows that the intro was what held it back.
    Game().SetGameState("InGame");
    Step();
    ASSERT_FALSE(State().InIntro);
    dynamic_cast<Brollo::BrolloGame&>(Game()).ShowPauseMenu();
    Step();
    EXPECT_EQ(Game().CurrentGameState(), Game().GetGameState("PauseMenu"));
}

/// The pause menu opened and moved through by keys and by a pad, as the device's player would, with
/// the on-screen buttons shown.
class PauseMenuByKeysTest : public StoryTest {
protected:
    PauseMenuByKeysTest() { TouchControls = true; }

    /// The entries whose text shows the highlight.
    std::vector<int> Highlighted() const {
        // Holds positions among the menu's children. Children that are not text buttons are
        // skipped but still use up a number, so the values are not a count of buttons.
        std::vector<int> lit;
        Jexora::GameMenu& menu = *Questrel::PauseMenuState::Instance->Menu();
        for (std::size_t i = 0; i < menu.Children().size(); ++i) {
            auto button = std::dynamic_pointer_cast<Jexora::MenuTextButton>(menu.Children()[i]);
            if (button && button->TextButton()->TextColor() == menu.TextHighlightColor)
                lit.push_back(static_cast<int>(i));
        }
        return lit;
    }
    // Holds the key for one frame and lets go in the next, so two calls in a row are two separate
    // presses. The overload below does the same for a pad button.
    void Press(Platform::Key key) {
        platform->KeyDown(key);
        Step();
        platform->KeyUp(key);
        Step();
    }
    void Press(int pad, Platform::Pad::Button button) {
        platform->PadButton(pad, button, true);
        Step();
        platform->PadButton(pad, button, false);
        Step();
    }
    /// Escape, Down, then the pad's d-pad down; the highlighted entries after each.
    std::vector<std::vector<int>> Play() {
        // The pad is plugged in before play starts, and its number is needed for the axis events
        // below.
        const int pad = platform->PlugPad("Pad");
        StartPlay();
        Press(Platform::Key::Escape);
        EXPECT_EQ(Game().CurrentGameState(), Game().GetGameState("PauseMenu"));
        std::vector<std::vector<int>> seen{Highlighted()};
        Press(Platform::Key::Down);
        seen.push_back(Highlighted());
        // On this axis -1 is down: the desktop test expects the highlight to go on from entry 1 to
        // entry 2.
        platform->PadAxisMoved(pad, Platform::PadAxis::DPadY, -1);
        Step();
        // Brings the d-pad back to the middle, so it is not still held when a caller presses
        // something else.
        platform->PadAxisMoved(pad, Platform::PadAxis::DPadY, 0);
        Step();
        seen.push_back(Highlighted());
        return seen;
    }
};

// Keeps the on-screen buttons from the base class and adds the touch-only setting, so the same key
// and pad presses can be compared on both kinds of device.
class PhonePauseMenuTest : public PauseMenuByKeysTest {
protected:
    PhonePauseMenuTest() { TouchOnly = true; }
};

TEST_F(PauseMenuByKeysTest, OnADesktopKeysAndPadsMoveAVisibleHighlight) {
    EXPECT_FALSE(JexGame::IsTouchOnly);
    EXPECT_EQ(Questrel::HiScoreGameState::StartText, "Press -X-");
    // Entry 0 is lit when the menu opens, the Down key lights 1 and the pad lights 2; one entry at
    // a time.
    EXPECT_EQ(Play(), (std::vector<std::vector<int>>{{0}, {1}, {2}}));
    // Enter chooses the highlighted entry, "How To Play", whose page opens over the menu.
    Press(Platform::Key::Enter);
    EXPECT_EQ(Questrel::PauseMenuState::Instance->PopupCount(), 1);
}

TEST_F(PhonePauseMenuTest, OnAPhoneNoEntryIsHighlighted) {
    EXPECT_TRUE(JexGame::IsTouchOnly);
    EXPECT_EQ(Questrel::HiScoreGameState::StartText, "");
    // Three empty lists, not an empty result: Play took its three readings and found nothing lit
    // in any of them.
    EXPECT_EQ(Play(), (std::vector<std::vector<int>>{{}, {}, {}}));
}

}  // namespace
}  // namespace BrolloTest
