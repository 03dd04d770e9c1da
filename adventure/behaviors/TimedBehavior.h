#pragma once
#include "adventure/behaviors/ActorBehavior.h"

namespace Questrel {

/// A behaviour of random length: TimeLengthBase plus a random share of TimeLengthRandom seconds.
/// It never ends by itself; derived behaviours check the time.
class TimedBehavior : public ActorBehavior {
public:
    bool DoTimer = true;
    float TimeLengthBase = 30;
    float TimeLengthRandom = 60;

    void StartTimer();
    /// True while the timer is off or time is left.
    bool CheckTimer() const;
    float TimeLeft() const { return timeLengthSeconds; }
    void Update(float seconds) override;

private:
    float timeLengthSeconds = 0;
};

}  // namespace Questrel
