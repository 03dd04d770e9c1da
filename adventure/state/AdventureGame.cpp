/*
 * Sets up the scale, inputs and button looks that adventure games share, and adds pause and debug
 * controls to each frame. Update runs the base update first and reads the debug inputs afterwards,
 * so a pause or a step shows its effect from the next base update on. ConfigureInput uses
 * JexGame::InputManager and images by name, so both must be ready before it is called. The in-game
 * state is reached through AdventureGameState::Instance, which may be null and is tested before
 * use.
 */
#include "adventure/state/AdventureGame.h"

#include "adventure/state/AdventureGameState.h"
#include "engine/host/AppStore.h"
#include "engine/input/ButtonMapping.h"
#include "engine/input/Buttons.h"
#include "engine/input/JexInputKey.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/KeyMapping.h"
#include "engine/ui/AboutDialog.h"
#include "engine/ui/GameMenuButton.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/UIElement.h"
#include "platform/Platform.h"

namespace Questrel {

using namespace Jexora;

AdventureGame::AdventureGame(int screenWidth, int screenHeight) : JexGame2D(screenWidth, screenHeight) {
    // This must hold its final value before the in-game state is constructed, because room sizes
    // and HUD padding are computed from it once.
    JexGame::PixelScale = 7;
    AboutDialog::NinePatchImage = "PopupOutlineNinePatch";
}

AdventureGame* AdventureGame::Instance() { return dynamic_cast<AdventureGame*>(JexGame::Instance); }

bool AdventureGame::UseTouchControls() {
    // The first answer is stored, so a later change of IsTouchOnly has no effect on it.
    if (!useTouchControls) useTouchControls = JexGame::IsTouchOnly;
    return *useTouchControls;
}

void AdventureGame::Initialize() { JexGame2D::Initialize(); }

void AdventureGame::LoadContent() {
    JexGame2D::LoadContent();
    JexUI::SetDefaultScale(1);
}

void AdventureGame::ConfigureInput() {
    JexInputManager& input = *JexGame::InputManager;
    auto pad = [&input](const std::string& name, std::initializer_list<Buttons> buttons) {
        input.AddMapping(name, std::make_shared<ButtonMapping>(buttons));
    };
    auto keys = [&input](const std::string& name, std::initializer_list<JexInputKey> keyList) {
        input.AddMapping(name, std::make_shared<KeyMapping>(keyList));
    };

    input.AddDefaultMappings(true);
    pad("Interact", {Buttons::A});
    pad("Item", {Buttons::X});
    pad("ShowPauseMenu", {Buttons::Start, Buttons::Back});
    pad("PauseGame", {Buttons::Start});
    pad(ConfirmYes, {Buttons::Y});
    pad("VisitWebsite", {Buttons::Y});
    pad("MoreGames", {Buttons::Y});

    // On these two consoles the keyboard names are mapped only in a development environment;
    // elsewhere they are added beside the pad buttons.
    bool consoleWithoutKeyboard = AppStore::StoreType == EAppStore::WiiU || AppStore::StoreType == EAppStore::N3DS;
    if (!consoleWithoutKeyboard || Platform::Current().Services().IsDevelopmentEnvironment()) {
        // Key letters do not follow the pad letters: key X interacts, while pad button X uses the
        // item.
        keys("Interact", {JexInputKey::X});
        keys("Item", {JexInputKey::Z});
        keys("PauseGame", {JexInputKey::Tab, JexInputKey::Escape});
        keys("ShowPauseMenu", {JexInputKey::Tab, JexInputKey::Escape, JexInputKey::Home});
        keys("VisitWebsite", {JexInputKey::C});
        keys(ConfirmYes, {JexInputKey::C});
    }

    std::shared_ptr<JexImage> pressed = GetImage("ButtonPressed");
    std::shared_ptr<JexImage> unpressed = GetImage("ButtonUnpressed");
    GameMenuButton::SetPressedNinePatch(pressed);
    JexUI::DefaultPressedNinePatch = pressed;
    GameMenuButton::SetUnpressedNinePatch(unpressed);
    JexUI::DefaultUnpressedNinePatch = unpressed;
    // With a PixelScale of 7 this gives 21 pixels at the sides, and the next line gives 14 above
    // and below.
    TextTouchButton::DefaultTextHorizontalPadding = static_cast<float>(3 * JexGame::PixelScale);
    TextTouchButton::DefaultTextVerticalPadding = static_cast<float>(2 * JexGame::PixelScale);
}

void AdventureGame::ShowPauseMenu() {
    PlaySound("MenuSelect");
    // Cleared before the menu is pushed, so that the press that opened it is not taken as input by
    // the menu as well.
    JexGame::InputManager->ClearPressed();
    PushGameState("PauseMenu", false);
}

void AdventureGame::ShowMoreGames() { ShowCompanyInStore(); }

void AdventureGame::Draw() { JexGame2D::Draw(); }

void AdventureGame::Update(float secondsElapsed) {
    JexGame2D::Update(secondsElapsed);
    // Ends a single step: the base update above has just run one frame with the game resumed, so
    // the game is frozen again.
    if (pauseNextFrame) {
        PauseGame();
        pauseNextFrame = false;
    }
    JexInputManager& input = *JexGame::InputManager;
    if (input.WasClicked("Pause")) {
        if (Paused()) {
            ResumeGame();
        } else {
            PauseGame();
        }
    } else if (input.WasClicked("AdvanceFrame")) {
        ResumeGame();
        pauseNextFrame = true;
    }

    AdventureGameState* state = AdventureGameState::Instance;
    // While paused, each click moves on one step: scene with interface, scene alone, interface
    // alone, then both again.
    if (!Paused() || !state || !input.WasClicked("ToggleUI")) return;
    std::shared_ptr<JexUI> ui = UserInterface();
    if (state->DrawScene && ui && ui->RootUIElement()) {
        // The root is kept here because the interface lets go of it on the next line; the
        // following click puts it back.
        uiBak = ui->RootUIElement();
        ui->SetRootUIElement(nullptr);
    } else if (state->DrawScene) {
        state->DrawScene = false;
        if (ui) ui->SetRootUIElement(uiBak);
    } else {
        state->DrawScene = true;
    }
}

void AdventureGame::ResizeScreen(int newWidth, int newHeight, bool gameSizeOnly) {
    JexGame2D::ResizeScreen(newWidth, newHeight, gameSizeOnly);
    AdventureGameState* state = AdventureGameState::Instance;
    if (state) state->ResizeScreen();
    if (std::shared_ptr<JexUI> ui = UserInterface()) ui->SetNeedLayoutUpdate(true);
    if (state) {
        // A new size moves the view abruptly anyway, so the camera jumps to its place instead of
        // gliding there. The flag must be set before UpdateCamera reads it.
        state->MoveCameraInstantly = true;
        state->UpdateCamera();
    }
}

}  // namespace Questrel
