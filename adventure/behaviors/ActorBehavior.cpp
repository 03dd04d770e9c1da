/*
 * Keeps a behaviour's running time and its one delayed action, and takes the behaviour off its
 * actor's stack when it stops. An override of Update has to call this one, or the time and the
 * pending action stand still.
 */
#include "adventure/behaviors/ActorBehavior.h"

#include <cmath>

#include "adventure/actors/BehavingActor.h"
#include "adventure/rooms/Door.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"

namespace Questrel {

bool ActorBehavior::PlacedAtDoor(BehavingActor& actor, const Door& door) {
    // The middle has to be closer than the limit: at a PixelScale of 4, 11 units pass and 12 do
    // not.
    return actor.X == actor.StartMoveX() || static_cast<float>(actor.BoundingBox().Right()) == actor.EndMoveX() ||
           std::fabs(actor.MidX() - door.MidX()) < 3 * static_cast<float>(Jexora::JexGame::PixelScale);
}

BehavingActor& ActorBehavior::RequireActor() const {
    if (!Actor) throw Jexora::InvalidOperation("ActorBehavior: the behaviour belongs to no actor");
    return *Actor;
}

void ActorBehavior::StartBehavior() {
    ClearDoAction();
    TotalElapsedSeconds = 0;
}

void ActorBehavior::InterruptBehavior() { StopBehavior(false); }

void ActorBehavior::StopBehavior(bool resumePrevious) {
    if (Actor && Actor->CurrentBehavior() == this) Actor->PopBehavior(resumePrevious);
    ClearDoAction();
}

void ActorBehavior::Update(float seconds) {
    TotalElapsedSeconds += seconds;
    // After a run the seconds are at or below 0, so an action that was not replaced does not
    // repeat.
    if (doAction && doActionSeconds > 0) {
        doActionSeconds -= seconds;
        if (doActionSeconds <= 0) {
            // The action may replace itself or stop this behaviour: run a copy, keep the slot.
            std::function<void()> action = doAction;
            action();
        }
    }
}

void ActorBehavior::DoAction(std::function<void()> action, float inSeconds) {
    doAction = std::move(action);
    doActionSeconds = inSeconds;
}

void ActorBehavior::ClearDoAction() {
    doAction = nullptr;
    doActionSeconds = 0;
}

}  // namespace Questrel
