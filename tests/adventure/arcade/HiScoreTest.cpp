#include <gtest/gtest.h>

#include <memory>

#include "adventure/arcade/ArcadeGameWaveHandler.h"
#include "adventure/arcade/HiScoreEntryUI.h"
#include "adventure/arcade/HiScoreGameState.h"
#include "engine/core/Errors.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/KeyMapping.h"
#include "engine/save/JexSaveState.h"
#include "tests/adventure/AdventureHarness.h"

namespace QuestrelTest {
namespace {

/// A game that ends when the test says so, with the score the test sets.
class TinyArcade : public HiScoreGameState {
public:
    TinyArcade() : HiScoreGameState("Tiny", "Tiny", 100, 80, JexColor::Black, JexColor::Blue) {
        DefaultHiScores = {{500, "BOB", false}, {300, "AMY", false}, {100, "JOE", false}};
    }
};

std::vector<FixtureImage> ArcadeImages() {
    auto images = DefaultImages();
    images.push_back({"TinyLogo", 20, 10});
    for (const char* arrow : {"ArrowUp", "ArrowDown", "ArrowRight", "ArrowBack"}) images.push_back({arrow, 9, 9});
    return images;
}

class HiScoreTest : public ::testing::Test {
protected:
    std::unique_ptr<AdventureHarness> harness;
    std::shared_ptr<TinyArcade> arcade;

    void SetUp() override {
        Launch();
        JexSaveState::DeleteAll();
        JexSaveState::Save();
    }
    /// A fresh arcade state and a fresh save state read from the platform's storage, in the order a
    /// new run of the application has them: the states are made before the save is loaded. The
    /// headless platform's storage lives as long as the harness.
    void Launch() {
        if (!harness) harness = std::make_unique<AdventureHarness>(AdventureHarness::Options(), false, ArcadeImages());
        JexSaveState::SetCurrentSaveState(nullptr);
        FixtureGame& game = harness->Game();
        game.AddFont("Bitfont", std::make_shared<JexImage>(128, 128, true), true);
        auto& input = *JexGame::InputManager;
        input.AddMapping("ArcadeButton1", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::Z}));
        input.AddMapping("ArcadeQuit", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::Q}));
        input.AddMapping("MenuDown", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::Down}));
        arcade = ArcadeGameState::Create<TinyArcade>();
        JexSaveState::Load();
        harness->Game().AddGameState("Tiny", arcade);
        harness->StartInGame([](FixtureState&) {});
        harness->Step();
        harness->Game().PushGameState("Tiny", false);
        harness->Step();
    }
    void Press(Platform::Key key) { harness->Press(key); }
    /// Plays a game that ends with the score.
    void PlayTo(int score) {
        Press(Platform::Key::Z);
        harness->Step(60);
        ASSERT_TRUE(arcade->PlayingGame);
        arcade->SetScore(score);
        arcade->StopGame();
        harness->Step(2);
    }
};

TEST_F(HiScoreTest, AttractPlayInitialsAndAHiScoreThatSurvivesARelaunch) {
    ASSERT_TRUE(arcade->AttractShowing());
    EXPECT_EQ(arcade->TableText(), "1 BOB  00500\n2 AMY  00300\n3 JOE  00100\n4   00000\n5   00000");
    EXPECT_EQ(arcade->HiScoreText(), "00500");

    Press(Platform::Key::Z);
    Press(Platform::Key::Z);  // during the coin delay: ignored
    harness->Step(60);
    ASSERT_TRUE(arcade->PlayingGame);
    arcade->SetScore(400);
    EXPECT_EQ(arcade->ScoreText(), "00400");
    EXPECT_EQ(arcade->HiScoreText(), "00500");
    arcade->StopGame();
    harness->Step();
    harness->Step();
    ASSERT_TRUE(arcade->GameOverShowing());
    ASSERT_TRUE(arcade->EntryUI()->Visible());
    harness->Step(300);  // no time limit while entering initials
    ASSERT_TRUE(arcade->GameOverShowing());

    Press(Platform::Key::Down);  // A -> B
    Press(Platform::Key::Z);
    Press(Platform::Key::Z);
    Press(Platform::Key::Z);
    ASSERT_TRUE(arcade->AttractShowing());
    EXPECT_EQ(arcade->HiScores[1].Name, "BAA");
    EXPECT_EQ(arcade->HiScores[1].Score, 400);
    EXPECT_TRUE(arcade->HiScores[1].IsPlayerScore);

    // The next hi score of the run starts from the initials just entered.
    PlayTo(200);
    ASSERT_TRUE(arcade->EntryUI()->Visible());
    EXPECT_EQ(arcade->EntryUI()->Initials().substr(0, 1), "B");
    Press(Platform::Key::Z);
    Press(Platform::Key::Z);
    Press(Platform::Key::Z);
    EXPECT_EQ(arcade->HiScores[3].Name, "BAA");

    // Closing the application now must not lose the score, nor the initials.
    Press(Platform::Key::Q);
    EXPECT_EQ(harness->Game().CurrentGameStateName(), "InGame");
    JexSaveState::DeleteAll();
    Launch();
    EXPECT_EQ(arcade->HiScores[1].Name, "BAA");
    EXPECT_EQ(arcade->HiScores[1].Score, 400);
    EXPECT_EQ(JexSaveState::GetString("ArcadeInitials"), "BAA");
    // The arcade was made before the save was loaded: each launch starts the entry from "AAA".
    EXPECT_EQ(arcade->EntryUI()->LastInitials(), "AAA");
    PlayTo(450);
    ASSERT_TRUE(arcade->EntryUI()->Visible());
    EXPECT_EQ(arcade->EntryUI()->Initials().substr(0, 1), "A");
}

