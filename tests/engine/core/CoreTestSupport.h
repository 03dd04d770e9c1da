#pragma once
// A headless platform and a small 2D game, for tests of the application object, its states and
// its scenes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexGame2D.h"
#include "engine/core/JexGameState.h"
#include "engine/core/JexObject.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/JexUI.h"
#include "gtest/gtest.h"
#include "platform/headless/HeadlessPlatform.h"

namespace CoreTest {

using namespace Jexora;

/// A 2D game that can run updates without a host: it makes its own input manager and UI root.
class TestGame : public JexGame2D {
public:
    TestGame(int width, int height) : JexGame2D(width, height) {}

    void PrepareForUpdates() {
        InputManager = std::make_shared<JexInputManager>();
        userInterface =
            std::make_shared<JexUI>(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    }
    std::shared_ptr<JexGameState> TransitionState() const { return transitionGameState; }
};

/// Writes every hook it receives into a shared log as "Tag.Hook".
class RecordingState : public JexGameState {
public:
    RecordingState(std::string tag, std::vector<std::string>& log) : tag(std::move(tag)), log(log) {}

    void Start() override { log.push_back(tag + ".Start"); }
    void Stop() override { log.push_back(tag + ".Stop"); }
    void BeginTransition() override {
        JexGameState::BeginTransition();
        log.push_back(tag + ".Begin");
    }
    void Update(float secondsElapsed) override { ++updates; }
    bool UpdateTransition(float transitionPercent) override {
        transitionValues.push_back(transitionPercent);
        return true;
    }
    void DrawImages() override { log.push_back(tag + ".DrawImages"); }
    void DrawImmediate() override { log.push_back(tag + ".DrawImmediate"); }
    void PostDraw() override { log.push_back(tag + ".PostDraw"); }

    int updates = 0;
    std::vector<float> transitionValues;

private:
    std::string tag;
    std::vector<std::string>& log;
};

/// A headless platform made current, and a game of the given logical size.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_unique<Platform::HeadlessPlatform>();
        Platform::SetCurrent(platform.get());
        game = std::make_shared<TestGame>(1280, 720);
        game->PrepareForUpdates();
    }
    void TearDown() override {
        game.reset();
        JexGame::InputManager.reset();
        JexGame::ScreenScale = 1;
        Platform::SetCurrent(nullptr);
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::shared_ptr<TestGame> game;
};

}  // namespace CoreTest
