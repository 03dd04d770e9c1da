#pragma once
// A game on the desktop back end in a hidden window (real OpenGL ES, offscreen with
// SDL_VIDEODRIVER=offscreen), for tests that read the drawn screen back. When the environment
// variable the test names is set to a folder, every captured screen is also written there as a PNG
// for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/JexGame.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/engine/graphics/PixelIndex.h"
#include "tests/engine/host/ScreenDump.h"

namespace JexoraTest {

struct Pixel {
    std::uint8_t R, G, B;
};

/// Starts one game of GameType, Width x Height, when the host initialises.
template <class GameType, int Width, int Height>
struct GameHost : Jexora::EngineHost {
    void Initialize() override {
        Game = std::make_shared<GameType>(Width, Height);
        StartGame(Game);
    }
    std::shared_ptr<GameType> Game;
};

class DesktopScreenTest : public ::testing::Test {
protected:
    /// `dumpVariable` names the environment variable of the PNG folder.
    explicit DesktopScreenTest(std::string dumpVariable) : dumpVariable(std::move(dumpVariable)) {}

    /// Opens the hidden window, starts a HostType on it and runs the first frame; returns the host.
    /// Without a desktop it returns null and the test is skipped, or fails where
    /// SDL_VIDEODRIVER=offscreen promised one; the caller returns at once.
    template <class HostType>
    HostType* Open(const Platform::DesktopOptions& options) {
        OpenWindow(options);
        if (!platform) return nullptr;
        Platform::SetCurrent(platform.get());
        auto made = std::make_unique<HostType>();
        HostType* typed = made.get();
        host = std::move(made);
        app = std::make_unique<Jexora::EngineHostApp>(*host);
        platform->Step(*app, 1);
        return typed;
    }
    /// The same over a window of width x height.
    template <class HostType>
    HostType* Open(int width, int height) {
        Platform::DesktopOptions options;
        options.Width = width;
        options.Height = height;
        return Open<HostType>(options);
    }
    void TearDown() override {
        app.reset();
        host.reset();
        Jexora::JexGame::InputManager.reset();
        if (platform) Platform::SetCurrent(nullptr);
    }

    void Step(int frames = 1) { platform->Step(*app, frames); }

    /// Reads the screen back, top row first, and writes it out when asked to.
    void Capture(const std::string& name) {
        platform->FinishGpu();
        pixels = platform->Graphics().ReadScreen(width, height);
        DumpScreenIfAsked(dumpVariable.c_str(), name, width, height, pixels);
    }
    /// A pixel of the last capture, from the top left.
    Pixel At(int x, int y) const {
        const std::size_t i = JexoraTest::PixelIndex(x, y, width) * 4;
        return {pixels.at(i), pixels.at(i + 1), pixels.at(i + 2)};
    }
    /// Pixels in the rectangle whose colour passes the test.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Pixel)>& test) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    std::string dumpVariable;
    std::unique_ptr<Platform::DesktopPlatform> platform;
    std::unique_ptr<Jexora::EngineHost> host;
    std::unique_ptr<Jexora::EngineHostApp> app;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;

private:
    void OpenWindow(Platform::DesktopOptions options) {
        options.Hidden = true;
        try {
            platform = Platform::CreateDesktopPlatform(options);
        } catch (const std::exception& error) {
            const char* driver = std::getenv("SDL_VIDEODRIVER");
            if (driver != nullptr && std::string_view(driver) == "offscreen") FAIL() << "no desktop: " << error.what();
            GTEST_SKIP() << "no desktop: " << error.what();
        }
    }
};

}  // namespace JexoraTest