TEST_F(HiScoreTest, TheTableAndTheInitialsAreReadOncePerRunAndThenLiveInMemory) {
    EXPECT_TRUE(arcade->AddScore(700, "TOP", true));
    harness->Game().PopGameState();
    harness->Step();

    // Start Over empties the save; the table of this run stays, and the next insertion saves it whole.
    JexSaveState::DeleteAll();
    JexSaveState::SetString("ArcadeInitials", "XYZ");
    harness->Game().PushGameState("Tiny", false);
    harness->Step();
    EXPECT_EQ(arcade->HiScores[0].Name, "TOP");
    EXPECT_EQ(arcade->HiScores[1].Name, "BOB");
    EXPECT_EQ(arcade->TableText().substr(0, 12), "1 TOP  00700");
    EXPECT_FALSE(JexSaveState::HasKey("Tiny0Score"));
    PlayTo(600);
    ASSERT_TRUE(arcade->EntryUI()->Visible());
    EXPECT_EQ(arcade->EntryUI()->LastInitials(), "AAA") << "the key is not read again";
    Press(Platform::Key::Z);
    Press(Platform::Key::Z);
    Press(Platform::Key::Z);
    EXPECT_EQ(JexSaveState::GetString("Tiny0Name"), "TOP");
    EXPECT_EQ(JexSaveState::GetString("Tiny1Name"), "AAA");
    EXPECT_EQ(JexSaveState::GetString("Tiny2Name"), "BOB");
}

TEST_F(HiScoreTest, TheTableRulesAndStoredKeysOfTheWrongKind) {
    EXPECT_FALSE(arcade->IsHiScore(0));
    EXPECT_TRUE(arcade->IsHiScore(1));  // the fifth entry is 0
    EXPECT_TRUE(arcade->AddScore(500, "TOP", true));
    EXPECT_EQ(arcade->HiScores[0].Name, "TOP");  // ties go above
    EXPECT_EQ(arcade->HiScores[1].Name, "BOB");
    for (int i = 0; i < 4; ++i) arcade->AddScore(50, "LOW", true);
    EXPECT_FALSE(arcade->AddScore(10, "NO", true));
    EXPECT_EQ(JexSaveState::GetString("Tiny4Name"), "LOW");

    // A wrong kind counts as missing: a text score means no stored table, so a new arcade state
    // shows the defaults; initials that are not three letters A-Z give "AAA".
    JexSaveState::SetString("Tiny0Score", "lots");
    auto fresh = ArcadeGameState::Create<TinyArcade>();
    fresh->Start();
    EXPECT_EQ(fresh->HiScores[0].Name, "BOB");
    JexSaveState::SetInt("ArcadeInitials", 7);
    EXPECT_EQ(HiScoreEntryUI().LastInitials(), "AAA");
    JexSaveState::SetString("ArcadeInitials", "ab1");
    EXPECT_EQ(HiScoreEntryUI().LastInitials(), "AAA");
    JexSaveState::SetString("ArcadeInitials", "XYZ");
    EXPECT_EQ(HiScoreEntryUI().LastInitials(), "XYZ") << "read when the entry is made";
}

