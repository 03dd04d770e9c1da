#pragma once
// A 1280 x 720 2D game on the desktop back end, set up as on a touch phone, for tests that read the
// drawn screen back.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/JexGame2D.h"
#include "engine/host/AppStore.h"
#include "engine/ui/JexUI.h"
#include "tests/engine/host/DesktopScreenTest.h"

namespace JexoraTest {

class DesktopRenderTest : public DesktopScreenTest {
protected:
    /// `dumpVariable` names the environment variable of the PNG folder; a `contentRoot` replaces the
    /// packaged content (for tests that draw only what they make in memory).
    explicit DesktopRenderTest(std::string dumpVariable, std::filesystem::path contentRoot = {})
        : DesktopScreenTest(std::move(dumpVariable)), contentRoot(std::move(contentRoot)) {}

    /// Derived fixtures call this first and return when there is no game.
    void SetUp() override {
        Platform::DesktopOptions options;
        if (!contentRoot.empty()) {
            std::filesystem::create_directories(contentRoot);
            options.ContentRoot = contentRoot;
        }
        Jexora::AppStore::StoreType = Jexora::EAppStore::GooglePlay;
        Jexora::JexGame::SupportsTouch = true;
        Jexora::JexUI::ResetDefaultScale();
        game = Open<Host>(options);
    }
    void TearDown() override {
        DesktopScreenTest::TearDown();
        Jexora::JexGame::SupportsTouch = false;
        Jexora::AppStore::StoreType = Jexora::EAppStore::None;
        Jexora::JexUI::ResetDefaultScale();
    }

    Jexora::JexGame2D& Game() { return *game->Game; }

    using Host = GameHost<Jexora::JexGame2D, 1280, 720>;

    std::filesystem::path contentRoot;
    Host* game = nullptr;
};

}  // namespace JexoraTest
