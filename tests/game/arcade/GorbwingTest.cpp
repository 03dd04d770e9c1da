// "Gorbwing" on the real game object with the built content, on the headless platform: played
// through keys only (the player reads where the columns and coins are, as a person looks at the
// screen), and relaunched over the same user data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "adventure/arcade/HiScoreEntryUI.h"
#include "adventure/state/AdventureGame.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "engine/ui/JexUI.h"
#include "game/arcade/Dragon.h"
#include "game/arcade/DragonCoin.h"
#include "game/arcade/DragonColumn.h"
#include "game/arcade/DragonGame.h"
#include "game/host/BrolloEngineHost.h"
#include "platform/headless/HeadlessPlatform.h"

namespace BrolloTest {
namespace {

using namespace Jexora;
using namespace Brollo;
using Platform::Key;

constexpr float Aps = 2;  // arcade pixel scale of this game
constexpr float W = 400 * Aps;
constexpr float H = 240 * Aps;

struct Gap {
    float X = 0;
    float Top = 0;
    float Bottom = 0;
};

class GorbwingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* content = std::getenv("BROLLOVIA_CONTENT");
        if (content == nullptr || !std::filesystem::exists(std::filesystem::path(content) / "Textures/Arcade.png"))
            GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the built content";
        contentRoot = content;
        userData = std::filesystem::temp_directory_path() /
                   ("gorbwing-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(userData);
        std::filesystem::create_directories(userData);
        Launch();
    }
    void TearDown() override {
        Close();
        if (!userData.empty()) std::filesystem::remove_all(userData);
    }

    /// A new run of the application: platform, host and game made afresh over the same user data;
    /// then the console's push of the arcade. The in-game state loads the save file before the
    /// console can be reached; here that is done by hand, as the story is not played.
    void Launch() {
        Platform::HeadlessOptions options;
        options.ContentRoot = contentRoot;
        options.UserDataFolder = userData;
        options.Seed = 7;
        // The arcade screen exactly; the draws are recorded, not turned into pixels.
        options.Width = static_cast<int>(W);
        options.Height = static_cast<int>(H);
        options.DrawPixels = false;
        platform = std::make_unique<Platform::HeadlessPlatform>(options);
        Platform::SetCurrent(platform.get());
        host = std::make_unique<BrolloEngineHost>();
        app = std::make_unique<EngineHostApp>(*host);
        JexInputManager::RequireController = false;
        platform->Start(*app);
        platform->Step(1);
        JexSaveState::SetCurrentSaveState(nullptr);
        JexSaveState::Load();
        JexGame::Instance->PushGameState("Dragon", false, [this] { ++resumes; });
        platform->Step(1);
        game = std::dynamic_pointer_cast<DragonGame>(JexGame::Instance->GetGameState("Dragon"));
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(JexGame::Instance->CurrentGameStateName(), "Dragon");
    }
    void Close() {
        game.reset();
        app.reset();
        host.reset();
        JexGame::InputManager.reset();
        JexSaveState::SetCurrentSaveState(nullptr);
        Questrel::AdventureGame::SetUseTouchControls(false);
        JexGame::SupportsTouch = false;
        JexGame::IsTouchOnly = false;
        AppStore::StoreType = EAppStore::None;
        JexUI::ResetDefaultScale();
        Platform::SetCurrent(nullptr);
        platform.reset();
    }

    void Step(int frames = 1) { platform->Step(frames); }
    void Press(Key key) {
        platform->KeyDown(key);
        Step();
        platform->KeyUp(key);
        Step();
    }
    int SoundCount(const std::string& name) const {
        Platform::ClipId clip = JexGame::Instance->GetSound(name)->SoundEffect->Clip();
        return static_cast<int>(
            std::count_if(platform->Sounds().begin(), platform->Sounds().end(),
                          [clip](const Platform::RecordedSound& sound) { return sound.Clip == clip; }));
    }
    /// From the attract screen: the coin, its delay, play.
    void InsertCoin() {
        ASSERT_TRUE(game->AttractShowing());
        Press(Key::X);
        Step(60);
        ASSERT_TRUE(game->PlayingGame);
    }

