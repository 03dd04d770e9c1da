/*
 * Assembles a centred popup from nested elements: a nine-patch frame holds a vertical stack, which
 * holds a wrapper with the contents and, below it, the row of inputs. The constructor builds that
 * tree once, and afterwards the methods adjust its parts. Padding and spacing go to the stacks,
 * while buttons, their images, the close action and exit go to the input stack.
 */
#include "engine/ui/InputDialog.h"

#include "engine/core/JexGame.h"
#include "engine/ui/DialogInputStack.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

// Worked out from the pixel scale at the first call and then kept: a scale of 3 gives 6.
float InputDialog::DefaultButtonSpacing() {
    if (!defaultButtonSpacing) defaultButtonSpacing = 2.0f * static_cast<float>(JexGame::PixelScale);
    return *defaultButtonSpacing;
}

// The parameter hides the member of the same name and is moved from here, so the body must use
// this->contents to reach the element.
InputDialog::InputDialog(const std::shared_ptr<JexImage>& ninePatchImage, std::shared_ptr<UIElement> contents,
                         const std::vector<DialogInput>& inputs)
    : NinePatch(ninePatchImage), contents(std::move(contents)) {
    HorizontalAlignment = EHorizontalAlignment::Center;
    VerticalAlignment = EVerticalAlignment::Center;

    // The stack has to exist before the padding setters run, since they write straight into it.
    stack = std::make_shared<VerticalStack>();
    stack->HorizontalAlignment = EHorizontalAlignment::Stretch;
    stack->VerticalAlignment = EVerticalAlignment::Stretch;
    if (JexGame::Instance) {
        // Padding is taken once, from the state that is current during construction. If that is
        // not a popup state, or there is no game, the stack keeps its own padding.
        if (auto state = std::dynamic_pointer_cast<PopupGameState>(JexGame::Instance->CurrentGameState())) {
            SetContentsHorizontalPadding(state->PopupHorizontalPadding);
            SetContentsVerticalPadding(state->PopupVerticalPadding);
        }
    }
    // Repeats what SetContentsVerticalPadding does, for the case where it was not called above, so
    // the gap between contents and inputs equals the padding at the edges.
    stack->ChildSpacing = stack->VerticalPadding;
    UIElementWrapper::SetChild(stack);

    // The wrapper holds the first place in the stack, so SetContents can swap the contents without
    // disturbing the order or the inputs below.
    wrapper = std::make_shared<UIElementWrapper>();
    wrapper->HorizontalAlignment = EHorizontalAlignment::Stretch;
    wrapper->VerticalAlignment = EVerticalAlignment::Stretch;
    stack->Children().push_back(wrapper);
    wrapper->SetChild(this->contents);

    auto container = std::make_shared<HorizontalStack>();
    container->HorizontalAlignment = EHorizontalAlignment::Center;
    container->VerticalAlignment = EVerticalAlignment::Center;
    container->ChildSpacing = DefaultButtonSpacing();
    // The container lays the inputs out side by side, while the input stack manages them and is
    // itself the element placed in the dialog.
    inputStack = std::make_shared<DialogInputStack>(container, JexGame::UseDirectionalInputInDialogs, inputs);
    inputStack->HorizontalAlignment = EHorizontalAlignment::Center;
    inputStack->VerticalAlignment = EVerticalAlignment::Bottom;
    stack->Children().push_back(inputStack);
}

const std::function<void()>& InputDialog::CloseAction() const { return inputStack->CloseAction; }
void InputDialog::SetCloseAction(std::function<void()> value) { inputStack->CloseAction = std::move(value); }
float InputDialog::ContentsHorizontalPadding() const { return stack->HorizontalPadding; }
void InputDialog::SetContentsHorizontalPadding(float value) { stack->HorizontalPadding = value; }
float InputDialog::ContentsVerticalPadding() const { return stack->VerticalPadding; }

// Both values change together to keep the inner gap equal to the edge padding: 12 gives 12 above,
// between and below.
void InputDialog::SetContentsVerticalPadding(float value) {
    stack->VerticalPadding = value;
    stack->ChildSpacing = value;
}

const std::shared_ptr<JexImage>& InputDialog::PressedNinePatch() const { return inputStack->PressedNinePatch(); }
void InputDialog::SetPressedNinePatch(std::shared_ptr<JexImage> value) {
    inputStack->SetPressedNinePatch(std::move(value));
}
const std::shared_ptr<JexImage>& InputDialog::UnpressedNinePatch() const { return inputStack->UnpressedNinePatch(); }
void InputDialog::SetUnpressedNinePatch(std::shared_ptr<JexImage> value) {
    inputStack->SetUnpressedNinePatch(std::move(value));
}
float InputDialog::ButtonSpacing() const { return inputStack->InputContainer->ChildSpacing; }
void InputDialog::SetButtonSpacing(float value) { inputStack->InputContainer->ChildSpacing = value; }
// Alignment moves the input stack as a whole within the dialog; the spacing above acts between the
// inputs in its container.
EHorizontalAlignment InputDialog::ButtonAlignment() const { return inputStack->HorizontalAlignment; }
void InputDialog::SetButtonAlignment(EHorizontalAlignment value) { inputStack->HorizontalAlignment = value; }

// The member and the wrapper's child are updated together so that they refer to the same element.
void InputDialog::SetContents(std::shared_ptr<UIElement> value) {
    contents = std::move(value);
    wrapper->SetChild(contents);
}

void InputDialog::AddInput(const DialogInput& input) { inputStack->AddInput(input); }

void InputDialog::Exit() { inputStack->Exit(); }

}  // namespace Jexora
