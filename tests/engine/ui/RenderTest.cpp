// Real pixels from the desktop back end: the logo, a menu, popups, the about dialog and credits.
// With UI_RENDER_DIR set, every screen is also written there as a PNG for a person to look at.
#include <gtest/gtest.h>

#include "engine/ui/AboutDialog.h"
#include "engine/ui/FadeCredits.h"
#include "engine/ui/GameMenu.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/HarvelinLogoState.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/ScrollingCredits.h"
#include "tests/engine/ui/InterfaceRenderTest.h"

using namespace Jexora;

namespace {

using JexoraTest::Pixel;
using DesktopRender = JexoraTest::InterfaceRenderTest;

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
