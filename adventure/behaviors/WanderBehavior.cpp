/*
 * Two countdowns drive the stroll: secondsToAction spaces the choices between walking and
 * standing, and interactSeconds spaces the uses of doors. Each update first checks the time limit,
 * then may change the acceleration, and last may send a moving actor through a door it is
 * touching.
 */
#include "adventure/behaviors/WanderBehavior.h"

#include <cmath>

#include "adventure/actors/BehavingActor.h"
#include "adventure/rooms/Door.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/PixelCollision.h"

namespace Questrel {

using Jexora::JexGame;

namespace {

// Without a random source every draw is 0, which makes each chance below succeed.
float NextRandom() { return JexGame::Random ? JexGame::Random->Next() : 0.0f; }

}  // namespace

WanderBehavior::WanderBehavior() {
    DoTimer = true;
    TimeLengthBase = 10;
    TimeLengthRandom = 20;
}

void WanderBehavior::StartWander() {
    BehavingActor& actor = RequireActor();
    actor.PushBehavior(*this);
    actor.SwitchPose();
    actor.DropItem();
    StartTimer();
}

void WanderBehavior::Update(float seconds) {
    std::shared_ptr<ActorBehavior> self = weak_from_this().lock();
    TimedBehavior::Update(seconds);
    BehavingActor& actor = RequireActor();
    // With DoTimer off the stroll has no time limit.
    if (DoTimer && TimeLeft() <= 0) {
        actor.Stop();
        StopBehavior();
        return;
    }

    if (secondsToAction >= 0) secondsToAction -= seconds;
    if (secondsToAction <= 0) {
        secondsToAction = 1 + 2 * NextRandom();
        // A standing actor always sets off; a walking one picks a direction again in 60 of 100
        // choices and otherwise rests for two seconds.
        if (actor.Acceleration == 0 || NextRandom() < 0.6f) {
            Room* room = actor.Room();
            const float middle = actor.MidX();
            // Near a side without an exit the actor is sent the other way. With StartMoveX at 0
            // and a width of 20, a middle below 40 means walking right.
            if (room && !room->HasLeftExit() && middle < room->StartMoveX() + 2 * actor.Width)
                actor.Acceleration = actor.RunSpeed;
            else if (room && !room->HasRightExit() && middle > room->EndMoveX() - 2 * actor.Width)
                actor.Acceleration = -actor.RunSpeed;
            else
                actor.Acceleration = NextRandom() < 0.5f ? actor.RunSpeed : -actor.RunSpeed;
        } else {
            actor.Stop();
            actor.Acceleration = 0;
            secondsToAction = 2;
        }
    }

    if (interactSeconds >= 0) interactSeconds -= seconds;
    // The one in ten chance is drawn on each update while the actor moves, not once per door, so
    // passing slowly gives more chances.
    if (interactSeconds > 0 || actor.DX == 0 || NextRandom() >= 0.1f) return;
    Room* room = actor.Room();
    if (!room) return;
    Door* chosen = nullptr;
    bool touches = false;
    {
        // The zone override is on only while doors are tested, and the earlier value is back
        // before the door is used.
        const bool before = actor.OverrideZoneCheck;
        actor.OverrideZoneCheck = true;
        for (std::size_t i = 0; i < room->Doors.size(); ++i) {
            Door* door = room->Doors[i];
            if (!door || !actor.CanOpenDoor(door) || !PlacedAtDoor(actor, *door)) continue;
            // The first door that fits ends the scan; if the actor does not touch it, later doors
            // are not tried.
            chosen = door;
            touches = Jexora::PixelCollision::CheckCollision(actor, *door);
            break;
        }
        actor.OverrideZoneCheck = before;
    }
    if (!chosen || !touches) return;
    actor.DropItem();
    chosen->Interact(actor);
    // The actor pauses for a second after the door, and three seconds must pass before it can take
    // another, so it does not go straight back.
    actor.Acceleration = 0;
    secondsToAction = 1;
    interactSeconds = 3;
}

}  // namespace Questrel
