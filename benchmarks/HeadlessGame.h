#pragma once
// The real game with the packaged content on the headless platform, as the benchmarks run it: the
// game's own host, a fresh user data folder, draws recorded but not turned into pixels (so a frame
// costs what the engine and the game cost, not what a software rasteriser costs).
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/host/EngineHostApp.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/launch/HeadlessLaunch.h"

namespace Bench {

class HeadlessGame {
public:
    /// The packaged content: BROLLOVIA_CONTENT, else content/ beside the program.
    static std::filesystem::path ContentFolder();

    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Loads all content and runs frames until the start-up logo is shown; returns the frames run.
    int StartToLogo();
    /// From the logo into play: the story as far as the flags say, the player standing in the room.
    void PlayIn(std::initializer_list<std::string_view> flags, const std::string& room, float artX);

    /// One frame of the platform's loop: input, the engine's frame, the end of the graphics frame.
    void Frame();
    /// Called around the engine's part of each frame (update, draw, submission) and nothing else.
    std::function<void()> BeforeEngineFrame, AfterEngineFrame;

    void HoldKey(::Platform::Key key) { Headless().KeyDown(key); }
    void ReleaseKey(::Platform::Key key) { Headless().KeyUp(key); }

    ::Platform::HeadlessPlatform& Headless() const { return launch->Headless(); }
    /// Draw calls and submitted meshes of the last ended frame.
    int LastDrawCalls() const;
    int LastSubmissions() const;
    /// Objects in the current scene.
    std::size_t SceneObjects() const;

private:
    /// Passes the platform's callbacks on to the host's loop, with the hooks around the engine frame.
    struct App : ::Platform::IApp {
        App(HeadlessGame& game, Jexora::EngineHostApp& inner) : game(game), inner(inner) {}
        void OnStart() override { inner.OnStart(); }
        void OnFrame(float seconds) override;
        void OnPause(bool paused) override { inner.OnPause(paused); }
        void OnFocus(bool focused) override { inner.OnFocus(focused); }
        void OnQuit() override { inner.OnQuit(); }
        HeadlessGame& game;
        Jexora::EngineHostApp& inner;
    };

    std::filesystem::path userData;
    std::unique_ptr<TestLaunch::HeadlessLaunch> launch;
    std::unique_ptr<App> app;
};

}  // namespace Bench
