#pragma once
// An adventure game running on the headless platform: a fixture game with plain images in place of
// art, and an in-game state whose world a test builds at every Start.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/state/AdventureGame.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/save/StorageManager.h"
#include "engine/ui/JexUI.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/launch/ProcessStatics.h"

namespace QuestrelTest {

using namespace Jexora;
using namespace Questrel;

/// The in-game state of a fixture: builds its world with the test's function after the base Start.
class FixtureState : public AdventureGameState {
public:
    std::function<void(FixtureState&)> Build;
    int Starts = 0;
    int Updates = 0;
    /// Every line reported through TextWasSaid, in order.
    std::vector<std::string> SaidTexts;

    void TextWasSaid(Speaker& speaker, const std::string& text) override { SaidTexts.push_back(text); }

    void Start() override {
        AdventureGameState::Start();
        ++Starts;
        auto build = Build;
        if (build) build(*this);
    }
    void Update(float secondsElapsed) override {
        AdventureGameState::Update(secondsElapsed);
        ++Updates;
    }
};

/// An image of that size in screen pixels, registered under the name.
struct FixtureImage {
    std::string Name;
    int Width;
    int Height;
};

class FixtureGame : public AdventureGame {
public:
    FixtureGame(int width, int height, std::vector<FixtureImage> images)
        : AdventureGame(width, height), images(std::move(images)) {}

    void LoadContent() override {
        AdventureGame::LoadContent();
        for (const FixtureImage& image : images)
            AddImage(image.Name, std::make_shared<JexImage>(image.Width, image.Height, true));
        ConfigureInput();
        State = std::make_shared<FixtureState>();
        AddGameState("InGame", State);
    }

    std::shared_ptr<FixtureState> State;

private:
    std::vector<FixtureImage> images;
};

class FixtureHost : public EngineHost {
public:
    FixtureHost(int width, int height, std::vector<FixtureImage> images)
        : width(width), height(height), images(std::move(images)) {}
    void Initialize() override {
        Game = std::make_shared<FixtureGame>(width, height, images);
        StartGame(Game);
    }
    std::shared_ptr<FixtureGame> Game;

private:
    int width;
    int height;
    std::vector<FixtureImage> images;
};

/// Pixel scale 7 (the adventure game's), so one art pixel is 7 screen pixels.
inline std::vector<FixtureImage> DefaultImages() {
    const int p = 7;
    return {
        {"PopupOutlineNinePatch", 8, 8}, {"ButtonPressed", 8, 8},     {"ButtonUnpressed", 8, 8},
        {"Backdrop", 128, 48},           {"TallBackdrop", 128, 60},   {"Door", 16 * p, 24 * p},
        {"Stairs", 16 * p, 30 * p},      {"SideDoor", 8 * p, 40 * p}, {"SideDoorOpen", 8 * p, 40 * p},
        {"Crate", 12 * p, 10 * p},       {"Actor", 8 * p, 20 * p},
    };
}

/// Starts the platform, the host and the fixture game; the in-game state is not started until
/// StartInGame.
class AdventureHarness {
public:
    explicit AdventureHarness(const Platform::HeadlessOptions& options = Options(), bool touchControls = false,
                              std::vector<FixtureImage> images = DefaultImages())
        : platform(options) {
        Platform::SetCurrent(&platform);
        TestLaunch::ResetProcessStatics();
        AppStore::StoreType = EAppStore::GooglePlay;
        JexGame::SupportsTouch = true;
        AdventureGame::SetUseTouchControls(touchControls);
        host = std::make_unique<FixtureHost>(options.Width, options.Height, std::move(images));
        app = std::make_unique<EngineHostApp>(*host);
        platform.Start(*app);
    }
    ~AdventureHarness() {
        if (host->Game && host->Game->State && host->Game->State->Scene) host->Game->State->Stop();
        World::End();
        app.reset();
        host.reset();
        JexGame::InputManager.reset();
        JexGame::SupportsTouch = false;
        AppStore::StoreType = EAppStore::None;
        JexUI::ResetDefaultScale();
        Platform::SetCurrent(nullptr);
    }

    static Platform::HeadlessOptions Options() {
        Platform::HeadlessOptions options;
        options.Width = 896;
        options.Height = 504;
        // The recorded draws are what these tests look at; a test that reads the screen asks for pixels.
        options.DrawPixels = false;
        return options;
    }

    FixtureGame& Game() { return *host->Game; }
    FixtureState& State() { return *host->Game->State; }
    /// Makes the in-game state current (a restart when it already is), building the world.
    void StartInGame(std::function<void(FixtureState&)> build) {
        State().Build = std::move(build);
        Game().SetGameState("InGame");
    }
    void Step(int frames = 1) { platform.Step(frames); }
    /// The key goes down for a frame, then up for a frame.
    void Press(Platform::Key key) {
        platform.KeyDown(key);
        Step();
        platform.KeyUp(key);
        Step();
    }

    Platform::HeadlessPlatform platform;

private:
    std::unique_ptr<FixtureHost> host;
    std::unique_ptr<EngineHostApp> app;
};

}  // namespace QuestrelTest
