#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/host/AppStore.h"
#include "engine/host/DummyLeaderboard.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineMouseHandler.h"
#include "engine/host/EngineSocial.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;

namespace {

class AppStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::HeadlessOptions options;
        // The development environment changes the answer of HasMouse, so it is switched off for
        // the table to hold.
        options.DevelopmentEnvironment = false;
        platform = Platform::CreateHeadlessPlatform(options);
        Platform::SetCurrent(platform.get());
    }
    void TearDown() override {
        // These statics outlive the test, and a left-over app id or exit scene would change the
        // answers other tests expect.
        AppStore::StoreType = EAppStore::None;
        AppStore::AppID.clear();
        EngineHost::ExitScene.clear();
        JexGame::IsTouchOnly = false;
        JexGame::ScreenScale = 1;
        Platform::SetCurrent(nullptr);
    }
    std::unique_ptr<Platform::HeadlessPlatform> platform;
};

// One expected answer for each capability. Rows are filled by position, so a new field has to be
// added at the same place in each row; a value missing at the end would silently become false.
struct StoreRow {
    EAppStore store;
    bool urls, exit, kids, rate, more, titleSafe, share, mouse;
};

// Every store, outside the development environment, with touch-only clear and no app id.
const StoreRow storeRows[] = {
    {EAppStore::None, true, true, false, false, true, false, false, true},
    {EAppStore::GooglePlay, true, true, false, true, true, false, true, false},
    {EAppStore::Amazon, true, true, false, true, true, false, true, false},
    {EAppStore::AmazonDownloads, true, true, false, true, true, false, false, true},
    {EAppStore::AmazonBox, false, true, false, false, false, true, true, false},
    {EAppStore::IOS, true, false, false, true, true, false, false, false},
    {EAppStore::Vita, true, false, false, false, false, false, false, false},
    {EAppStore::Xbox, true, true, false, true, true, true, false, false},
    {EAppStore::WP7, true, true, false, false, true, false, false, false},
    {EAppStore::WP8, true, false, false, false, true, false, false, false},
    {EAppStore::Nabi, false, true, true, false, false, false, true, false},
    {EAppStore::Mac, true, true, false, true, true, false, false, true},
    {EAppStore::Ouya, false, true, false, false, false, true, false, false},
    {EAppStore::WindowsStore, true, true, false, true, true, false, false, true},
    {EAppStore::Website, true, true, false, false, false, false, false, false},
    {EAppStore::WiiU, false, false, true, false, false, false, false, false},
    {EAppStore::N3DS, false, false, true, false, false, false, false, false},
    {EAppStore::Itch, true, true, false, true, true, false, false, true},
    {EAppStore::Steam, true, true, false, false, true, false, false, true},
};

TEST_F(AppStoreTest, CapabilityTable) {
    // Makes a change in the number of rows deliberate: adding a store means updating this count
    // too.
    ASSERT_EQ(std::size(storeRows), 19u);
    for (const StoreRow& row : storeRows) {
        AppStore::StoreType = row.store;
        // The number is printed with a failure, since the loop would otherwise hide which store it
        // came from.
        const int store = static_cast<int>(row.store);
        EXPECT_EQ(AppStore::CanOpenURLs(), row.urls) << store;
        EXPECT_EQ(AppStore::AllowsUserExit(), row.exit) << store;
        EXPECT_EQ(AppStore::IsKidsOnly(), row.kids) << store;
        EXPECT_EQ(AppStore::CanRateGame(), row.rate) << store;
        EXPECT_EQ(AppStore::CanShowMoreGames(), row.more) << store;
        EXPECT_EQ(AppStore::NeedsTitleSafeArea(), row.titleSafe) << store;
        EXPECT_EQ(AppStore::CanShareFiles(), row.share) << store;
        EXPECT_EQ(AppStore::HasMouse(), row.mouse) << store;
    }
}

