#pragma once
#include "adventure/behaviors/ActorBehavior.h"

namespace Questrel {
class BehavingActor;
}

namespace Brollo {

/// Holds a character still while another pesters it or while it stops the player with a line.
class InterruptedBehavior : public Questrel::ActorBehavior {
public:
    InterruptedBehavior();

    /// Who holds this character.
    Questrel::BehavingActor* Interrupter = nullptr;

    void StartBehavior() override;
    /// Interrupts the interrupter's current behaviour instead, which ends a pestering.
    void InterruptBehavior() override;
};

}  // namespace Brollo
