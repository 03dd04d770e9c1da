#pragma once
#include <string>

#include "engine/ui/TouchButton.h"

namespace Jexora {

/// A full-width row of an image and a text that lights up while pressed, where links can open.
class LogoTouchButton : public TouchButton {
public:
    LogoTouchButton(std::string name, const std::string& imageName, const std::string& text);

    void PressedChanged() override;
};

}  // namespace Jexora
