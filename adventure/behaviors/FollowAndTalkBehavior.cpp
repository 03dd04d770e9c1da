/*
 * Starting a follow draws the time limit and sends the actor to the object through its
 * "FindObject" search, whose find action pushes this behaviour. Update then steers by setting the
 * acceleration towards a point beside the object. While the object is on another level or in
 * another zone, the actor heads for the last position noted for it, and a new search begins once
 * the actor is in the room noted with that position.
 */
#include "adventure/behaviors/FollowAndTalkBehavior.h"

#include <cmath>

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"

namespace Questrel {

using Jexora::JexGame;

namespace {

// A missing room matches nothing, so an object without a room counts as out of sight.
bool SameZone(const Room* a, const Room* b) { return a && b && a->Zone == b->Zone; }

}  // namespace

FollowAndTalkBehavior::FollowAndTalkBehavior() : FollowOffset(15.0f * static_cast<float>(JexGame::PixelScale)) {
    TimeLengthBase = 5;
    TimeLengthRandom = 20;
}

void FollowAndTalkBehavior::StartFollow(RoomObject& object, bool forceFollow) {
    BehavingActor& actor = RequireActor();
    FollowObject = &object;
    ForceFollow = forceFollow;
    matchFollowSpeed = false;
    StartTimer();
    // The search may run its action at once, so the fields and the timer are set before it starts.
    actor.GetBehavior<FindObjectBehavior>("FindObject")
        .StartFindObject(
            object, [this] { DoFollow(); }, true, false);
}

void FollowAndTalkBehavior::DoFollow() { RequireActor().PushBehavior(*this); }

void FollowAndTalkBehavior::StopBehavior(bool resumePrevious) {
    TimedBehavior::StopBehavior(resumePrevious);
    if (Actor) Actor->Stop();
}

void FollowAndTalkBehavior::Update(float seconds) {
    // Keeps this behaviour alive to the end of the update, even if stopping it drops the other
    // references.
    std::shared_ptr<ActorBehavior> self = weak_from_this().lock();
    TimedBehavior::Update(seconds);
    BehavingActor& actor = RequireActor();
    if (!ForceFollow && TimeLeft() <= 0) {
        StopBehavior(true);
        return;
    }
    RoomObject* object = FollowObject;
    if (!object) {
        StopBehavior(true);
        return;
    }
    const float pixel = static_cast<float>(JexGame::PixelScale);
    float targetX = 0;
    // Equal bottoms mean the same floor level; an object on a ledge in the same room is therefore
    // treated as out of sight.
    if (object->BoundingBox().Bottom() != actor.BoundingBox().Bottom() || !SameZone(object->Room(), actor.Room())) {
        if (actor.Room() == lastTargetRoom) {
            actor.Stop(0.5f);
            StopBehavior(false);
            // StartFollow also draws a new time limit, so the follow's time begins again after
            // each such search.
            StartFollow(*object, ForceFollow);
            return;
        }
        targetX = lastTargetX;
    } else {
        lastTargetX = object->X;
        lastTargetRoom = object->Room();
        // The actor trails behind a moving object and stays on its own side of a standing one.
        // With the object's middle at 100, an offset of 15 and the actor at 80, the goal is 85.
        if (object->DX > 0)
            targetX = object->MidX() - FollowOffset;
        else if (object->DX < 0)
            targetX = object->MidX() + FollowOffset;
        else
            targetX = object->MidX() > actor.MidX() ? object->MidX() - FollowOffset : object->MidX() + FollowOffset;
        speakSeconds -= seconds;
        // SaySomething is tried last, only when the wait is over and the actor is silent. If it
        // returns false the wait stays used up, so the next update in sight tries again.
        if (speakSeconds <= 0 && !actor.Speaking && actor.SaySomething()) {
            const float r = JexGame::Random ? JexGame::Random->Next() : 0.0f;
            speakSeconds = SpeakSecondsBase + SpeakSecondsRandom * r;
        }
    }

    // Within five art pixels the actor counts as arrived, which keeps it from turning back and
    // forth around the goal. From then on it uses the run speed of the object, if that is a
    // MovingActor, instead of its own.
    if (std::fabs(actor.MidX() - targetX) < 5 * pixel) {
        actor.Acceleration = 0;
        if (actor.DX != 0) actor.Stop(0.25f);
        matchFollowSpeed = true;
        return;
    }
    float speed = actor.RunSpeed;
    if (matchFollowSpeed)
        if (auto* walker = dynamic_cast<MovingActor*>(object)) speed = walker->RunSpeed;
    actor.Acceleration = targetX < actor.MidX() ? -speed : speed;
}

}  // namespace Questrel