/// A game whose play only counts its updates.
class CountingArcade : public ArcadeGameState {
public:
    CountingArcade() : ArcadeGameState("Count", "Count", 100, 80) {}
    void UpdateGame(float) override { ++Updates; }
    void DoStopGame() override {
        ArcadeGameState::DoStopGame();
        ++Stops;
        UpdatesAtStop = Updates;
    }
    int Updates = 0;
    int Stops = 0;
    int UpdatesAtStop = 0;
};

class ArcadeQuitTest : public ::testing::Test {
protected:
    AdventureHarness harness{AdventureHarness::Options(), false, ArcadeImages()};
    std::shared_ptr<CountingArcade> arcade;

    void SetUp() override {
        harness.Game().AddFont("Bitfont", std::make_shared<JexImage>(128, 128, true), true);
        JexGame::InputManager->AddMapping("ArcadeQuit", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::Q}));
        arcade = ArcadeGameState::Create<CountingArcade>();
        harness.Game().AddGameState("Count", arcade);
        harness.StartInGame([](FixtureState&) {});
        harness.Step();
        harness.Game().PushGameState("Count", false);
        harness.Step();
    }
    void Press(Platform::Key key) { harness.Press(key); }
};

TEST_F(ArcadeQuitTest, QuittingAsksFirstWithPlayHeldAndNoPlaysOn) {
    ASSERT_TRUE(arcade->PlayingGame);
    // Q is the arcade's quit here; Escape quits too, and also means "No", which must not answer the
    // question it has just asked.
    for (Platform::Key quit : {Platform::Key::Q, Platform::Key::Escape}) {
        Press(quit);
        ASSERT_EQ(arcade->PopupCount(), 1);
        EXPECT_TRUE(harness.Game().Paused());
        const int updates = arcade->Updates;
        harness.Step(10);
        EXPECT_EQ(arcade->Updates, updates) << "play is held while asking";
        EXPECT_EQ(arcade->PopupCount(), 1);

        Press(Platform::Key::Enter);  // "No"
        EXPECT_EQ(arcade->PopupCount(), 0);
        EXPECT_FALSE(harness.Game().Paused());
        harness.Step(2);
        EXPECT_GT(arcade->Updates, updates);
        EXPECT_EQ(arcade->Stops, 0);
        EXPECT_TRUE(arcade->PlayingGame);
    }

    Press(Platform::Key::Q);
    Press(Platform::Key::C);  // "Yes, Quit"
    EXPECT_EQ(arcade->PopupCount(), 0);
    EXPECT_FALSE(harness.Game().Paused());
    EXPECT_EQ(arcade->Stops, 1);
    EXPECT_EQ(arcade->Updates, arcade->UpdatesAtStop) << "the update that stops does nothing else";
}

TEST_F(ArcadeQuitTest, WithoutConfirmationQuittingStopsPlayAtTheNextUpdate) {
    arcade->ConfirmOnExit = false;
    harness.platform.KeyDown(Platform::Key::Q);
    harness.Step();
    harness.platform.KeyUp(Platform::Key::Q);
    harness.Step();
    EXPECT_EQ(arcade->PopupCount(), 0);
    EXPECT_FALSE(harness.Game().Paused());
    EXPECT_EQ(arcade->Stops, 0);
    const int updates = arcade->Updates;
    harness.Step();
    EXPECT_EQ(arcade->Stops, 1);
    EXPECT_EQ(arcade->Updates, updates);
}

TEST(ArcadeWaveTest, ABaseWaveLastsTwoUpdatesAndAHandlerNeedsItsWaves) {
    class OneWave : public ArcadeGameWaveHandler {
    public:
        std::shared_ptr<ArcadeGameWave> GetNextWave() override { return std::make_shared<ArcadeGameWave>(); }
    };
    OneWave handler;
    handler.Initialize();
    EXPECT_TRUE(handler.Update(0.1f));  // nothing running
    handler.StartWave();
    EXPECT_EQ(handler.CurrentWaveNumber, 1);
    EXPECT_EQ(handler.CurrentWave->WaveNumber, 0);
    EXPECT_TRUE(handler.Update(0.1f));
    EXPECT_FALSE(handler.Update(0.1f));
    EXPECT_TRUE(handler.Update(0.1f));
    ArcadeGameWaveHandler base;
    EXPECT_THROW(base.StartWave(), Jexora::NotSupported);
}

}  // namespace
}  // namespace QuestrelTest
