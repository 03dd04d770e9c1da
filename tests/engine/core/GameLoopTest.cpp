/*
 * Checks a single frame update of the engine, with its clock, the order of its steps, its delayed
 * actions and its failures, and also the screen scale and the services a game reaches through its
 * platform. The tests call UpdateInternal with a time of their choice, so real time plays no part.
 * The input manager, screen scale, store type and current platform are static: a test that changes
 * one puts it back or leaves that to the fixture's TearDown.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexPixelScene.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineMouseHandler.h"
#include "engine/host/JexLeaderboardInterface.h"
#include "engine/input/JexTouch.h"
#include "engine/input/MouseCursor.h"
#include "engine/save/DummyStorageManager.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "engine/ui/UIElement.h"
#include "platform/Input.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

using GameLoop = GameFixture;

TEST_F(GameLoop, FrameTimeIsClampedBeforeTheUpdate) {
    // A long frame counts as MaxSecondsElapsed, 0.1 s, so that one hitch cannot move things too
    // far. The total adds the clamped times: 0.1 + 0.02 = 0.12.
    game->UpdateInternal(0.25f);
    EXPECT_FLOAT_EQ(game->SecondsElapsed(), 0.1f);
    game->UpdateInternal(0.02f);
    EXPECT_FLOAT_EQ(game->SecondsElapsed(), 0.02f);
    EXPECT_NEAR(game->TotalSecondsElapsed(), 0.12, 1e-6);
}

// One device size with its height limits, and the scale and logical size that should come out.
struct ScaleCase {
    int deviceWidth, deviceHeight;
    int minHeight, maxHeight;
    float expectedScale;
    int expectedWidth, expectedHeight;
};

// The scale grows from 1 in steps of 0.25 until the height fits the maximum: 1600 / 2 = 800 is
// above 768, 1600 / 2.25 = 711 fits, and the width 1137.8 is cut to 1137. With limits of 650 and
// 700, 711 is still too high, but the next step gives 640, under the minimum, so 2.25 stays. A
// device that starts below the minimum keeps 1.
TEST(ScreenScale, SteppedModeStopsAtTheMaximumButNeverBelowTheMinimum) {
    Platform::HeadlessPlatform platform;
    Platform::SetCurrent(&platform);
    for (ScaleCase c :
         {ScaleCase{2560, 1600, 0, 768, 2.25f, 1137, 711}, ScaleCase{1024, 600, 0, 768, 1.0f, 1024, 600},
          ScaleCase{2560, 1600, 650, 700, 2.25f, 1137, 711}, ScaleCase{800, 500, 600, 768, 1.0f, 800, 500}}) {
        TestGame game(c.deviceWidth, c.deviceHeight);
        game.SetScreenScale(c.minHeight, c.maxHeight, 0, 0, 0.25f);
        EXPECT_FLOAT_EQ(JexGame::ScreenScale, c.expectedScale) << c.deviceHeight << " max " << c.maxHeight;
        EXPECT_EQ(game.ScreenWidth(), c.expectedWidth);
        EXPECT_EQ(game.ScreenHeight(), c.expectedHeight);
    }
    TestGame game(2560, 1600);
    // A step of zero or less could never bring the height down, so it is refused.
    EXPECT_THROW(game.SetScreenScale(0, 768, 0, 0, 0.0f), ArgumentError);
    EXPECT_THROW(game.SetScreenScale(0, 768, 0, 0, -1.0f), ArgumentError);
    JexGame::ScreenScale = 1;
    Platform::SetCurrent(nullptr);
}

/// Every step of a frame that can be watched writes its name into the log; steps that have no
/// hook of their own are seen by the change they make, noted at the next hook.
class UpdateOrder : public GameFixture {
protected:
    struct Storage : DummyStorageManager {
        explicit Storage(UpdateOrder& test) : test(test) {}
        void Update(float) override { test.Mark("storage"); }
        UpdateOrder& test;
    };
    struct Root : UIElement {
        Root(UpdateOrder& test, std::string name) : test(test), name(std::move(name)) {}
        // Both ways a mouse reaches the interface arrive here as touches; only the host's handler
        // uses MouseTouchID, which tells the two apart.
        bool HandleTouch(const JexTouch& touch) override {
            test.Mark(touch.TouchID == EngineMouseHandler::MouseTouchID ? "mouse" : "touch");
            return true;
        }
        void Update(float) override { test.Mark(name); }
        UpdateOrder& test;
        std::string name;
    };
    struct Board : JexLeaderboardInterface {
        explicit Board(UpdateOrder& test) : test(test) {}
        void Update(float) override { test.Mark("leaderboard"); }
        UpdateOrder& test;
    };
    struct State : JexGameState {
        explicit State(UpdateOrder& test) : test(test) {}
        void Update(float) override { test.Mark("state"); }
        bool UpdateTransition(float) override {
            test.Mark("transition");
            return true;
        }
        UpdateOrder& test;
    };
    struct Object : JexObject {
        explicit Object(UpdateOrder& test) : test(test) {}
        void Update(float) override { test.Mark("scene"); }
        UpdateOrder& test;
    };

    // The game holds the music, so it goes before the sound effects are released. The fixture's
    // own reset of the game then finds it empty, and the platform is taken away last.
    void TearDown() override {
        AppStore::LeaderboardInterface.reset();
        JexGame::SupportsTouch = false;
        game.reset();
        SoundEffect::ReleaseAll();
        GameFixture::TearDown();
    }

    // Called by each hook. It first looks for the traces of the steps without a hook and writes a
    // newly found one ahead of the caller's own name. Such a step is thus known to lie between the
    // previous hook and this one: "clock" comes before "storage" because the storage hook is the
    // first to see time on the clock. The input manager and the cursor must exist before the first
    // call.
    void Mark(const std::string& step) {
        auto once = [this](bool changed, const char* name) {
            if (changed && std::find(log.begin(), log.end(), name) == log.end()) log.push_back(name);
        };
        once(game->TotalSecondsElapsed() > 0, "clock");
        // "Probe" is pressed by hand before the frame and no device holds it, so it reads as down
        // until the input manager updates.
        once(!JexGame::InputManager->IsDown("Probe"), "input");
        once(game->MouseCursor->ScreenPosition() != cursorBefore, "cursor");
        once(game->MusicFade() != 0, "music");
        log.push_back(step);
    }

    std::vector<std::string> log;
    JexMath::Vector2 cursorBefore;
};

TEST_F(UpdateOrder, OneFrameRunsItsStepsInTheirOrder) {
    game->StorageManager = std::make_shared<Storage>(*this);
    // A delay of 0 runs in the very next update, which makes the action a hook of this frame.
    game->AddFrameDelayedAction({0, [this] { Mark("delayed"); }});

    // The mouse button comes up this frame: the platform's mouse is routed as a touch (id 0), then
    // the host's mouse handler adds its own.
    JexGame::SupportsTouch = true;
    Platform::InputFrame frame;
    frame.MousePresent = true;
    frame.MouseX = 200;
    frame.MouseY = 100;
    frame.MouseUp[0] = true;
    platform->ScriptedInput().Events().ReplaceNextFrame(frame);
    // The scripted frame becomes the current one here; the game reads it during the update.
    platform->ScriptedInput().Events().NextFrame();
    EngineHost host;
    host.MouseHandler = std::make_shared<EngineMouseHandler>();
    host.MouseHandler->OnMouseEvent(EngineMouseHandler::MouseEventType::MouseDown, {10, 10});
    game->SetGameHost(&host);

    auto root = std::make_shared<Root>(*this, "primary");
    // The same element is the root and the active input element, so it reports both the touches
    // and the update of the primary interface.
    game->UserInterface()->SetRootUIElement(root);
    game->UserInterface()->ActiveInputUIElement = root;
    game->SecondaryUI = std::make_shared<JexUI>(0.0f, 0.0f, 640.0f, 480.0f);
    game->SecondaryUI->SetRootUIElement(std::make_shared<Root>(*this, "secondary"));
    AppStore::LeaderboardInterface = std::make_shared<Board>(*this);
    game->MouseCursor = std::make_shared<MouseCursor>("NoSuchImage", JexColor::White, 1);
    cursorBefore = game->MouseCursor->ScreenPosition();

    // The outgoing state still has transition time left when the new one starts.
    auto outgoing = std::make_shared<State>(*this);
    // Both states write the same names, so a second call from either would show up as a repeated
    // entry in the log.
    auto current = std::make_shared<State>(*this);
    outgoing->TransitionSeconds = 2;
    current->TransitionSeconds = 2;
    game->AddGameState("Old", outgoing);
    game->AddGameState("New", current);
    game->SetGameState("Old");
    game->SetGameState("New");

    // 1000 samples at 1000 per second last far longer than the 0.02 s frame, so the tune cannot
    // end during it.
    Platform::PcmClip pcm;
    pcm.SampleRate = 1000;
    pcm.Samples.assign(1000, 100);
    game->AddMusic("Tune", std::make_shared<JexSound>(
                               "Tune", std::make_shared<SoundEffect>(platform->RecordedAudio().LoadClip(pcm))));
    game->PlayBackgroundMusic("Tune", 0, 1);
    // Mark() takes any fade other than 0 as proof that the music was updated, so it has to start
    // at exactly 0.
    ASSERT_EQ(game->MusicFade(), 0);

    game->PushScene(std::make_shared<JexPixelScene>());
    game->AddObject(std::make_shared<Object>(*this));
    JexGame::InputManager->AddPressed("Probe");
    log.clear();
    game->UpdateInternal(0.02f);
    // Catches a step that ran after the last hook; it would appear between "scene" and "end".
    Mark("end");
    EXPECT_EQ(
        log, (std::vector<std::string>{"clock", "storage", "delayed", "input", "touch", "mouse", "secondary", "primary",
                                       "leaderboard", "cursor", "transition", "state", "music", "scene", "end"}));
    // The host is local to this test and is destroyed before the game, which must not keep a
    // pointer to it.
    game->SetGameHost(nullptr);
}

TEST_F(GameLoop, ResizeReappliesTheSteppedModeAndResizesTheUserInterface) {
    // At 1280 x 720 the height already fits, so the scale stays 1 for now. The game remembers the
    // limits and the step and applies them to the new size.
    game->SetScreenScale(0, 768, 0, 0, 0.25f);
    game->ResizeScreen(2560, 1600, true);
    EXPECT_FLOAT_EQ(JexGame::ScreenScale, 2.25f);
    EXPECT_EQ(game->ScreenWidth(), 1137);
    EXPECT_FLOAT_EQ(game->UserInterface()->Width, 1137);
    EXPECT_FLOAT_EQ(game->UserInterface()->Height, 711);
    EXPECT_TRUE(game->UserInterface()->NeedLayoutUpdate());

    game->SetScreenScale(2.0f);  // fixed mode keeps the size it is given
    game->ResizeScreen(1000, 500, true);
    EXPECT_FLOAT_EQ(JexGame::ScreenScale, 2.0f);
    EXPECT_EQ(game->ScreenWidth(), 1000);
}

TEST_F(GameLoop, FrameDelayedActionsRunOnceAfterTheirDelay) {
    std::vector<std::string> ran;
    game->AddFrameDelayedAction({0, [&] { ran.push_back("zero"); }});
    // The delay is the number of updates to let pass first: 2 skips two of them and runs in the
    // third.
    game->AddFrameDelayedAction({2, [&] { ran.push_back("two"); }});
    game->UpdateInternal(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));
    game->UpdateInternal(0.01f);
    EXPECT_EQ(ran.size(), 1u);
    game->UpdateInternal(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"zero", "two"}));
    // An action that has run must be off the queue, or it would run again here.
    for (int i = 0; i < 5; ++i) game->UpdateInternal(0.01f);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(GameLoop, AThrowingOrEmptyDelayedActionLeavesTheQueue) {
    std::vector<std::string> ran;
    // The first action ends the walk through the queue in the first update, and the empty one does
    // so in the second. Each is taken off in spite of its failure; otherwise it would throw in
    // every update and the third would never get its turn.
    game->AddFrameDelayedAction({0, [] { throw std::runtime_error("boom"); }});
    game->AddFrameDelayedAction({0, nullptr});
    game->AddFrameDelayedAction({0, [&] {
                                     ran.push_back("after");
                                     // Queued during the walk: waits for the next update.
                                     game->AddFrameDelayedAction({0, [&] { ran.push_back("queued"); }});
                                 }});
    EXPECT_THROW(game->UpdateInternal(0.01f), std::runtime_error);
    EXPECT_THROW(game->UpdateInternal(0.01f), InvalidOperation);
    game->UpdateInternal(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    game->UpdateInternal(0.01f);
    EXPECT_EQ(ran, (std::vector<std::string>{"after", "queued"}));
    game->UpdateInternal(0.01f);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(GameLoop, AFailingStorageUpdateIsLoggedAndTheFrameGoesOn) {
    // A storage manager keeps what it could not write and tries again each frame; play goes on
    // meanwhile, and one line tells of each run of failures.
    struct FailingStorage : DummyStorageManager {
        // Fails on demand, so that the test can end one run of failures and begin another.
        void Update(float) override {
            if (failing) throw std::runtime_error("disk full");
        }
        bool failing = true;
    };
    auto storage = std::make_shared<FailingStorage>();
    game->StorageManager = storage;
    std::vector<std::string> log;
    auto state = std::make_shared<RecordingState>("S", log);
    game->AddGameState("S", state);
    game->SetGameState("S");
    // Counts the platform's log lines that carry the message of the exception.
    auto faults = [&] {
        auto lines = platform->LogLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("disk full") != std::string::npos; });
    };
    const int before = state->updates;
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(game->UpdateInternal(0.01f));
    EXPECT_EQ(state->updates - before, 3);
    // Three failures in a row give one line, since a line per frame would flood the log.
    EXPECT_EQ(faults(), 1);
    storage->failing = false;
    // One update that succeeds ends the run, so the next failure is reported again and the count
    // reaches 2.
    game->UpdateInternal(0.01f);
    storage->failing = true;
    game->UpdateInternal(0.01f);
    EXPECT_EQ(faults(), 2);
}

TEST_F(GameLoop, ResumeDiscardsThePressesOfItsFrame) {
    game->PauseGame();
    EXPECT_TRUE(game->Paused());
    // Stands for the press that ends the pause. Were it still readable after ResumeGame, the same
    // press could pause the game again at once.
    JexGame::InputManager->AddPressed("Pause");
    game->ResumeGame();
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(JexGame::InputManager->WasPressed("Pause"));
}

TEST_F(GameLoop, UpdateWithoutUserInterfaceOrInputFails) {
    // PrepareForUpdates is not called on this game, so it has no interface. The first update fails
    // for want of an input manager; with one in place, the second fails for want of the interface.
    TestGame bare(100, 100);
    JexGame::InputManager.reset();
    EXPECT_THROW(bare.UpdateInternal(0.01f), InvalidOperation);
    JexGame::InputManager = std::make_shared<JexInputManager>();
    EXPECT_THROW(bare.UpdateInternal(0.01f), InvalidOperation);
}

TEST_F(GameLoop, TitleSafeAreaIsAMarginOnTelevisionStores) {
    EXPECT_EQ(game->TitleSafeArea(), JexMath::Rectangle(0, 0, 1280, 720));
    TestGame tv(1137, 711);
    EAppStore saved = AppStore::StoreType;
    for (EAppStore store : {EAppStore::AmazonBox, EAppStore::Xbox}) {
        AppStore::StoreType = store;
        JexMath::Rectangle area = tv.TitleSafeArea();
        // The margins fit a twentieth of each side cut to whole pixels: 1137 / 20 = 56.85 gives 56
        // and 711 / 20 = 35.55 gives 35.
        EXPECT_EQ(area.X, 56);
        EXPECT_EQ(area.Y, 35);
    }
    AppStore::StoreType = saved;
}

TEST_F(GameLoop, ConstructionRegistersTheInstanceAndARandomGenerator) {
    EXPECT_EQ(JexGame::Instance, game.get());
    EXPECT_EQ(JexGame2D::Instance(), game.get());
    EXPECT_EQ(JexGame::PixelScale, 6);
    ASSERT_NE(JexGame::Random, nullptr);
    EXPECT_EQ(game->BackgroundColor, JexColor(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(game->MaxSecondsElapsed, 0.1f);
    // The destructor takes the registration back, so the static pointer does not dangle; the reset
    // in TearDown then has nothing left to do.
    game.reset();
    EXPECT_EQ(JexGame::Instance, nullptr);
}

/// Services that accept every file shared with them and keep what they were given.
class SharingServices : public Platform::HeadlessServices {
public:
    SharingServices() : HeadlessServices(Settings{}) {}
    Platform::ServiceResult ShareFile(std::string_view fileUri, std::string_view mimeType) override {
        // Copies both views into strings, because the text they point to may be gone once the call
        // returns.
        shared.emplace_back(fileUri, mimeType);
        return answer;
    }

    std::vector<std::pair<std::string, std::string>> shared;
    // A test changes this to make sharing fail.
    Platform::ServiceResult answer = Platform::ServiceResult::Done;
};

class SharingPlatform : public Platform::HeadlessPlatform {
public:
    Platform::IServices& Services() override { return services; }
    SharingServices services;
};

TEST_F(GameLoop, SharingHandsAFileLinkAndItsTypeToThePlatform) {
    SharingPlatform sharing;
    Platform::SetCurrent(&sharing);
    game->ShareImage("/data/table.png", "image/png", "Dinner is ready!");
    game->ShareFile("/data/table.png", "image/png");
    using Shared = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sharing.services.shared,
              (Shared{{"file:///data/table.png", "image/png"}, {"file:///data/table.png", "image/png"}}));

    // A refusal by the platform must reach the caller as an exception instead of being dropped.
    sharing.services.answer = Platform::ServiceResult::Failed;
    EXPECT_THROW(game->ShareFile("/data/table.png", "image/png"), InvalidOperation);
    // The sharing platform is local to this test, so the fixture's own has to be current again
    // before it is destroyed.
    Platform::SetCurrent(platform.get());
}

// The fixture gives the game neither a storage manager nor a host, so the first two calls have
// nobody to pass the work to. Sharing does reach the platform, but the plain headless services do
// not offer it, hence the different exception.
TEST_F(GameLoop, SaveFilesAndHostServicesNeedTheirProviders) {
    EXPECT_THROW(game->SaveFileExists("PlayerPrefs"), InvalidOperation);
    EXPECT_THROW(game->OpenUrl("https://harvelin.example"), InvalidOperation);
    EXPECT_THROW(game->ShareFile("/tmp/shot.png", "image/png"), NotSupported);
}

}  // namespace
}  // namespace CoreTest
