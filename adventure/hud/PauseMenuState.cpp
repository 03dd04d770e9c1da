/*
 * Builds the pause menu and runs the popups behind its items. The constructor picks the items from
 * the store's abilities and the two flags; Start then pauses the game and Stop resumes it, so the
 * two must stay paired. Continue and the menu's own close callback both go through Close, which
 * pops this state. Restarting and exiting first ask in a popup, and canSave decides whether they
 * touch the save data.
 */
#include "adventure/hud/PauseMenuState.h"

#include <exception>

#include "adventure/objects/ArtPixels.h"
#include "adventure/state/AdventureGame.h"
#include "engine/core/JexGame.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/AboutDialog.h"
#include "engine/ui/Dock.h"
#include "engine/ui/GameMenu.h"
#include "engine/ui/GameMenuButton.h"
#include "engine/ui/GameMenuItem.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/InputDialog.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/VerticalStack.h"

namespace Questrel {

using namespace Jexora;

namespace {

std::shared_ptr<UIElement> Spacer() {
    auto spacer = std::make_shared<UIElement>();
    spacer->Height = Px(3);
    return spacer;
}

/// The button image of the input when a game pad leads, else the key in orange.
std::shared_ptr<UIElement> Hint(const std::string& inputName, const std::string& keyText) {
    std::shared_ptr<UIElement> hint;
    JexInputManager* input = JexGame::InputManager.get();
    if (input && input->UseControllerAsPrimaryInput()) {
        hint = std::make_shared<ImageElement>(input->GetInputImage(inputName));
    } else {
        auto text = std::make_shared<TextBlock>(keyText);
        text->TextColor = JexColor::Orange;
        hint = text;
    }
    hint->VerticalAlignment = EVerticalAlignment::Center;
    hint->HorizontalPadding = Px(2);
    return hint;
}

std::shared_ptr<UIElement> HintRow(const std::string& inputName, const std::string& keyText, const std::string& line) {
    auto row = std::make_shared<HorizontalStack>();
    row->Children().push_back(Hint(inputName, keyText));
    auto text = std::make_shared<TextBlock>(line);
    text->VerticalAlignment = EVerticalAlignment::Center;
    row->Children().push_back(text);
    return row;
}

// The first match wins, so the order matters: a device with both a mouse and a touchscreen gets
// the mouse line unless a controller leads.
std::string MovementLine() {
    if (AppStore::StoreType == EAppStore::N3DS) return "Use the Circle Pad or the +Control Pad to move.";
    if (JexGame::InputManager && JexGame::InputManager->UseControllerAsPrimaryInput())
        return "Move with the Left Stick.";
    if (AppStore::HasMouse()) return "Move with the arrow keys or tap with the mouse.";
    if (JexGame::SupportsTouch) return "Move with the touchscreen or Left Stick.";
    return "Use the directional controls to move left and right.";
}

}  // namespace

PauseMenuState::PauseMenuState(const std::vector<std::shared_ptr<GameMenuItem>>& additionalMenuItems, bool canSave,
                               bool canStartOver)
    : PopupGameState(PopupGameState::OutlineFrame()), mainDock(std::make_shared<Dock>()), canSave(canSave) {
    // A newer menu takes over the pointer even while an older one still exists.
    Instance = this;
    // Start pauses the game, and this state has to go on updating during that pause for the menu
    // to respond.
    UpdateWhenPaused = true;
    DrawScene = false;

    GameMenu::ItemList items;
    // The items' actions hold a plain pointer to this state, so an item or a copy of Menu() must
    // not be activated after the state is gone.
    items.push_back(std::make_shared<GameMenuItem>("Continue", [this] { Close(); }));
    if (canStartOver) items.push_back(std::make_shared<GameMenuItem>("Start Over", [this] { RestartGame(); }));
    items.push_back(std::make_shared<GameMenuItem>("How To Play", [this] { ShowHowToPlay(); }));
    if (AppStore::CanRateGame()) {
        // Kept as a member so that Start can find its button again; it stays null where rating
        // isn't offered.
        rateGameItem = std::make_shared<GameMenuItem>("Rate Game", [] {
            if (JexGame::Instance) JexGame::Instance->RateGame();
        });
        items.push_back(rateGameItem);
    }
    if (AppStore::CanShowMoreGames())
        items.push_back(std::make_shared<GameMenuItem>("More Games", [] {
            if (AdventureGame* game = AdventureGame::Instance()) game->ShowMoreGames();
        }));
    items.push_back(std::make_shared<GameMenuItem>("About", [this] { ShowAbout(); }));
    // The caller's items land between "About" and the exit item, in the order given.
    for (const auto& item : additionalMenuItems) items.push_back(item);
    if (AppStore::AllowsUserExit())
        items.push_back(std::make_shared<GameMenuItem>(canSave ? "Save and Exit" : "Exit Game",
                                                       [this] { ShowExitConfirmation(); }));

    pauseMenu = GameMenu::Create(items, [this] { Close(); });
    pauseMenu->HorizontalAlignment = EHorizontalAlignment::Center;
    pauseMenu->VerticalAlignment = EVerticalAlignment::Center;
    pauseMenu->HorizontalPadding = Px(2);
    pauseMenu->VerticalPadding = Px(1);
    mainDock->Children().push_back(pauseMenu);
    SetElement(mainDock);
}

PauseMenuState::~PauseMenuState() {
    // If another menu was made in the meantime, Instance already points to that one and must
    // survive this destructor.
    if (Instance == this) Instance = nullptr;
}

void PauseMenuState::Start() {
    PopupGameState::Start();
    // The item refers to its button only weakly, so the button may not exist. If it does, it is
    // shown again each time the menu starts.
    if (rateGameItem)
        if (auto button = rateGameItem->UIElement.lock()) button->SetVisible(true);
    // Index 0 is "Continue", which is added first and without a condition, so each start begins on
    // the harmless choice.
    pauseMenu->SelectIndex(0, false);
    if (JexGame::Instance) JexGame::Instance->PauseGame();
}

void PauseMenuState::Stop() {
    PopupGameState::Stop();
    // Drops the presses made in the menu so the game doesn't act on them once it resumes.
    if (JexGame::InputManager) JexGame::InputManager->ClearPressed();
    if (JexGame::Instance) JexGame::Instance->ResumeGame();
}

void PauseMenuState::Close() {
    if (JexGame::InputManager) JexGame::InputManager->ClearPressed();
    if (JexGame::Instance) JexGame::Instance->PopGameState();
}

void PauseMenuState::RestartGame() {
    std::string text = canSave ? "This will overwrite your current progress.\nAre you sure you want to restart?"
                               : "Are you sure you want to restart?";
    // "No" carries no action of its own and sits on the continue/back input, so a hasty press
    // there doesn't restart; only the separate confirm input does.
    ShowPopup(text, {DialogInput("ContinueOrBack", "No"),
                     DialogInput(AdventureGame::ConfirmYes, "Yes, Restart", [this] { ActuallyRestart(); })});
}

void PauseMenuState::ActuallyRestart() {
    Close();
    JexGame::Debug("Restarting");
    if (canSave) {
        // The state is emptied before the file is deleted, because the fallback below saves that
        // state: in the other order it could write the old progress back.
        JexSaveState::DeleteAll();
        try {
            JexSaveState::DeleteSaveData();
        } catch (const std::exception& error) {
            // The old file would bring the old progress back at the next launch: overwrite it.
            JexGame::Debug(std::string("Deleting the save data failed: ") + error.what());
            try {
                JexSaveState::Save();
            } catch (const std::exception& saveError) {
                // Both failures are only logged, so the restart goes ahead even when the storage
                // can't be written.
                JexGame::Debug(std::string("Saving the empty state failed: ") + saveError.what());
            }
        }
    }
    if (JexGame::Instance) JexGame::Instance->SetGameState("InGame");
}

void PauseMenuState::ShowHowToPlay() {
    DialogInput continueInput("ContinueOrBack", "Continue");
    // With touch controls the popup is one plain text that names the on-screen buttons. Only
    // HowToPlayIntroText is used here; the interact, item and outro texts appear just in the
    // version below.
    if (AdventureGame::UseTouchControls()) {
        ShowPopup(
            HowToPlayIntroText +
                "\n\n- Hold the arrow buttons to move.\n- Use \"Interact\" to open doors, containers, etc.\n- Use "
                "\"Item\" to pick up objects, drop them or\n   use the object you are carrying.\n\nThat's it! "
                "Experiment and have fun!",
            {continueInput});
        return;
    }
    // Built anew on each call, so the movement line and the hints match the input device that
    // leads at that moment, for example a button image with a controller and "[x]" with a
    // keyboard.
    auto stack = std::make_shared<VerticalStack>();
    stack->Children().push_back(std::make_shared<TextBlock>(HowToPlayIntroText));
    stack->Children().push_back(Spacer());
    stack->Children().push_back(std::make_shared<TextBlock>(MovementLine()));
    stack->Children().push_back(Spacer());
    stack->Children().push_back(HintRow("Interact", "[x]", HowToPlayInteractText));
    auto itemRow = HintRow("Item", "[z]", HowToPlayItemText);
    itemRow->VerticalPadding = Px(3);
    stack->Children().push_back(itemRow);
    stack->Children().push_back(std::make_shared<TextBlock>(HowToPlayOutroText));
    ShowPopup(stack, {continueInput});
}

void PauseMenuState::ShowAbout() {
    auto about = std::make_shared<AboutDialog>();
    // Closes only the popup; the pause menu beneath stays open and the game stays paused.
    about->SetCloseAction([this] { ClosePopup(); });
    ShowPopup(about);
}

void PauseMenuState::ShowExitConfirmation() {
    ShowPopup("Are you sure you want to exit\nthe game?",
              {DialogInput("ContinueOrBack", "No"), DialogInput(AdventureGame::ConfirmYes, "Yes, Exit", [this] {
                   // Progress not yet on disk (flags that wait for the next save) is written first.
                   if (canSave) {
                       try {
                           JexSaveState::Save();
                       } catch (const std::exception& error) {
                           // A failed save is logged and does not keep the player from leaving.
                           JexGame::Debug(std::string("Saving before exit failed: ") + error.what());
                       }
                   }
                   if (JexGame::Instance) JexGame::Instance->Exit();
               })});
}

}  // namespace Questrel
