#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PopupGameState.h"

namespace Jexora {
class Dock;
class GameMenu;
class GameMenuItem;
}  // namespace Jexora

namespace Questrel {

/// The pause menu, pushed over the suspended in-game state: continue, start over, how to play,
/// store links, about and exit, each with its own popup and confirmation. While it is current the
/// game is paused and only the menu is drawn.
class PauseMenuState : public Jexora::PopupGameState {
public:
    /// The pause menu made last, or none.
    static inline PauseMenuState* Instance = nullptr;

    /// With canSave, restarting warns and deletes the save data, and the exit item saves first.
    PauseMenuState(const std::vector<std::shared_ptr<Jexora::GameMenuItem>>& additionalMenuItems, bool canSave,
                   bool canStartOver);
    ~PauseMenuState() override;

    std::string HowToPlayIntroText;
    std::string HowToPlayInteractText = "Open doors, containers, etc.";
    std::string HowToPlayItemText = "Pick up objects, drop them or\nuse the object you are carrying.";
    std::string HowToPlayOutroText = "That's it! Experiment and have fun!";

    void Start() override;
    void Stop() override;

    /// Pops back to the suspended state.
    void Close();
    void RestartGame();
    void ActuallyRestart();
    void ShowHowToPlay();
    void ShowAbout();
    void ShowExitConfirmation();

    const std::shared_ptr<Jexora::GameMenu>& Menu() const { return pauseMenu; }
    bool CanSave() const { return canSave; }

private:
    std::shared_ptr<Jexora::Dock> mainDock;
    std::shared_ptr<Jexora::GameMenu> pauseMenu;
    std::shared_ptr<Jexora::GameMenuItem> rateGameItem;
    bool canSave;
};

}  // namespace Questrel
