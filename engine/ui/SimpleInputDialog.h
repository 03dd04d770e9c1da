#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/DialogInput.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

class HorizontalStack;
class UIElementWrapper;

/// A frameless dialog: contents above a row of buttons. Any release of an input's name fires it,
/// also of a press that began before the dialog was shown.
class SimpleInputDialog : public VerticalStack {
public:
    SimpleInputDialog();
    SimpleInputDialog(std::shared_ptr<UIElement> contents, const std::vector<DialogInput>& inputs);

    void AddInput(const DialogInput& input);
    void SetContents(std::shared_ptr<UIElement> value);
    virtual void Exit();
    const std::vector<DialogInput>& Inputs() const { return inputs; }
    const std::shared_ptr<HorizontalStack>& InputStack() const { return inputStack; }

    void HandleInput(JexInputManager& inputManager) override;

    std::function<void()> CloseAction;

private:
    std::vector<DialogInput> inputs;
    std::shared_ptr<HorizontalStack> inputStack;
    std::shared_ptr<UIElementWrapper> wrapper;
};

}  // namespace Jexora