    template <class T>
    std::vector<std::shared_ptr<T>> InScene() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : game->Scene()->Objects)
            if (auto typed = std::dynamic_pointer_cast<T>(object)) found.push_back(typed);
        return found;
    }
    /// The column pairs in the scene, left to right.
    std::vector<Gap> Gaps() const {
        std::vector<Gap> gaps;
        for (const auto& column : InScene<DragonColumn>()) {
            auto pair = std::find_if(gaps.begin(), gaps.end(), [&](const Gap& gap) { return gap.X == column->X; });
            if (pair == gaps.end()) pair = gaps.insert(gaps.end(), Gap{column->X, 0, H});
            if (column->Y <= 0)
                pair->Top = column->Height;
            else
                pair->Bottom = column->Y;
        }
        std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.X < b.X; });
        return gaps;
    }

    /// Where the dragon should be: the middle of the next gap, or a coin on the way that lies close
    /// to it.
    float TargetY() const {
        const Dragon& dragon = *game->CurrentDragon();
        Gap next{std::numeric_limits<float>::max(), H / 2 - 90 * Aps / 2, H / 2 + 90 * Aps / 2};
        for (const Gap& gap : Gaps())
            if (gap.X + game->ColumnWidth() > dragon.X) {
                next = gap;
                break;
            }
        const float middle = (next.Top + next.Bottom) / 2;
        for (const auto& coin : InScene<DragonCoin>())
            if (!coin->WinkingOut() && coin->X < next.X && coin->X + coin->Width > dragon.X &&
                std::fabs(coin->MidY() - middle) < 25 * Aps)
                return coin->MidY();
        return middle;
    }
    /// Plays one frame as a player would: a tap on the flap key when the dragon sinks below where
    /// it should be.
    void FlyFrame() {
        const Dragon& dragon = *game->CurrentDragon();
        if (keyDown) {
            platform->KeyUp(Key::X);
            keyDown = false;
        } else if (!dragon.Dead() && dragon.MidY() > TargetY() + 4 * Aps && dragon.DY >= 0) {
            platform->KeyDown(Key::X);
            keyDown = true;
        }
        Step();
    }

    std::filesystem::path contentRoot;
    std::filesystem::path userData;
    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<BrolloEngineHost> host;
    std::unique_ptr<EngineHostApp> app;
    std::shared_ptr<DragonGame> game;
    int resumes = 0;
    bool keyDown = false;
};

TEST_F(GorbwingTest, FlyingForCoinsThenInitialsAndTheScoreIsThereAfterARelaunch) {
    EXPECT_EQ(game->TableText(), "1 BRO  02250\n2 TNA  01000\n3 NNA  00820\n4 DAD  00750\n5 BRO  00320");
    InsertCoin();
    EXPECT_EQ(game->ScoreText(), "00000");
    EXPECT_EQ(game->HiScoreText(), "02250");

    // Fly until four coins are collected; every coin counts 100 once, with its sound.
    int frames = 0;
    while (game->Score() < 400 && frames < 60 * 120) {
        FlyFrame();
        ++frames;
        ASSERT_FALSE(game->CurrentDragon()->Dead()) << "hit a column at x " << game->CurrentDragon()->X;
    }
    ASSERT_EQ(game->Score(), 400);
    EXPECT_EQ(SoundCount("DragonCoin"), 4);
    EXPECT_EQ(game->ScoreText(), "00400");
    EXPECT_EQ(game->HiScoreText(), "02250");
    EXPECT_GT(SoundCount("DragonFlap"), 10);

    // No more flaps: the dragon falls out of the screen; the game stops three seconds later.
    if (keyDown) platform->KeyUp(Key::X);
    int fall = 0;
    while (!game->CurrentDragon()->Dead() && fall < 600) {
        Step();
        ++fall;
    }
    ASSERT_TRUE(game->CurrentDragon()->Dead());
    EXPECT_EQ(SoundCount("DragonDie"), 1);
    Step(176);
    EXPECT_TRUE(game->PlayingGame);
    Step(8);
    ASSERT_TRUE(game->GameOverShowing());
    ASSERT_TRUE(game->EntryUI()->Visible());

    // Initials: B (one down from A), Z (one up from A), A.
    Press(Key::Down);
    Press(Key::X);
    Press(Key::Up);
    Press(Key::X);
    Press(Key::X);
    ASSERT_TRUE(game->AttractShowing());
    EXPECT_EQ(game->HiScores[4].Name, "BZA");
    EXPECT_EQ(game->HiScores[4].Score, 400);
    EXPECT_TRUE(game->HiScores[4].IsPlayerScore);

    Press(Key::Escape);  // leaves the arcade from its attract screen
    EXPECT_NE(JexGame::Instance->CurrentGameStateName(), "Dragon");
    EXPECT_EQ(resumes, 1);

    Close();
    Launch();
    EXPECT_EQ(game->TableText(), "1 BRO  02250\n2 TNA  01000\n3 NNA  00820\n4 DAD  00750\n5 BZA  00400");
    EXPECT_TRUE(game->HiScores[4].IsPlayerScore);
}

