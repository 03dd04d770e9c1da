#pragma once
#include "adventure/behaviors/TimedBehavior.h"

namespace Questrel {

/// Strolls about the room for 10 to 30 seconds: walks and stands in random turns, keeps away from
/// walls without an exit, and now and then goes through a door it passes.
class WanderBehavior : public TimedBehavior {
public:
    WanderBehavior();

    /// Pushes the behaviour on its actor's stack, drops what the actor carries, starts the timer.
    void StartWander();
    void Update(float seconds) override;

private:
    float secondsToAction = 0;
    float interactSeconds = 0;
};

}  // namespace Questrel
