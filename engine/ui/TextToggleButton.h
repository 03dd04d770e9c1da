#pragma once
#include <string>

#include "engine/ui/TextTouchButton.h"

namespace Jexora {

/// A text button that toggles between an on text and an off text.
class TextToggleButton : public TextTouchButton {
public:
    TextToggleButton(std::string name, std::string onText, std::string offText);

    void PressedChanged() override;

private:
    std::string onText;
    std::string offText;
};

}  // namespace Jexora