TEST_F(GorbwingTest, AFlapNeedsTheLastOneFinishedAndTheFallIsBounded) {
    InsertCoin();
    Dragon& dragon = *game->CurrentDragon();
    EXPECT_FLOAT_EQ(dragon.DX, 50 * Aps);
    EXPECT_FLOAT_EQ(game->CameraX, dragon.X - W / 4);

    Press(Key::X);
    EXPECT_EQ(SoundCount("DragonFlap"), 1);
    EXPECT_LT(dragon.DY, 0);
    Press(Key::X);  // the flap still plays: ignored
    EXPECT_EQ(SoundCount("DragonFlap"), 1);
    Step(20);
    Press(Key::X);
    EXPECT_EQ(SoundCount("DragonFlap"), 2);

    // Falling, the speed stops at 100 arcade pixels a second; the top passing the bottom is death.
    float fastest = 0;
    while (!dragon.Dead() && dragon.Y < 2 * H) {
        Step();
        fastest = std::max(fastest, dragon.DY);
        EXPECT_FLOAT_EQ(game->CameraX, dragon.X - W / 4);
    }
    EXPECT_FLOAT_EQ(fastest, 100 * Aps);
    ASSERT_TRUE(dragon.Dead());
    EXPECT_GT(dragon.Y, H);
    EXPECT_LT(dragon.Y, H + 100 * Aps / 60 + 1);
    EXPECT_EQ(SoundCount("DragonDie"), 1);

    // Score 0 is no hi score: game over for two seconds, then the attract screen.
    Step(185);
    ASSERT_TRUE(game->GameOverShowing());
    EXPECT_FALSE(game->EntryUI()->Visible());
    Step(125);
    EXPECT_TRUE(game->AttractShowing());
    EXPECT_EQ(game->HiScores[4].Name, "BRO");
}

TEST_F(GorbwingTest, AColumnKillsTheDragonOnceAndTheGameStopsThreeSecondsLater) {
    InsertCoin();
    Dragon& dragon = *game->CurrentDragon();
    const std::vector<Gap> gaps = Gaps();
    ASSERT_FALSE(gaps.empty());
    // Level flight high above the first gap, a hair short of its upper column.
    dragon.Gravity = 0;
    dragon.DY = 0;
    dragon.Y = gaps[0].Top / 2 - dragon.Height / 2;
    dragon.X = gaps[0].X - dragon.Width - 1;
    int frames = 0;
    while (!dragon.Dead() && frames < 60) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(dragon.Dead());
    EXPECT_LT(dragon.Y + dragon.Height, gaps[0].Top) << "killed by the column, not by a fall";
    EXPECT_EQ(dragon.Animation()->CurrentSequence()->Name, "Dead");
    EXPECT_EQ(SoundCount("DragonDie"), 1);
    EXPECT_NEAR(game->ResetSeconds(), 3, 1.0f / 60 + 0.001f);

    // Stuck in the column, the dead dragon touches it every frame: neither the sound nor the
    // countdown starts again, and flaps do nothing.
    dragon.DX = 0;
    Press(Key::X);
    Step(174);
    EXPECT_EQ(SoundCount("DragonDie"), 1);
    EXPECT_EQ(SoundCount("DragonFlap"), 0);
    EXPECT_TRUE(game->PlayingGame);
    Step(6);
    EXPECT_FALSE(game->PlayingGame);
    EXPECT_TRUE(game->GameOverShowing());
}

