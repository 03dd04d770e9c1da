#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input/Buttons.h"
#include "engine/input/InputMappingBase.h"

namespace Jexora {

/// A named input over game-pad buttons, any of which counts.
class ButtonMapping : public InputMappingBase {
public:
    explicit ButtonMapping(std::vector<Jexora::Buttons> buttons) : buttons(std::move(buttons)) {}
    ButtonMapping(std::initializer_list<Jexora::Buttons> buttons)
        : ButtonMapping(std::vector<Jexora::Buttons>(buttons)) {}

    bool IsDown(JexInputManager& inputManager) override;
    bool WasPressed(JexInputManager& inputManager) override;
    bool WasReleased(JexInputManager& inputManager) override;
    /// "Button Mapping: " and each button's name followed by ";".
    std::string ToString() const;

    const std::vector<Jexora::Buttons>& Buttons() const { return buttons; }

private:
    std::vector<Jexora::Buttons> buttons;
};

}  // namespace Jexora
