#pragma once
// The whole game on the headless platform with the real packaged content: the game's own host,
// game object and in-game state, a fresh user data folder and save state for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/state/AdventureGame.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/save/StorageManager.h"
#include "engine/ui/JexUI.h"
#include "game/host/BrolloEngineHost.h"
#include "game/story/InGame.h"
#include "platform/headless/HeadlessPlatform.h"

namespace BrolloTest {

class StoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("BROLLOVIA_CONTENT") == nullptr) GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the content";
        Platform::HeadlessOptions options;
        options.Width = ScreenWidth;
        options.Height = ScreenHeight;
        options.StepSeconds = stepSeconds;
        userData =
            std::filesystem::temp_directory_path() / ("brollovia-story-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(userData);
        std::filesystem::create_directories(userData);
        options.UserDataFolder = userData;
        platform = std::make_unique<Platform::HeadlessPlatform>(options);
        Platform::SetCurrent(platform.get());
        Jexora::JexSaveState::SetCurrentSaveState(nullptr);
        // The storage path is kept for the run; each test has a user data folder of its own.
        Jexora::StorageManager::SetStoragePath({});
        Jexora::JexInputManager::RequireController = false;
        Jexora::JexUI::ResetDefaultScale();
        Questrel::AdventureGame::SetUseTouchControls(false);
        host = std::make_unique<Brollo::BrolloEngineHost>();
        app = std::make_unique<Jexora::EngineHostApp>(*host);
        platform->Start(*app);
    }

    void TearDown() override {
        if (Brollo::InGame* state = Brollo::InGame::Instance(); state && state->Scene) state->Stop();
        Questrel::World::End();
        app.reset();
        host.reset();
        Jexora::JexGame::InputManager.reset();
        Jexora::JexGame::SupportsTouch = false;
        Jexora::JexGame::IsTouchOnly = false;
        Jexora::AppStore::StoreType = Jexora::EAppStore::None;
        Jexora::JexUI::ResetDefaultScale();
        Jexora::JexSaveState::SetCurrentSaveState(nullptr);
        Platform::SetCurrent(nullptr);
        platform.reset();
        std::filesystem::remove_all(userData);
    }

    Jexora::JexGame& Game() const { return *host->JexGame(); }
    Brollo::InGame& State() const {
        Brollo::InGame* state = Brollo::InGame::Instance();
        if (!state) throw std::runtime_error("no in-game state");
        return *state;
    }
    void Step(int frames = 1) { platform->Step(frames); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / stepSeconds) + 1); }

    /// The first start of the run: the intro over a new-game world.
    void StartIntro() {
        Game().SetGameState("InGame");
        Step();
    }
    /// The start after the intro, which loads the saved flags.
    void StartPlay() {
        StartIntro();
        Game().SetGameState("InGame");
        Step();
    }

    /// Writes the flags to the save file, as an earlier run would have left them.
    static void SaveFlags(std::initializer_list<std::string_view> flags) {
        for (std::string_view flag : flags) Jexora::JexSaveState::SetBool(std::string(flag), true);
        Jexora::JexSaveState::Save();
    }
    static bool Flag(std::string_view flag) { return Jexora::JexSaveState::GetBool(std::string(flag)); }

    Questrel::AdventurePlayer& Player() const { return *State().Player; }

    /// Game seconds per frame; long scenes run in coarser frames.
    float stepSeconds = 1.0f / 60.0f;
    int ScreenWidth = 1280;
    int ScreenHeight = 720;

    std::filesystem::path userData;
    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::unique_ptr<Brollo::BrolloEngineHost> host;
    std::unique_ptr<Jexora::EngineHostApp> app;
};

/// Frames of a tenth of a second (the longest the engine takes in one update), for long scenes.
class LongStoryTest : public StoryTest {
protected:
    LongStoryTest() { stepSeconds = 0.1f; }
};

}  // namespace BrolloTest
