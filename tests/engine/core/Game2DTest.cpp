/*
 * Checks how a 2D game turns its camera, scene and current state into frames: shaking, pausing,
 * the order of the draw passes and the host's frame call. A watcher object in the scene notes the
 * camera while it is drawn. That is the moment at which a shaken and rounded position shows,
 * because Draw() puts the real one back before it returns.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/EngineHost.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

/// Records the scene camera it sees while it is drawn.
class CameraWatcher : public JexObject {
public:
    explicit CameraWatcher(JexScene2D& scene) : scene(scene) {}
    void Draw() override { seen.emplace_back(scene.CameraX(), scene.CameraY()); }
    void Update(float secondsElapsed) override { ++updates; }
    JexScene2D& scene;
    std::vector<std::pair<float, float>> seen;
    int updates = 0;
};

/// A game started by a real host over the headless platform.
class Game2D : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<Platform::HeadlessPlatform>();
        Platform::SetCurrent(platform.get());
        host = std::make_unique<EngineHost>();
        game = std::make_shared<TestGame>(1280, 720);
        host->StartGame(game);
        ASSERT_NE(game->Scene(), nullptr);
        watcher = std::make_shared<CameraWatcher>(*game->Scene());
        game->AddObject(watcher);
        // No time passes in this update, so the camera stays where it is. It may already count as
        // an update of the watcher, so tests compare with the number they start from.
        game->UpdateInternal(0.0f);
    }
    // The game goes before its host, and the platform stays current until both are gone. The input
    // manager is static and would otherwise live on into the next test.
    void TearDown() override {
        watcher.reset();
        game.reset();
        host.reset();
        JexGame::InputManager.reset();
        Platform::SetCurrent(nullptr);
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<EngineHost> host;
    std::shared_ptr<TestGame> game;
    std::shared_ptr<CameraWatcher> watcher;
};

TEST_F(Game2D, InitializeMakesAPixelSceneTheCurrentAndUIScene) {
    EXPECT_NE(std::dynamic_pointer_cast<JexPixelScene>(game->Scene()), nullptr);
    EXPECT_EQ(game->UIScene(), game->Scene());
    EXPECT_EQ(game->UIGraphicsContext(), host->GraphicsContext2D);
    EXPECT_EQ(game->Scene()->GraphicsContext, host->GraphicsContext2D);
    ASSERT_NE(game->SingleWhitePixelImage, nullptr);
    EXPECT_TRUE(game->SingleWhitePixelImage->CanTile);
}

TEST_F(Game2D, ShakenCameraRoundsTiesToEvenAndIsRestoredAfterDraw) {
    struct Case {
        float camera, drawn;
    };
    // Ties go to the even neighbour: 12.5 is drawn at 12 and -2.5 at -2, where std::round would
    // give 13 and -3.
    for (Case c : {Case{12.5f, 12.0f}, Case{13.5f, 14.0f}, Case{-2.5f, -2.0f}}) {
        game->SetCameraX(c.camera);
        game->ShakeCamera(0, 0, 1);  // no extent: only the rounding shows
        watcher->seen.clear();
        game->Draw();
        ASSERT_EQ(watcher->seen.size(), 1u);
        EXPECT_EQ(watcher->seen[0].first, c.drawn) << c.camera;
        EXPECT_EQ(game->CameraX(), c.camera);
    }
}

TEST_F(Game2D, WithoutAShakeTheCameraIsNotRounded) {
    game->SetCameraX(10.5f);
    game->Draw();
    EXPECT_EQ(watcher->seen.back().first, 10.5f);
}

TEST_F(Game2D, ShakeOffsetFadesWithTheTimeLeftAndMovesByWholePixels) {
    game->SetCameraX(100);
    game->SetCameraY(50);
    // The extent is 8 in x and none in y, for one second. With half of the time left it shrinks to
    // 8 * 0.5 = 4, which lies around the camera at 100 as 98 to 102.
    game->ShakeCamera(8, 0, 1);
    game->UpdateInternal(0.1f);
    for (int i = 0; i < 4; ++i) game->UpdateInternal(0.1f);  // 0.5 s left
    float low = 1e9f;
    float high = -1e9f;
    // No update runs in this loop, so the time left is fixed and the spread comes from a new
    // offset at each draw.
    for (int i = 0; i < 200; ++i) {
        game->Draw();
        float x = watcher->seen.back().first;
        EXPECT_EQ(x, std::round(x));
        EXPECT_EQ(watcher->seen.back().second, 50.0f);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    EXPECT_GE(low, 98.0f);
    EXPECT_LE(high, 102.0f);
    EXPECT_LT(low, high);  // it does shake
}

TEST_F(Game2D, PausedGameNeitherUpdatesTheSceneNorMovesTheCamera) {
    // At 30 units per second the paused 0.1 s must add nothing and the resumed 0.1 s adds 3.
    game->SetCameraDX(30);
    int before = watcher->updates;
    game->PauseGame();
    game->UpdateInternal(0.1f);
    EXPECT_EQ(watcher->updates, before);
    EXPECT_EQ(game->CameraX(), 0.0f);
    game->ResumeGame();
    game->UpdateInternal(0.1f);
    EXPECT_EQ(watcher->updates, before + 1);
    EXPECT_FLOAT_EQ(game->CameraX(), 3.0f);
}

TEST_F(Game2D, DrawPassesRunInOrderAndDrawSceneFalseSkipsTheScenePass) {
    std::vector<std::string> log;
    auto state = std::make_shared<RecordingState>("S", log);
    game->AddGameState("S", state);
    game->SetGameState("S");
    // SetGameState has already written its own hooks, which are not part of the draw.
    log.clear();
    watcher->seen.clear();
    game->Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"S.DrawImages", "S.DrawImmediate", "S.PostDraw"}));
    EXPECT_EQ(watcher->seen.size(), 1u);

    // The scene's objects and the state's DrawImages belong to the same pass, so both drop out
    // together, while the two later hooks still run.
    state->DrawScene = false;
    log.clear();
    watcher->seen.clear();
    game->Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"S.DrawImmediate", "S.PostDraw"}));
    EXPECT_TRUE(watcher->seen.empty());
    EXPECT_EQ(host->DrawLayer, 9);
}

TEST_F(Game2D, TheHostFeedsTheFrameLoop) {
    std::vector<std::string> log;
    auto state = std::make_shared<RecordingState>("S", log);
    game->AddGameState("S", state);
    game->SetGameState("S");
    // One call is one update and hands its time on, so the game's clock reads 3 / 60 = 0.05 s.
    for (int i = 0; i < 3; ++i) host->OnFrame(1.0f / 60);
    EXPECT_EQ(state->updates, 3);
    EXPECT_NEAR(game->TotalSecondsElapsed(), 3.0 / 60, 1e-6);
}

}  // namespace
}  // namespace CoreTest
