#include "engine/ui/TextToggleButton.h"

namespace Jexora {

TextToggleButton::TextToggleButton(std::string name, std::string onText, std::string offText)
    : TextTouchButton(std::move(name), offText), onText(std::move(onText)), offText(std::move(offText)) {
    IsToggleButton = true;
}

void TextToggleButton::PressedChanged() {
    TextTouchButton::PressedChanged();
    SetText(Pressed ? onText : offText);
}

}  // namespace Jexora
