/*
 * Assembles a framed button from a row holding an optional prompt image and a text label. The
 * button name does double duty, naming the touch button and selecting the prompt image. The label
 * is kept in a member because the button's direct child is the frame, not the row, and
 * SetHighlighted needs to recolour it.
 */
#include "engine/ui/DialogButton.h"

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextTouchButton.h"

namespace Jexora {

DialogButton::DialogButton(const std::string& buttonName, const std::string& displayText)
    : BorderedTouchButton(buttonName) {
    auto row = std::make_shared<HorizontalStack>();
    row->HorizontalAlignment = EHorizontalAlignment::Stretch;
    row->VerticalAlignment = EVerticalAlignment::Center;
    row->HorizontalPadding = TextTouchButton::DefaultTextHorizontalPadding;
    row->VerticalPadding = TextTouchButton::DefaultTextVerticalPadding;
    // Without an input manager, or without an image for this input, the row holds just the label.
    if (std::shared_ptr<JexInputManager> input = JexGame::InputManager) {
        if (std::shared_ptr<JexImage> prompt = input->GetInputImage(buttonName)) {
            auto image = std::make_shared<ImageElement>(std::move(prompt));
            image->VerticalAlignment = EVerticalAlignment::Top;
            row->Children().push_back(std::move(image));
        }
    }
    displayTextBlock = std::make_shared<TextBlock>(displayText);
    displayTextBlock->TextColor = TextTouchButton::DefaultTextColor;
    displayTextBlock->HorizontalPadding = 5;
    displayTextBlock->VerticalAlignment = EVerticalAlignment::Top;
    row->Children().push_back(displayTextBlock);
    BorderedTouchButton::SetChild(std::move(row));
}

void DialogButton::SetHighlighted(bool highlighted) {
    // The null check is unnecessary because the constructor creates the label unconditionally.
    displayTextBlock->TextColor = highlighted ? JexColor::Yellow : TextTouchButton::DefaultTextColor;
    ContentsChanged();
}

}  // namespace Jexora
