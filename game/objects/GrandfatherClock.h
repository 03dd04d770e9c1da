#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The dining room's clock: it ticks and tocks as its pendulum swings.
class GrandfatherClock : public Questrel::InteractableEntity {
public:
    GrandfatherClock();
    /// Run at each frame change of "TickTock".
    void TickTock();
};

}  // namespace Brollo
