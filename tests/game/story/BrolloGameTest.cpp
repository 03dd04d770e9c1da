#include <string>

#include "adventure/arcade/ArcadeGameState.h"
#include "adventure/hud/PauseMenuState.h"
#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/sound/JexSound.h"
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
    EXPECT_EQ(Brollo::BrolloGame::SoundNames().size(), 33u);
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
    TallScreenTest() {
        ScreenWidth = 1920;
        ScreenHeight = 1080;
    }
};

TEST_F(TallScreenTest, ATallDeviceIsScaledInQuarterStepsToAtMost768Rows) {
    // 1080 / 1.25 = 864 is still too tall; 1080 / 1.5 = 720 fits.
    EXPECT_FLOAT_EQ(JexGame::ScreenScale, 1.5f);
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
    dynamic_cast<Brollo::BrolloGame&>(Game()).ShowPauseMenu();
    Step();
    EXPECT_EQ(Game().CurrentGameState().get(), &State());

    Game().SetGameState("InGame");
    Step();
    ASSERT_FALSE(State().InIntro);
    dynamic_cast<Brollo::BrolloGame&>(Game()).ShowPauseMenu();
    Step();
    EXPECT_EQ(Game().CurrentGameState(), Game().GetGameState("PauseMenu"));
}

}  // namespace
}  // namespace BrolloTest
