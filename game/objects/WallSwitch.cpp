/*
 * Runs the assigned action, if any, before the base class's interaction.
 */
#include "game/objects/WallSwitch.h"

namespace Brollo {

WallSwitch::WallSwitch() : InteractableEntity("WallSwitch") {}

bool WallSwitch::Interact(Questrel::RoomObject& entity) {
    // Calls a copy, so an action that replaces SwitchAction does not destroy itself while running.
    auto action = SwitchAction;
    if (action) action();
    return InteractableEntity::Interact(entity);
}

}  // namespace Brollo
