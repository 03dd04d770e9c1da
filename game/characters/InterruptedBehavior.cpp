/*
 * Stops the actor when the hold begins and redirects interruptions to the one holding it.
 */
#include "game/characters/InterruptedBehavior.h"

#include "adventure/actors/BehavingActor.h"

namespace Brollo {

InterruptedBehavior::InterruptedBehavior() {
    ControlsAnimation = true;
    CanBeInterrupted = false;
}

void InterruptedBehavior::StartBehavior() {
    ActorBehavior::StartBehavior();
    RequireActor().Stop();
}

void InterruptedBehavior::InterruptBehavior() {
    // With no Interrupter set, the call does nothing and the hold stays.
    if (Questrel::BehavingActor* interrupter = Interrupter) interrupter->InterruptBehavior();
}

}  // namespace Brollo
