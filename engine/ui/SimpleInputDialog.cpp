#include "engine/ui/SimpleInputDialog.h"

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

SimpleInputDialog::SimpleInputDialog() {
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    VerticalAlignment = EVerticalAlignment::Stretch;
    wrapper = std::make_shared<UIElementWrapper>();
    wrapper->HorizontalAlignment = EHorizontalAlignment::Stretch;
    wrapper->VerticalAlignment = EVerticalAlignment::Stretch;
    inputStack = std::make_shared<HorizontalStack>();
    inputStack->HorizontalAlignment = EHorizontalAlignment::Center;
    inputStack->VerticalAlignment = EVerticalAlignment::Bottom;
    children.push_back(wrapper);
    children.push_back(inputStack);
}

SimpleInputDialog::SimpleInputDialog(std::shared_ptr<UIElement> contents, const std::vector<DialogInput>& inputs)
    : SimpleInputDialog() {
    SetContents(std::move(contents));
    for (const DialogInput& input : inputs) AddInput(input);
}

void SimpleInputDialog::AddInput(const DialogInput& input) {
    inputs.push_back(input);
    inputStack->Children().push_back(std::make_shared<DialogButton>(input.ButtonName, input.Text));
}

void SimpleInputDialog::SetContents(std::shared_ptr<UIElement> value) { wrapper->SetChild(std::move(value)); }

void SimpleInputDialog::Exit() {
    if (!CloseAction) return;
    std::function<void()> action = CloseAction;
    action();
}

void SimpleInputDialog::HandleInput(JexInputManager& inputManager) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!inputManager.WasClicked(inputs[i].ButtonName)) continue;
        DialogInput fired = inputs[i];
        if (JexGame::Instance) JexGame::Instance->PlaySound("MenuSelect");
        bool acted = false;
        if (fired.CloseOnInput) {
            Exit();
            acted = true;
        }
        if (fired.Action) {
            fired.Action();
            acted = true;
        }
        if (acted) inputManager.ClearPressed();
        return;
    }
}

}  // namespace Jexora
