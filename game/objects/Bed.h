#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The player's bed, which the player refuses before dinner.
class Bed : public Questrel::InteractableEntity {
public:
    Bed();
    bool Interact(Questrel::RoomObject& entity) override;
};

}  // namespace Brollo