TEST_F(AppStoreTest, TheDevelopmentEnvironmentHasAMouseExceptOnATouchOnlyWindowsStore) {
    Platform::HeadlessOptions options;
    options.DevelopmentEnvironment = true;
    auto development = Platform::CreateHeadlessPlatform(options);
    Platform::SetCurrent(development.get());
    for (bool touchOnly : {false, true}) {
        JexGame::IsTouchOnly = touchOnly;
        for (const StoreRow& row : storeRows) {
            AppStore::StoreType = row.store;
            // False in a single case, the Windows store with touch-only set. Stores whose table
            // row says they have no mouse are expected to report one here.
            const bool expected = row.store != EAppStore::WindowsStore || !touchOnly;
            EXPECT_EQ(AppStore::HasMouse(), expected) << static_cast<int>(row.store) << " touch-only " << touchOnly;
            // The rule concerns the mouse alone.
            EXPECT_EQ(AppStore::CanShareFiles(), row.share) << static_cast<int>(row.store);
        }
    }
    // The local platform is destroyed when the function returns, so the fixture's platform becomes
    // current again before that.
    Platform::SetCurrent(platform.get());
}

TEST_F(AppStoreTest, RulesBeforeTheTable) {
    AppStore::StoreType = EAppStore::WindowsStore;
    JexGame::IsTouchOnly = true;
    // The table says true for both answers on this store; the touch-only flag overrides them, and
    // clearing it brings them back.
    EXPECT_FALSE(AppStore::AllowsUserExit());
    EXPECT_FALSE(AppStore::HasMouse());
    JexGame::IsTouchOnly = false;
    EXPECT_TRUE(AppStore::AllowsUserExit());
    EXPECT_TRUE(AppStore::HasMouse());

    AppStore::StoreType = EAppStore::Vita;
    EXPECT_FALSE(AppStore::CanRateGame());
    // Having an app id is enough to turn the table's false into true for this store.
    AppStore::AppID = "PCSB00000";
    EXPECT_TRUE(AppStore::CanRateGame());

    AppStore::StoreType = EAppStore::IOS;
    // The table denies exit on this store, but a scene to exit to makes it allowed.
    EngineHost::ExitScene = "Launcher";
    EXPECT_TRUE(AppStore::AllowsUserExit());
}

TEST_F(AppStoreTest, LeaderboardsAndScores) {
    AppStore::InitializeDefaultLeaderboardInterface();
    ASSERT_NE(AppStore::LeaderboardInterface, nullptr);
    std::vector<LeaderboardScore> rows;
    // The rows are checked straight after the call, so the callback has to run before GetScores
    // returns.
    AppStore::LeaderboardInterface->GetScores("any", true, [&](const auto& scores) { rows = scores; });
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].ToString(), "1 User1 5000");
    EXPECT_EQ(rows[4].User, "User5");
    // Scores fall by 10 from one rank to the next: 5000 - 4 * 10 = 4960.
    EXPECT_EQ(rows[4].Score, "4960");
    AppStore::LeaderboardInterface->GetScores("any", false, [&](const auto& scores) { rows = scores; });
    EXPECT_EQ(rows.size(), 50u);

    DummyLeaderboard boards;
    boards.AddLeaderboard("b2", "Second");
    boards.AddLeaderboard("b1", "First");
    // Adding a known id again replaces its name but keeps its place, so the ids stay in the order
    // they were first added, not sorted.
    boards.AddLeaderboard("b2", "Two");
    EXPECT_EQ(boards.GetLeaderboardName("b2"), "Two");
    EXPECT_EQ(boards.AllBoardNames(), (std::vector<std::string>{"b2", "b1"}));
    EXPECT_THROW(boards.GetLeaderboardName("b3"), LookupError);
    // The fixture does not reset this static, so the test does it itself.
    AppStore::LeaderboardInterface.reset();
}

