#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/JexInputManager.h"
#include "engine/ui/DialogInput.h"
#include "engine/ui/ListUIElement.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

class DialogButton;

/// The row of a dialog's buttons and the firing of its inputs: each frame the first input whose
/// name was clicked (a press that began while the dialog was asking) fires, closing the dialog
/// first when it says so. With directional input, left and right choose a button and "Continue"
/// fires it.
class DialogInputStack : public UIElementWrapper {
public:
    DialogInputStack(std::shared_ptr<ListUIElement> inputContainer, bool useDirectionalInput,
                     const std::vector<DialogInput>& inputs = {});

    void AddInput(const DialogInput& input);
    void SelectInput(int pos);
    /// Fires one input; false when it neither closed the dialog nor had an action.
    bool DoAction(const DialogInput& input);
    /// Runs the close action when there is one.
    virtual void Exit();

    const std::shared_ptr<JexImage>& PressedNinePatch() const { return pressedNinePatch; }
    void SetPressedNinePatch(std::shared_ptr<JexImage> value);
    const std::shared_ptr<JexImage>& UnpressedNinePatch() const { return unpressedNinePatch; }
    void SetUnpressedNinePatch(std::shared_ptr<JexImage> value);
    void UpdateInputs();

    const std::vector<DialogInput>& Inputs() const { return inputs; }
    int SelectedInput() const { return selectedInput; }
    bool UseDirectionalInput() const { return useDirectionalInput; }
    /// The button of input i, or none.
    std::shared_ptr<DialogButton> Button(std::size_t i) const;

    void VisibilityChanged() override;
    void HandleInput(JexInputManager& inputManager) override;

    std::function<void()> CloseAction;
    std::shared_ptr<ListUIElement> InputContainer;

private:
    std::shared_ptr<JexImage> pressedNinePatch;
    std::shared_ptr<JexImage> unpressedNinePatch;
    std::vector<DialogInput> inputs;
    /// One click sender per input, so that a press is remembered for the input that saw it begin.
    std::vector<JexInputManager::ClickSender> inputSenders;
    JexInputManager::ClickSender sender = JexInputManager::NewClickSender();
    int selectedInput = 0;
    bool useDirectionalInput = false;
};

}  // namespace Jexora
