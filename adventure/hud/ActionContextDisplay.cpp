/*
 * Shows the current "Interact" and "Item" actions as two buttons, each a row with an input hint
 * and a text. The constructor builds both rows through MakeRow and starts hidden and transparent.
 * SetText then drives everything: it changes the texts, shows a button just when its text is not
 * empty, hides the whole display when both are empty and asks for a new layout. DrawContents holds
 * back the first draws after the display appears.
 */
#include "adventure/hud/ActionContextDisplay.h"

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/BorderedTouchButton.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/UIElementWrapper.h"

namespace Questrel {

using Jexora::EHorizontalAlignment;
using Jexora::EVerticalAlignment;

// The parameter font is moved into the member of the same name, so the constructor body must not
// use it; MakeRow reads the member.
ActionContextDisplay::ActionContextDisplay(std::shared_ptr<Jexora::JexFont> font, Jexora::JexColor labelColor,
                                           Jexora::JexColor textColor, EActionContextDisplayType displayType)
    : displayType(displayType), font(std::move(font)), labelColor(labelColor), textColor(textColor) {
    SetVisible(false);
    SetAlpha(0);

    // The text blocks must exist before MakeRow places them in the rows, and SetText later changes
    // these same blocks.
    itemText = std::make_shared<Jexora::TextBlock>();
    interactText = std::make_shared<Jexora::TextBlock>();
    itemDisplay = MakeRow("Item", displayType == EActionContextDisplayType::Touch ? "[Item] " : "[z] ", itemText);
    interactDisplay =
        MakeRow("Interact", displayType == EActionContextDisplayType::Touch ? "[Interact] " : "[x] ", interactText);

    itemButton = std::make_shared<Jexora::BorderedTouchButton>("Item", itemDisplay);
    interactButton = std::make_shared<Jexora::BorderedTouchButton>("Interact", interactDisplay);
    for (const auto& button : {itemButton, interactButton}) {
        button->VerticalAlignment = EVerticalAlignment::Center;
        button->SetVisible(false);
    }

    auto itemStack = std::make_shared<Jexora::HorizontalStack>();
    itemStack->Children().push_back(itemButton);
    auto interactWrapper = std::make_shared<Jexora::UIElementWrapper>();
    interactWrapper->SetChild(interactButton);
    Children().push_back(itemStack);
    Children().push_back(interactWrapper);
}

// Builds the hint, an input image for a game pad and the given text otherwise, followed by the
// action text. Without a font, the text blocks keep the one they were made with.
std::shared_ptr<Jexora::HorizontalStack> ActionContextDisplay::MakeRow(const std::string& inputName,
                                                                       const std::string& textHint,
                                                                       const std::shared_ptr<Jexora::TextBlock>& text) {
    auto row = std::make_shared<Jexora::HorizontalStack>();
    if (displayType == EActionContextDisplayType::GamePad) {
        auto image = std::make_shared<Jexora::ImageElement>();
        if (Jexora::JexGame::InputManager) image->SetImage(Jexora::JexGame::InputManager->GetInputImage(inputName));
        image->HorizontalAlignment = EHorizontalAlignment::Center;
        image->VerticalAlignment = EVerticalAlignment::Center;
        image->HorizontalPadding = 5;
        row->Children().push_back(image);
    } else {
        auto hint = std::make_shared<Jexora::TextBlock>(textHint);
        if (font) hint->SetFont(font);
        hint->TextColor = labelColor;
        row->Children().push_back(hint);
    }
    if (font) text->SetFont(font);
    text->TextColor = textColor;
    text->HorizontalAlignment = EHorizontalAlignment::Center;
    text->VerticalAlignment = EVerticalAlignment::Center;
    text->HorizontalPadding = 5;
    row->Children().push_back(text);
    row->HorizontalPadding = Jexora::TextTouchButton::DefaultTextHorizontalPadding;
    row->VerticalPadding = Jexora::TextTouchButton::DefaultTextVerticalPadding;
    return row;
}

void ActionContextDisplay::SetText(const std::string& interact, const std::string& item) {
    // Callers may repeat the same texts freely: without this return each call would clear a press
    // in progress and force a new layout.
    if (shownInteract == interact && shownItem == item) return;
    shownInteract = interact;
    shownItem = item;
    // A press begun under the old action must not carry over to the new one.
    interactButton->ClearPressed();
    itemButton->ClearPressed();
    interactText->SetText(interact);
    itemText->SetText(item);
    interactButton->SetVisible(!interact.empty());
    itemButton->SetVisible(!item.empty());
    if (!interactButton->Visible() && !itemButton->Visible()) {
        SetVisible(false);
    } else if (!Visible()) {
        // Runs just on the change from hidden to shown, so replacing one text with another while
        // visible skips no draws. The constructor left alpha at 0, so it has to be raised here.
        SetAlpha(1);
        // Drawn from the third draw on, once the layout has settled.
        supressFrames = 2;
        SetVisible(true);
    }
    // New texts change the size of the rows, and a hidden button changes the stack.
    if (Jexora::JexGame::Instance && Jexora::JexGame::Instance->UserInterface())
        Jexora::JexGame::Instance->UserInterface()->SetNeedLayoutUpdate(true);
}

void ActionContextDisplay::DrawContents() {
    if (supressFrames > 0) {
        --supressFrames;
        return;
    }
    VerticalStack::DrawContents();
}

}  // namespace Questrel
