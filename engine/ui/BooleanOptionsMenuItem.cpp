/*
 * Toggles a bool property from menu input and shows one of two texts for it. HandleInput writes
 * the opposite of the value just read, and UpdateBinding picks the text from the property.
 */
#include "engine/ui/BooleanOptionsMenuItem.h"

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/OptionsMenuValueText.h"

namespace Jexora {

BooleanOptionsMenuItem::BooleanOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject,
                                               const std::string& property, std::string text1, std::string text2,
                                               bool invert)
    : ObjectPropertyOptionsMenuItem(name, srcObject, property, true),
      invert(invert),
      text1(std::move(text1)),
      text2(std::move(text2)) {
    // Virtual calls during base construction do not reach this override, so the text is chosen
    // here, once invert and both texts are set.
    UpdateBinding();
}

void BooleanOptionsMenuItem::HandleInput(JexInputManager& inputManager) {
    ObjectPropertyOptionsMenuItem::HandleInput(inputManager);
    if (!inputManager.WasClicked("MenuLeft") && !inputManager.WasClicked("MenuRight") &&
        !inputManager.WasClicked("MenuSelect"))
        return;
    if (JexGame::Instance) JexGame::Instance->PlaySound("MenuSelect");
    Write(!Read<bool>());
}

void BooleanOptionsMenuItem::UpdateBinding() {
    ObjectPropertyOptionsMenuItem::UpdateBinding();
    // The comparison acts as an exclusive or: with invert set, true shows text2.
    valueText->SetText(Read<bool>() != invert ? text1 : text2);
}

}  // namespace Jexora
