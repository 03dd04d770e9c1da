#pragma once
#include "adventure/rooms/SideDoor.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The house's front door: the first opening once the ladder is found lets the guests in.
class FrontDoor : public Questrel::SideDoor {
public:
    static inline Questrel::WorldInstance<FrontDoor> Instance;

    FrontDoor();
    bool Interact(Questrel::RoomObject& entity) override;
};

}  // namespace Brollo
