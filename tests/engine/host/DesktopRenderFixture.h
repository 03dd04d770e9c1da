#pragma once
// A 1280 x 720 2D game on the desktop back end (real OpenGL ES, offscreen with
// SDL_VIDEODRIVER=offscreen), for tests that read the drawn screen back. Where no desktop can be
// opened the test is skipped. When the environment variable the test names is set to a folder,
// every captured screen is also written there as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JexGame2D.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/JexUI.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/engine/host/ScreenDump.h"

namespace JexoraTest {

struct Pixel {
    std::uint8_t R, G, B;
};

class DesktopRenderTest : public ::testing::Test {
protected:
    /// `dumpVariable` names the environment variable of the PNG folder; a `contentRoot` replaces the
    /// packaged content (for tests that draw only what they make in memory).
    explicit DesktopRenderTest(std::string dumpVariable, std::filesystem::path contentRoot = {})
        : dumpVariable(std::move(dumpVariable)), contentRoot(std::move(contentRoot)) {}

    /// Derived fixtures call this first and return when IsSkipped().
    void SetUp() override {
        Platform::DesktopOptions options;
        options.Hidden = true;
        if (!contentRoot.empty()) {
            std::filesystem::create_directories(contentRoot);
            options.ContentRoot = contentRoot;
        }
        try {
            platform = Platform::CreateDesktopPlatform(options);
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no desktop: " << error.what();
        }
        Platform::SetCurrent(platform.get());
        Jexora::AppStore::StoreType = Jexora::EAppStore::GooglePlay;
        Jexora::JexGame::SupportsTouch = true;
        Jexora::JexUI::ResetDefaultScale();
        host = std::make_unique<Host>();
        app = std::make_unique<Jexora::EngineHostApp>(*host);
        platform->Step(*app, 1);
    }
    void TearDown() override {
        app.reset();
        host.reset();
        Jexora::JexGame::InputManager.reset();
        Jexora::JexGame::SupportsTouch = false;
        Jexora::AppStore::StoreType = Jexora::EAppStore::None;
        Jexora::JexUI::ResetDefaultScale();
        Platform::SetCurrent(nullptr);
    }

    /// What the interface tests draw with: the default input, the packaged pictures, the menu
    /// sounds and the packaged font, which is already drawn three times its art size.
    void LoadInterfaceContent() {
        Jexora::JexGame2D& game = Game();
        Jexora::JexGame::InputManager->AddDefaultMappings();
        game.LoadImageManifest(game.DeserializeXml<Jexora::ImageManifest>("Textures/ImageManifest.xml"));
        for (const char* name : {"MenuMove", "MenuSelect", "MenuBack", "Static", "GlassBreak"}) game.AddSound(name);
        game.DefaultFont = game.GetFont("04b25-3");
        Jexora::JexUI::SetDefaultScale(1);
    }

    Jexora::JexGame2D& Game() { return *host->Game; }
    void Step(int frames = 1) { platform->Step(*app, frames); }

    /// Reads the screen back, top row first, and writes it out when asked to.
    void Capture(const std::string& name) {
        platform->FinishGpu();
        pixels = platform->Graphics().ReadScreen(width, height);
        DumpScreenIfAsked(dumpVariable.c_str(), name, width, height, pixels);
    }
    /// A pixel of the last capture, from the top left.
    Pixel At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    /// Pixels in the rectangle whose colour passes the test.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Pixel)>& test) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }

    struct Host : Jexora::EngineHost {
        void Initialize() override {
            Game = std::make_shared<Jexora::JexGame2D>(1280, 720);
            StartGame(Game);
        }
        std::shared_ptr<Jexora::JexGame2D> Game;
    };

    std::string dumpVariable;
    std::filesystem::path contentRoot;
    std::unique_ptr<Platform::DesktopPlatform> platform;
    std::unique_ptr<Host> host;
    std::unique_ptr<Jexora::EngineHostApp> app;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

}  // namespace JexoraTest