TEST_F(GorbwingTest, GapsSpacingAndCoinsFollowTheRules) {
    InsertCoin();
    Dragon& dragon = *game->CurrentDragon();
    const float columnWidth = game->ColumnWidth();
    // Drawn from a full bucket from here on.
    game->Scene()->UpdateObjectList();
    while (DragonCoin::CoinBucket().ChooseCount() > 0) DragonCoin::CoinBucket().Choose();
    const std::vector<Gap> first = Gaps();
    ASSERT_FALSE(first.empty());
    EXPECT_FLOAT_EQ(first[0].X, W / 2);
    EXPECT_FLOAT_EQ(first[0].Top, 0.45f * H);
    EXPECT_FLOAT_EQ(first[0].Bottom, 0.45f * H + 90 * Aps);

    // The world ahead, built as the dragon moves along (moved by hand, to see far ahead at once).
    dragon.Gravity = 0;
    dragon.DY = 0;
    auto advance = [&](float to) {
        while (dragon.X < to) {
            dragon.X += 200;
            dragon.UpdateCamera();
            game->UpdateGame(0);
            game->Scene()->UpdateObjectList();
        }
    };
    advance(8000);
    std::vector<Gap> gaps = Gaps();
    ASSERT_GT(gaps.size(), first.size() + 36);
    for (std::size_t i = 1; i < gaps.size(); ++i) {
        const Gap& gap = gaps[i];
        EXPECT_GE(gap.Top, 0.1f * H - 0.01f) << i;
        EXPECT_LE(gap.Bottom, 0.8f * H + 0.01f) << i;
        const bool clamped = gap.Top <= 0.1f * H + 0.01f || gap.Bottom >= 0.8f * H - 0.01f;
        if (!clamped) {
            EXPECT_LE(std::fabs(gap.Top - gaps[i - 1].Top), 50 * Aps + 0.01f) << i;
        }
        // The difficulty grows with the dragon's x, which lies behind the pair's.
        const float spacing = gap.X - gaps[i - 1].X;
        EXPECT_GE(spacing, 80 * Aps / (1 + gaps[i - 1].X / (8 * 10000.0f)) - 0.01f) << i;
        EXPECT_LT(spacing, 130 * Aps) << i;
    }

    // Three coins to every six pairs, each midway between two pairs and near the later gap.
    const std::vector<std::shared_ptr<DragonCoin>> coins = InScene<DragonCoin>();
    auto coinAfter = [&](std::size_t pair) {
        const float from = gaps[pair].X;
        const float to = pair + 1 < gaps.size() ? gaps[pair + 1].X : std::numeric_limits<float>::max();
        return std::count_if(coins.begin(), coins.end(),
                             [&](const auto& coin) { return coin->MidX() > from && coin->MidX() < to; });
    };
    for (std::size_t window = first.size(); window + 6 <= gaps.size(); window += 6) {
        long count = 0;
        for (std::size_t pair = window; pair < window + 6; ++pair) {
            EXPECT_LE(coinAfter(pair), 1);
            count += coinAfter(pair);
        }
        EXPECT_EQ(count, 3) << "pairs from " << window;
    }
    for (std::size_t pair = first.size(); pair + 1 < gaps.size(); ++pair) {
        for (const auto& coin : coins) {
            if (coin->MidX() < gaps[pair].X || coin->MidX() > gaps[pair + 1].X) continue;
            EXPECT_NEAR(coin->MidX(), (gaps[pair].X + columnWidth + gaps[pair + 1].X) / 2, 0.5f);
            const Gap& later = gaps[pair + 1];
            EXPECT_LE(std::fabs(coin->MidY() - (later.Top + later.Bottom) / 2),
                      0.75f * (later.Bottom - later.Top) + 0.5f);
        }
    }

    // From x 120000 on: gaps of 36 arcade pixels, spacing of 32 to 52.
    dragon.X = 120000;
    advance(126000);
    EXPECT_FLOAT_EQ(game->Difficulty(), 2.5f);
    EXPECT_FLOAT_EQ(game->GapSize(), 36 * Aps);
    gaps = Gaps();
    std::vector<Gap> far;
    std::copy_if(gaps.begin(), gaps.end(), std::back_inserter(far), [](const Gap& gap) { return gap.X > 121000; });
    ASSERT_GT(far.size(), 10u);
    for (std::size_t i = 1; i < far.size(); ++i) {
        EXPECT_NEAR(far[i].Bottom - far[i].Top, 36 * Aps, 0.01f);
        EXPECT_GE(far[i].X - far[i - 1].X, 32 * Aps - 0.01f);
        EXPECT_LT(far[i].X - far[i - 1].X, 52 * Aps);
    }
}

TEST_F(GorbwingTest, QuittingWhileTheDragonFallsLeavesTheNextGameWhole) {
    InsertCoin();
    for (int frame = 0; frame < 600 && !game->CurrentDragon()->Dead(); ++frame) Step();
    ASSERT_TRUE(game->CurrentDragon()->Dead());
    Step(30);
    ASSERT_GT(game->ResetSeconds(), 2);
    const float clouds = game->CloudSeconds();

    Press(Key::Escape);
    Press(Key::C);  // "Yes, Quit"
    ASSERT_FALSE(game->PlayingGame);
    Step(130);
    ASSERT_TRUE(game->AttractShowing());

    InsertCoin();
    EXPECT_EQ(game->ResetSeconds(), 0);
    // The cloud countdown went on from where it was; only the frames of play since have passed.
    ASSERT_GT(clouds, 0.5f);
    EXPECT_LT(game->CloudSeconds(), clouds);
    EXPECT_GT(game->CloudSeconds(), clouds - 0.5f);
    for (int frame = 0; frame < 60 * 5; ++frame) {
        FlyFrame();
        ASSERT_FALSE(game->CurrentDragon()->Dead());
    }
    EXPECT_TRUE(game->PlayingGame);
}

}  // namespace
}  // namespace BrolloTest
