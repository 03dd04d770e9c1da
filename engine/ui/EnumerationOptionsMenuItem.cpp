/*
 * Steps an int property through a list of names, wrapping at both ends, and shows the name that
 * belongs to its value. HandleInput writes the new index, and UpdateBinding reads it back and
 * turns it into text.
 */
#include "engine/ui/EnumerationOptionsMenuItem.h"

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/OptionsMenuValueText.h"

namespace Jexora {

EnumerationOptionsMenuItem::EnumerationOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject,
                                                       const std::string& property, std::vector<std::string> names)
    : ObjectPropertyOptionsMenuItem(name, srcObject, property, true), values(std::move(names)) {
    // Needed here because a virtual call made while the base is constructed cannot reach this
    // override, and values is filled only after the base.
    UpdateBinding();
}

void EnumerationOptionsMenuItem::HandleInput(JexInputManager& inputManager) {
    ObjectPropertyOptionsMenuItem::HandleInput(inputManager);
    const int count = static_cast<int>(values.size());
    if (count == 0) return;
    int next = 0;
    if (inputManager.WasClicked("MenuRight") || inputManager.WasClicked("MenuSelect")) {
        // With three names, right from 2 gives 3 and wraps to 0; left from 0 gives -1 and wraps to
        // 2.
        next = Read<int>() + 1;
        if (next >= count) next = 0;
    } else if (inputManager.WasClicked("MenuLeft")) {
        next = Read<int>() - 1;
        if (next < 0) next = count - 1;
    } else {
        return;
    }
    if (JexGame::Instance) JexGame::Instance->PlaySound("MenuSelect");
    Write(next);
}

void EnumerationOptionsMenuItem::UpdateBinding() {
    ObjectPropertyOptionsMenuItem::UpdateBinding();
    int index = Read<int>();
    if (index < 0 || index >= static_cast<int>(values.size()))
        throw ArgumentError("options row: value " + std::to_string(index) + " of " + property + " has no name");
    valueText->SetText(values[static_cast<std::size_t>(index)]);
}

}  // namespace Jexora
