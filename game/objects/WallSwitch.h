#pragma once
#include <functional>

#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// A switch on the wall that runs its action for whoever presses it.
class WallSwitch : public Questrel::InteractableEntity {
public:
    WallSwitch();

    std::function<void()> SwitchAction;

    bool Interact(Questrel::RoomObject& entity) override;
};

}  // namespace Brollo
