/*
 * Answers for a list of buttons by asking the input manager's game pad about one after another
 * until one matches; an empty list matches nothing.
 */
#include "engine/input/ButtonMapping.h"

#include "engine/input/GamePadManager.h"
#include "engine/input/JexInputManager.h"

namespace Jexora {

bool ButtonMapping::IsDown(JexInputManager& inputManager) {
    for (Jexora::Buttons button : buttons)
        if (inputManager.GamePadManager().IsDown(button)) return true;
    return false;
}

// Edges belong to single buttons, not to the group: with A held, pressing B still counts as a
// press.
bool ButtonMapping::WasPressed(JexInputManager& inputManager) {
    for (Jexora::Buttons button : buttons)
        if (inputManager.GamePadManager().WasPressed(button)) return true;
    return false;
}

// Can be true together with IsDown, when one button is let go while another stays held.
bool ButtonMapping::WasReleased(JexInputManager& inputManager) {
    for (Jexora::Buttons button : buttons)
        if (inputManager.GamePadManager().WasReleased(button)) return true;
    return false;
}

std::string ButtonMapping::ToString() const {
    std::string text = "Button Mapping: ";
    for (Jexora::Buttons button : buttons) {
        text += ButtonsName(button);
        text += ';';
    }
    return text;
}

}  // namespace Jexora
