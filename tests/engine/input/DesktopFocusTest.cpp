// Losing the window's focus on the desktop back end, driven by real SDL events: whatever is held
// then is cancelled, so neither a key nor the mouse that held an on-screen button fires it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/JexGame2D.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputKey.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/KeyMapping.h"
#include "engine/ui/Dock.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TouchButton.h"
#include "tests/engine/host/DesktopScreenTest.h"

using namespace Jexora;

namespace {

class FocusGame : public JexGame2D {
public:
    using JexGame2D::JexGame2D;
};

class DesktopFocusTest : public JexoraTest::DesktopScreenTest {
protected:
    DesktopFocusTest() : DesktopScreenTest("BROLLOVIA_DRAW_DUMP") {}

    void SetUp() override {
        AppStore::StoreType = EAppStore::GooglePlay;
        JexGame::SupportsTouch = true;
        game = Open<JexoraTest::GameHost<FocusGame, 200, 100>>(200, 100);
        if (!game) return;
        button->HorizontalAlignment = EHorizontalAlignment::Stretch;
        button->VerticalAlignment = EVerticalAlignment::Stretch;
        button->ReleaseAction = [this] { ++releases; };
        screen->Children().push_back(button);
        JexUI& ui = *game->Game->UserInterface();
        ui.SetRootUIElement(screen);
        ui.ActiveInputUIElement = screen;
        JexGame::InputManager->AddMapping(
            "Go", std::make_shared<KeyMapping>(std::initializer_list<JexInputKey>{JexInputKey::C}));
        Step(2);
    }
    void TearDown() override {
        DesktopScreenTest::TearDown();
        JexGame::SupportsTouch = false;
        AppStore::StoreType = EAppStore::None;
    }

    Uint32 WindowId() const { return SDL_GetWindowID(SDL_GL_GetCurrentWindow()); }
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void MouseButton(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 100, e.button.y = 50;
        Push(e);
    }
    void Key(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = WindowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_C;
        e.key.keysym.sym = SDLK_c;
        Push(e);
    }
    void LoseFocus() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        e.window.windowID = WindowId();
        Push(e);
    }
    /// Runs frames, asking as a dialog does every frame; counts every release and click of "Go".
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            JexInputManager& input = *JexGame::InputManager;
            ends += input.WasClicked("Go", listener) + input.WasClicked("Go") + input.WasReleased("Go");
        }
    }

    JexoraTest::GameHost<FocusGame, 200, 100>* game = nullptr;
    std::shared_ptr<Dock> screen = std::make_shared<Dock>();
    std::shared_ptr<TouchButton> button = std::make_shared<TouchButton>("Go");
    JexInputManager::ClickSender listener = JexInputManager::NewClickSender();
    int releases = 0;
    int ends = 0;
};

}  // namespace

TEST_F(DesktopFocusTest, AKeyOrTheMouseHoldingAButtonIsCancelledWhenTheFocusGoes) {
    if (!game) return;
    for (bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "key");
        mouse ? MouseButton(true) : Key(true);
        Frames(2);
        EXPECT_TRUE(JexGame::InputManager->IsDown("Go"));
        LoseFocus();
        Frames(3);
        EXPECT_FALSE(JexGame::InputManager->IsDown("Go"));
        mouse ? MouseButton(false) : Key(false);
        Frames(3);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(releases, 0);
    }

    // When the focus goes, SDL itself lets go of the keys it saw held, just before it tells of the
    // focus loss, and in the same poll: those releases belong to the loss, not to the player.
    Key(true);
    Frames(2);
    Key(false);
    LoseFocus();
    Frames(3);
    EXPECT_FALSE(JexGame::InputManager->IsDown("Go"));
    EXPECT_EQ(ends, 0);

    // A whole click afterwards is a release and a click again.
    MouseButton(true);
    Frames(1);
    MouseButton(false);
    Frames(2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(ends, 3);
}

TEST_F(DesktopFocusTest, KeysLetGoByThePlayerStillClickAroundAFocusLoss) {
    if (!game) return;
    // A release followed by other input before the focus goes is the player's own.
    Key(true);
    Frames(2);
    Key(false);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = WindowId();
    motion.motion.x = 10, motion.motion.y = 10;
    Push(motion);
    LoseFocus();
    Frames(3);
    EXPECT_EQ(ends, 3);

    // A key held through a focus loss, whose release SDL made, goes down and up as usual once
    // the focus is back.
    ends = 0;
    Key(true);
    Frames(2);
    Key(false);
    LoseFocus();
    Frames(2);
    SDL_Event gained{};
    gained.type = SDL_WINDOWEVENT;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    gained.window.windowID = WindowId();
    Push(gained);
    Frames(1);
    EXPECT_EQ(ends, 0);
    Key(true);
    Frames(1);
    EXPECT_TRUE(JexGame::InputManager->IsDown("Go"));
    Key(false);
    Frames(2);
    EXPECT_FALSE(JexGame::InputManager->IsDown("Go"));
    EXPECT_EQ(ends, 3);
}
