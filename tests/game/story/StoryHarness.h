#pragma once
// The whole game on the headless platform with the real packaged content: the game's own host,
// game object and in-game state, a fresh user data folder and save state for each test.
#include <gtest/gtest.h>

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
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/JexUI.h"
#include "game/host/BrolloEngineHost.h"
#include "game/story/InGame.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/launch/HeadlessLaunch.h"
#include "tests/launch/UserDataTest.h"

namespace BrolloTest {

class StoryTest : public TestLaunch::UserDataTest {
protected:
    StoryTest() : UserDataTest("story") {}

    void SetUp() override {
        UserDataTest::SetUp();
        if (IsSkipped()) return;
        Platform::HeadlessOptions options;
        options.Width = ScreenWidth;
        options.Height = ScreenHeight;
        options.StepSeconds = stepSeconds;
        options.UserDataFolder = userData;
        options.DrawPixels = drawPixels;
        options.TouchOnly = TouchOnly;
        launch = std::make_unique<TestLaunch::HeadlessLaunch>(options);
        Questrel::AdventureGame::SetUseTouchControls(TouchControls);
        platform = &launch->Headless();
        launch->Start();
    }

    void TearDown() override {
        platform = nullptr;
        launch.reset();
        UserDataTest::TearDown();
    }

    Jexora::JexGame& Game() const { return launch->Game(); }
    Brollo::InGame& State() const { return launch->State(); }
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
    /// On only for a test that reads pixels: without them frames cost little.
    bool drawPixels = false;
    /// The device has a touch screen and nothing else, as a phone.
    bool TouchOnly = false;
    /// The on-screen arrows and buttons.
    bool TouchControls = false;

    std::unique_ptr<TestLaunch::HeadlessLaunch> launch;
    /// The launch's platform, for input and frames.
    Platform::HeadlessPlatform* platform = nullptr;
};

/// Frames of a tenth of a second (the longest the engine takes in one update), for long scenes.
class LongStoryTest : public StoryTest {
protected:
    LongStoryTest() { stepSeconds = 0.1f; }
};

}  // namespace BrolloTest
