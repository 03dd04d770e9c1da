/*
 * Runs a dialog's row of buttons and fires the matching input when one is clicked. AddInput
 * appends to the inputs, their click senders and the container's buttons together, so one index is
 * meant to address all three. With directional input on, HandleInput first moves the highlight or
 * fires the selected entry on "Continue"; otherwise it searches for the first input whose name was
 * clicked. Both routes end in DoAction, which closes the dialog before running the action.
 */
#include "engine/ui/DialogInputStack.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/ui/DialogButton.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

DialogInputStack::DialogInputStack(std::shared_ptr<ListUIElement> inputContainer, bool useDirectionalInput,
                                   const std::vector<DialogInput>& inputs)
    : InputContainer(std::move(inputContainer)),
      pressedNinePatch(JexUI::DefaultPressedNinePatch),
      unpressedNinePatch(JexUI::DefaultUnpressedNinePatch),
      useDirectionalInput(useDirectionalInput) {
    if (!InputContainer) throw ArgumentError("DialogInputStack needs an input container");
    child = InputContainer;
    // The name inputs here is the constructor's parameter, so AddInput growing the member of the
    // same name does not disturb this loop.
    for (const DialogInput& input : inputs) AddInput(input);
}

// Gives null for an index past the end or a child of another type, which lets SelectInput skip it.
std::shared_ptr<DialogButton> DialogInputStack::Button(std::size_t i) const {
    ListUIElement::ChildList& buttons = InputContainer->Children();
    return i < buttons.size() ? std::dynamic_pointer_cast<DialogButton>(buttons[i]) : nullptr;
}

void DialogInputStack::AddInput(const DialogInput& input) {
    inputs.push_back(input);
    inputSenders.push_back(JexInputManager::NewClickSender());
    auto button = std::make_shared<DialogButton>(input.ButtonName, input.Text);
    button->SetPressedNinePatch(pressedNinePatch);
    button->SetUnpressedNinePatch(unpressedNinePatch);
    InputContainer->Children().push_back(std::move(button));
    // Adding an input returns the selection to the first one. This also highlights the first
    // button once a second arrives, since a lone button stays plain.
    SelectInput(0);
}

void DialogInputStack::SelectInput(int pos) {
    // Without directional input the index is only stored and no button is highlighted.
    if (!useDirectionalInput) {
        selectedInput = pos;
        return;
    }
    if (selectedInput >= 0)
        if (std::shared_ptr<DialogButton> old = Button(static_cast<std::size_t>(selectedInput)))
            old->SetHighlighted(false);
    selectedInput = pos;
    if (InputContainer->Children().size() > 1 && pos >= 0)
        if (std::shared_ptr<DialogButton> now = Button(static_cast<std::size_t>(pos))) now->SetHighlighted(true);
}

void DialogInputStack::SetPressedNinePatch(std::shared_ptr<JexImage> value) {
    pressedNinePatch = std::move(value);
    UpdateInputs();
}

void DialogInputStack::SetUnpressedNinePatch(std::shared_ptr<JexImage> value) {
    unpressedNinePatch = std::move(value);
    UpdateInputs();
}

void DialogInputStack::UpdateInputs() {
    ListUIElement::ChildList& buttons = InputContainer->Children();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto button = std::dynamic_pointer_cast<BorderedTouchButton>(buttons[i]);
        // The container may hold children that are not framed buttons; these are passed over.
        if (!button) continue;
        button->SetPressedNinePatch(pressedNinePatch);
        button->SetUnpressedNinePatch(unpressedNinePatch);
    }
}

bool DialogInputStack::DoAction(const DialogInput& input) {
    // Exit may release the last outside reference to this stack, so it is held until the action
    // has run.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    // The close action may drop the dialog and an action may add inputs, so work from a copy.
    DialogInput fired = input;
    bool result = false;
    JexGame::PlayInterfaceSound("MenuSelect");
    // Closing first means that a popup opened by the action is not the one being closed. The
    // result is true if the input closed the dialog or had an action.
    if (fired.CloseOnInput) {
        Exit();
        result = true;
    }
    if (fired.Action) {
        fired.Action();
        result = true;
    }
    return result;
}

void DialogInputStack::Exit() {
    if (!CloseAction) return;
    // The copy keeps the function alive if closing clears or replaces CloseAction.
    std::function<void()> action = CloseAction;
    action();
}

void DialogInputStack::VisibilityChanged() {
    UIElementWrapper::VisibilityChanged();
    // A dialog that is shown again starts from its first input, not from the previous selection.
    if (visible) SelectInput(0);
}

void DialogInputStack::HandleInput(JexInputManager& inputManager) {
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    UIElementWrapper::HandleInput(inputManager);
    if (useDirectionalInput) {
        int count = static_cast<int>(InputContainer->Children().size());
        if (count > 1) {
            int newPos = selectedInput;
            bool moved = false;
            if (inputManager.WasClicked("MenuLeft")) {
                // Movement wraps at both ends: with three buttons, left from 0 goes to 2 and right
                // from 2 goes to 0.
                newPos = selectedInput == 0 ? count - 1 : selectedInput - 1;
                moved = true;
            } else if (inputManager.WasClicked("MenuRight")) {
                newPos = selectedInput + 1 == count ? 0 : selectedInput + 1;
                moved = true;
            }
            if (moved) {
                JexGame::PlayInterfaceSound("MenuMove");
                SelectInput(newPos);
            }
        }
        // This comes before the search by name, so with directional input "Continue" fires the
        // highlighted input even if another input bears that name.
        if (!inputs.empty() && inputManager.WasClicked("Continue", sender)) {
            if (selectedInput < 0 || static_cast<std::size_t>(selectedInput) >= inputs.size())
                throw ArgumentError("DialogInputStack: the selected input " + std::to_string(selectedInput) +
                                    " is not one of its " + std::to_string(inputs.size()) + " inputs");
            DialogInput fired = inputs[static_cast<std::size_t>(selectedInput)];
            DoAction(fired);
            inputManager.ClearPressed();
            return;
        }
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!inputManager.WasClicked(inputs[i].ButtonName, inputSenders[i])) continue;
        DialogInput fired = inputs[i];
        if (DoAction(fired)) inputManager.ClearPressed();
        // At most one input fires per call. Returning here also avoids going on with a list that
        // the action may have changed.
        return;
    }
}

}  // namespace Jexora
