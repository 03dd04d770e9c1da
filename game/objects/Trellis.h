#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The porch trellis: the player climbs onto the porch roof and back down.
class Trellis : public Questrel::InteractableEntity {
public:
    Trellis();
    bool Interact(Questrel::RoomObject& entity) override;
};

}  // namespace Brollo
