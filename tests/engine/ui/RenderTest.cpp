// Real pixels from the desktop back end: the logo, a menu, popups, the about dialog and credits.
// With UI_RENDER_DIR set, every screen is also written there as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/JexGame2D.h"
#include "engine/graphics/ImageManifest.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/AboutDialog.h"
#include "engine/ui/FadeCredits.h"
#include "engine/ui/GameMenu.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/HarvelinLogoState.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/ScrollingCredits.h"
#include "platform/Image.h"
#include "platform/desktop/DesktopPlatform.h"

using namespace Jexora;

namespace {

class RenderGame : public JexGame2D {
public:
    using JexGame2D::JexGame2D;
};

class RenderHost : public EngineHost {
public:
    void Initialize() override {
        Game = std::make_shared<RenderGame>(1280, 720);
        StartGame(Game);
    }
    std::shared_ptr<RenderGame> Game;
};

struct Pixel {
    std::uint8_t R, G, B;
};

class DesktopRender : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::DesktopOptions options;
        options.Hidden = true;
        try {
            platform = Platform::CreateDesktopPlatform(options);
        } catch (const std::exception& error) {
            GTEST_SKIP() << "no desktop: " << error.what();
        }
        Platform::SetCurrent(platform.get());
        AppStore::StoreType = EAppStore::GooglePlay;
        JexGame::SupportsTouch = true;
        JexUI::ResetDefaultScale();
        host = std::make_unique<RenderHost>();
        app = std::make_unique<EngineHostApp>(*host);
        platform->Step(*app, 1);
        RenderGame& game = *host->Game;
        JexGame::InputManager->AddDefaultMappings();
        game.LoadImageManifest(game.DeserializeXml<ImageManifest>("Textures/ImageManifest.xml"));
        for (const char* name : {"MenuMove", "MenuSelect", "MenuBack", "Static", "GlassBreak"}) game.AddSound(name);
        game.DefaultFont = game.GetFont("04b25-3");
        // The packaged font is already drawn three times its art size.
        JexUI::SetDefaultScale(1);
    }
    void TearDown() override {
        app.reset();
        host.reset();
        JexGame::InputManager.reset();
        JexGame::SupportsTouch = false;
        AppStore::StoreType = EAppStore::None;
        JexUI::ResetDefaultScale();
        Platform::SetCurrent(nullptr);
    }

    RenderGame& Game() { return *host->Game; }
    void Step(int frames = 1) { platform->Step(*app, frames); }

    /// Reads the screen back, top row first, and writes it out when asked to.
    void Capture(const std::string& name) {
        platform->FinishGpu();
        pixels = platform->Graphics().ReadScreen(width, height);
        if (const char* folder = std::getenv("UI_RENDER_DIR")) {
            std::filesystem::create_directories(folder);
            std::vector<std::uint8_t> png = Platform::EncodePng(width, height, pixels, Platform::RowOrder::TopDown);
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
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

    std::unique_ptr<Platform::DesktopPlatform> platform;
    std::unique_ptr<RenderHost> host;
    std::unique_ptr<EngineHostApp> app;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

bool White(Pixel p) { return p.R > 240 && p.G > 240 && p.B > 240; }
bool Yellowish(Pixel p) { return p.R > 200 && p.G > 200 && p.B < 150; }

}  // namespace

TEST_F(DesktopRender, LogoShowsTheWordMarkOnBlack) {
    auto logo = std::make_shared<HarvelinLogoState>("Logo", 8);
    Game().AddGameState("Logo", logo);
    Game().SetGameState("Logo");
    Step(70);
    Capture("logo");
    // The H's left stem: logo column 2, rows 2 to 15.
    EXPECT_TRUE(White(At(376 + 2 * 8 + 4, 272 + 8 * 8 + 4)));
    EXPECT_FALSE(White(At(376 + 5 * 8 + 4, 272 + 4 * 8 + 4)));  // between the stems
    EXPECT_EQ(Count(0, 0, 1280, 200, White), 0);
    EXPECT_GT(Count(376, 272, 376 + 528, 272 + 176, White), 300 * 64 * 9 / 10);
}

TEST_F(DesktopRender, MenuPopupAndAboutDialog) {
    auto state = std::make_shared<PopupGameState>(Game().GetImage("PopupOutlineNinePatch"));
    GameMenu::ItemList items;
    for (const char* name : {"Continue", "Options", "About", "Quit"})
        items.push_back(std::make_shared<GameMenuItem>(name, nullptr));
    auto menu = GameMenu::Create(items, nullptr, 1);
    state->SetElement(menu);
    Game().AddGameState("Menu", state);
    Game().SetGameState("Menu");
    Step(3);
    Capture("menu");
    EXPECT_GT(Count(0, 0, 1280, 720, Yellowish), 50);  // the highlighted entry
    EXPECT_GT(Count(0, 0, 1280, 720, White), 200);
    const int litMenu = Count(0, 0, 1280, 720, [](Pixel p) { return p.R + p.G + p.B > 300; });

    state->ShowConfirmationPopup("Really quit the game?", nullptr);
    Step(3);
    Capture("popup");
    EXPECT_GT(Count(0, 0, 1280, 720, White), 200);  // the question and its buttons
    // Behind the popup the menu is dimmed to a quarter.
    const Pixel corner = At(2, 2);
    EXPECT_LT(corner.R + corner.G + corner.B, 3 * 80);
    state->ClosePopup();

    AboutDialog::GameNameAndVersion = "Brollovia\nVersion 1.0";
    AboutDialog::ExtraText = "Thanks for playing!";
    state->ShowPopup(std::make_shared<AboutDialog>());
    Step(3);
    Capture("about");
    EXPECT_GT(Count(0, 0, 1280, 720, White), 500);
    state->CloseAllPopups();
    Step(2);
    Capture("menu-again");
    EXPECT_EQ(Count(0, 0, 1280, 720, [](Pixel p) { return p.R + p.G + p.B > 300; }), litMenu);
}

TEST_F(DesktopRender, FadeAndScrollingCredits) {
    auto fade = std::make_shared<FadeCredits>();
    fade->Credits = {"A Harvelin game"};
    fade->Centered = true;
    Game().AddObject(fade);
    Step(90);  // fully shown
    Capture("fade-credits");
    EXPECT_GT(Count(440, 300, 840, 420, White), 100);
    Game().RemoveObject(fade);

    auto scrolling = std::make_shared<ScrollingCredits>();
    scrolling->SetCredits({"Brollovia", "", "Made by Harvelin", "", "Art, code and sound", "Thanks for playing"});
    scrolling->ScrollSpeed = 300;
    Game().AddObject(scrolling);
    Step(90);
    Capture("scrolling-credits");
    EXPECT_GT(Count(0, 0, 1280, 720, White), 200);
}
