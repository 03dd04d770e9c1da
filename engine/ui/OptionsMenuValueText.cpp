/*
 * Wraps one child, either a touch button or a plain text block, chosen once in the constructor.
 * Text and SetText find out which kind it is by casting the child, so callers need not know.
 */
#include "engine/ui/OptionsMenuValueText.h"

#include "engine/core/JexGame.h"
#include "engine/ui/OptionsMenuItem.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextTouchButton.h"

namespace Jexora {

// Both conditions must hold for a button. IsTouchable() still returns what the caller asked for,
// even when a device without touch gets plain text. The cell reads "Blah" until the first SetText.
OptionsMenuValueText::OptionsMenuValueText(bool touchable) : isTouchable(touchable) {
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    std::shared_ptr<UIElement> cell;
    if (JexGame::SupportsTouch && touchable) {
        auto button = std::make_shared<TextTouchButton>("MenuSelect", "Blah");
        button->SetFont(OptionsMenuItem::Font());
        button->SetTextColor(OptionsMenuItem::TextColor);
        cell = button;
    } else {
        auto block = std::make_shared<TextBlock>("Blah");
        block->SetFont(OptionsMenuItem::Font());
        block->TextColor = OptionsMenuItem::TextColor;
        cell = block;
    }
    cell->HorizontalAlignment = EHorizontalAlignment::Center;
    cell->VerticalAlignment = EVerticalAlignment::Center;
    SetChild(cell);
}

std::string OptionsMenuValueText::Text() const {
    if (auto button = std::dynamic_pointer_cast<TextTouchButton>(child)) return button->Text();
    if (auto block = std::dynamic_pointer_cast<TextBlock>(child)) return block->Text();
    // Reached only when the child is neither of the two kinds.
    return "";
}

void OptionsMenuValueText::SetText(const std::string& value) {
    if (auto button = std::dynamic_pointer_cast<TextTouchButton>(child))
        button->SetText(value);
    else if (auto block = std::dynamic_pointer_cast<TextBlock>(child))
        block->SetText(value);
}

}  // namespace Jexora
