#pragma once
#include "adventure/behaviors/TimedBehavior.h"

namespace Questrel {

class Room;
class RoomObject;

/// Keeps the actor a little behind another object for 5 to 25 seconds (or for good), chatting now
/// and then. Reaches the object first through the actor's "FindObject" behaviour.
class FollowAndTalkBehavior : public TimedBehavior {
public:
    FollowAndTalkBehavior();

    /// Distance kept from the followed object's middle (15 art pixels).
    float FollowOffset;
    float SpeakSecondsBase = 4;
    float SpeakSecondsRandom = 4;
    RoomObject* FollowObject = nullptr;
    /// Follow without time limit.
    bool ForceFollow = false;

    void StartFollow(RoomObject& object) { StartFollow(object, false); }
    void StartFollow(RoomObject& object, bool forceFollow);
    /// Pushes the follow behaviour (the find action of the search).
    void DoFollow();

    using ActorBehavior::StopBehavior;
    void StopBehavior(bool resumePrevious) override;
    void Update(float seconds) override;

private:
    float lastTargetX = 0;
    Room* lastTargetRoom = nullptr;
    float speakSeconds = 0;
    bool matchFollowSpeed = false;
};

}  // namespace Questrel
