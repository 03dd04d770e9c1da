#pragma once
#include <functional>
#include <vector>

#include "adventure/behaviors/ActorBehavior.h"

namespace Questrel {

class Door;
class Room;
class RoomObject;

/// Walks the actor to an object anywhere in the world, room by room through doors and side exits:
/// in each room it takes the exit that ends nearest the target among those from which the target
/// can still be reached, then walks to the target's find position and runs the find action. With
/// no way on, the target counts as found.
class FindObjectBehavior : public ActorBehavior {
public:
    RoomObject* TargetObject = nullptr;
    /// When not -1, the search only ends while the target moves slower than this.
    float WaitForDX = -1;

    /// Runs the find action at once when the actor is there already; otherwise pushes the search.
    virtual void StartFindObject(RoomObject& target, std::function<void()> action, bool containingRoomOnly,
                                 bool stopOnArrival);
    virtual void FoundTarget(RoomObject& target);

    void ResumeBehavior() override;
    using ActorBehavior::StopBehavior;
    void StopBehavior(bool resumePrevious) override;
    void Update(float seconds) override;

    bool IsFound() const { return foundTarget; }
    float DesiredPosition() const { return desiredPosition; }
    Door* DesiredDoor() const { return desiredDoor; }

private:
    void Restart();
    /// Chooses the next leg from the actor's room; false when there is none.
    bool FindExit();
    bool CanReachTarget(Room* room);
    /// Whether the actor stands at the door and touches it.
    bool AtDoor(Door& door);

    Room* targetRoom = nullptr;
    // Sets of rooms, as lists: a world has a few dozen rooms, and cleared lists keep their
    // storage, so a new search allocates nothing.
    std::vector<Room*> visitedRooms;
    std::vector<Room*> searchedRooms;
    float desiredPosition = 0;
    Door* desiredDoor = nullptr;
    bool needExit = false;
    bool foundTarget = false;
    std::function<void()> findAction;
    bool findContainingRoomOnly = false;
    bool stopInstantly = false;
};

}  // namespace Questrel
