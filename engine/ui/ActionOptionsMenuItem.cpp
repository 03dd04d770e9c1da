/*
 * Runs the stored action on a "MenuSelect" click.
 */
#include "engine/ui/ActionOptionsMenuItem.h"

#include "engine/input/JexInputManager.h"

namespace Jexora {

void ActionOptionsMenuItem::HandleInput(JexInputManager& inputManager) {
    OptionsMenuItem::HandleInput(inputManager);
    if (!inputManager.WasClicked("MenuSelect") || !action) return;
    // This reference and the copied action outlive the call, even if the action removes the row.
    std::shared_ptr<UIElement> self = weak_from_this().lock();
    std::function<void()> copy = action;
    copy();
}

}  // namespace Jexora
