/*
 * Swaps the UI root for the state's element in Start and puts the earlier root back in Stop. Both
 * throw without a user interface, after the base class call has already run.
 */
#include "engine/ui/UIGameState.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

UIGameState::UIGameState() {
    UserInterface = JexGame::Instance ? JexGame::Instance->UserInterface() : nullptr;
    UpdateWhenPaused = true;
    DrawScene = false;
}

UIGameState::UIGameState(std::shared_ptr<UIElement> element) : UIGameState() { this->element = std::move(element); }

void UIGameState::Start() {
    JexGameState::Start();
    std::shared_ptr<JexUI> ui = UserInterface;
    if (!ui) throw InvalidOperation("UIGameState::Start needs a user interface");
    // Must be read before the root is replaced, or Stop would have nothing to return to.
    previousRoot = ui->RootUIElement();
    if (std::shared_ptr<UIElement> shown = Element()) {
        ui->SetRootUIElement(shown);
        ui->PushActiveInputElement(shown);
    }
    ui->SetNeedLayoutUpdate(true);
}

void UIGameState::Stop() {
    JexGameState::Stop();
    std::shared_ptr<JexUI> ui = UserInterface;
    if (!ui) throw InvalidOperation("UIGameState::Stop needs a user interface");
    // With no element Start changes neither root nor input stack, so an unchanged root skips the
    // pop as well.
    if (ui->RootUIElement() != previousRoot) {
        ui->SetRootUIElement(previousRoot);
        ui->PopActiveInputElement();
    }
}

}  // namespace Jexora
