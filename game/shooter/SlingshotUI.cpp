/*
 * Creates the aim button and words its label for the input in use.
 */
#include "game/shooter/SlingshotUI.h"

#include <memory>
#include <string>

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/DialogButton.h"

namespace Brollo {

namespace {

// A controller takes precedence over touch; the label is fixed at construction.
std::string AimText() {
    if (Jexora::JexGame::InputManager && Jexora::JexGame::InputManager->UseControllerAsPrimaryInput())
        return "Hold to\nAim";
    if (Jexora::JexGame::IsTouchOnly) return "Hold Here\nto Aim";
    return "Hold [c]\nto Aim";
}

}  // namespace

SlingshotUI::SlingshotUI() {
    aimButton = std::make_shared<Jexora::DialogButton>("BeginShoot", AimText());
    // The dock's child list and the member share the button.
    Children().push_back(aimButton);
}

}  // namespace Brollo