TEST_F(AppStoreTest, SocialWithoutAServiceNeverSignsIn) {
    EngineSocial social;
    social.Initialize();
    EXPECT_FALSE(social.Online());
    social.SetScore("Best", 42);
    // The log is read after the calls because the refused score leaves its trace there: exactly
    // one message for the one attempt.
    const auto log = platform->LogLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Not online - cannot set score"), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "Local user is null"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Social API initialization failed"), log.end());
}

TEST(EngineMouseHandlerTest, LastEventCountsAndAHeldMouseKeepsFeeding) {
    // Positions are divided by this scale, so the x of 100 below becomes 50.
    JexGame::ScreenScale = 2;
    EngineMouseHandler mouse;
    mouse.OnMouseEvent(EngineMouseHandler::MouseEventType::MouseDown, JexMath::Vector2(100, 40));
    EXPECT_TRUE(mouse.HaveEvent());
    EXPECT_EQ(mouse.Touch().TouchState, EJexTouchState::Pressed);
    EXPECT_EQ(mouse.Touch().Position.X, 50);
    EXPECT_EQ(mouse.Touch().TouchID, 128);
    // Ends the frame's event: without a new one, a pressed mouse turns into a held one.
    mouse.UpdateInput();
    EXPECT_EQ(mouse.Touch().TouchState, EJexTouchState::Held);
    EXPECT_FALSE(mouse.HaveEvent());
    EXPECT_TRUE(mouse.MouseIsDown());

    mouse.OnMouseEvent(EngineMouseHandler::MouseEventType::MouseDown, JexMath::Vector2(0, 0));
    // Press and release arrive before the next update, and the later one decides the state.
    mouse.OnMouseEvent(EngineMouseHandler::MouseEventType::MouseUp, JexMath::Vector2(10, 10));
    EXPECT_EQ(mouse.Touch().TouchState, EJexTouchState::Released);
    EXPECT_FALSE(mouse.MouseIsDown());
    mouse.OnMouseEvent(EngineMouseHandler::MouseEventType::Other, JexMath::Vector2(90, 90));
    // Still 10 / 2 = 5 from the release. An event of another kind must not move the touch, or this
    // would be 45.
    EXPECT_EQ(mouse.Touch().Position.X, 5);

    Platform::InputFrame frame;
    frame.MousePresent = true;
    frame.MouseX = 30;
    frame.MouseY = 100;
    frame.MouseDown[0] = true;
    // The second argument is the screen height used to flip y: (720 - 100) / 2 = 310.
    mouse.FeedPlatformInput(frame, 720);
    EXPECT_EQ(mouse.Touch().TouchState, EJexTouchState::Pressed);
    EXPECT_EQ(mouse.Touch().Position.Y, 310);  // y flipped, then halved
    JexGame::ScreenScale = 1;
}

TEST(EngineMouseHandlerTest, TheHostFeedsItEveryFrameAlsoWhileTheKeyboardIsOpen) {
    Testing::EngineHarness h;
    JexGame::SupportsTouch = false;  // the mouse reaches the interface through the handler alone
    auto ui = std::make_shared<Testing::RecordingElement>();
    h.Show(ui);
    h.Game().GameHost()->MouseHandler = std::make_shared<EngineMouseHandler>();
    h.MouseMove({100, 100});
    h.platform.MouseButton(0, true);
    h.Step();
    // The keyboard is opened while the button is still down, so the release happens during text
    // entry.
    h.Game().GameHost()->GetKeyboardInput("", "", "", nullptr, {});
    h.platform.MouseButton(0, false);  // let go while the game waits for the keyboard
    h.Step(3);
    h.platform.CancelTextEntry();
    // Drops what was recorded so far, leaving the touches that arrive after the keyboard closes.
    ui->Touches.clear();
    h.Step(3);
    // Three frames give a single Released: no Held from the old press comes before it, and the
    // release is not repeated.
    EXPECT_EQ(ui->TouchStates(), std::vector<EJexTouchState>{EJexTouchState::Released});
}

}  // namespace
