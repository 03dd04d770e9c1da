/*
 * Leads an actor from room to room to a target object and then runs the find action. Update asks
 * FindExit for the next room when needExit is set, and steers through Acceleration towards a door,
 * a room edge or the target. visitedRooms lasts for a whole search, so the way does not turn back,
 * while searchedRooms starts empty in every FindExit. The find action also runs when no exit leads
 * on, so it must not take arrival for granted.
 */
#include "adventure/behaviors/FindObjectBehavior.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "adventure/actors/BehavingActor.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/rooms/Door.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/PixelCollision.h"

namespace Questrel {

using Jexora::JexGame;

namespace {

float Pixel() { return static_cast<float>(JexGame::PixelScale); }

float Distance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

bool Contains(const std::vector<Room*>& rooms, const Room* room) {
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
}

void Insert(std::vector<Room*>& rooms, Room* room) {
    if (!Contains(rooms, room)) rooms.push_back(room);
}

}  // namespace

void FindObjectBehavior::StartFindObject(RoomObject& target, std::function<void()> action, bool containingRoomOnly,
                                         bool stopOnArrival) {
    BehavingActor& actor = RequireActor();
    const bool inTargetRoom = actor.Room() == target.Room();
    // Less than one art pixel off counts as there. The action then runs at once, inside this call,
    // and the behaviour is not pushed.
    if (inTargetRoom && (containingRoomOnly || std::fabs(actor.MidX() - target.FindXPosition()) < Pixel())) {
        if (action) action();
        return;
    }
    if (actor.CurrentBehavior() != this) actor.PushBehavior(*this);
    actor.Stop();
    actor.DX = 0;
    desiredDoor = nullptr;
    foundTarget = false;
    TargetObject = &target;
    targetRoom = target.Room();
    findAction = std::move(action);
    findContainingRoomOnly = containingRoomOnly;
    stopInstantly = stopOnArrival;
    // Reserved once, for the number of rooms; as Insert keeps duplicates out, later searches can
    // reuse the memory.
    if (visitedRooms.capacity() == 0)
        if (AdventureGameState* state = AdventureGameState::Instance) {
            visitedRooms.reserve(state->RoomCount());
            searchedRooms.reserve(state->RoomCount());
        }
    visitedRooms.clear();
    needExit = true;
    // The starting room counts as visited, so no exit leads back into it.
    Insert(visitedRooms, actor.Room());
}

void FindObjectBehavior::Restart() {
    if (!TargetObject) return;
    BehavingActor& actor = RequireActor();
    RoomObject& target = *TargetObject;
    const bool inTargetRoom = actor.Room() == target.Room();
    const bool there =
        inTargetRoom && (findContainingRoomOnly || std::fabs(actor.MidX() - target.FindXPosition()) < Pixel());
    // Already on the stack and already there: end the search, so the find action runs only once.
    if (there && actor.CurrentBehavior() == this) {
        FoundTarget(target);
        return;
    }
    // findAction is passed by value, so StartFindObject moves a copy back into the member.
    StartFindObject(target, findAction, findContainingRoomOnly, stopInstantly);
}

void FindObjectBehavior::FoundTarget(RoomObject& target) {
    needExit = false;
    foundTarget = true;
    RequireActor().Acceleration = 0;
    // A copy, because the action may start a new search and so replace findAction. The behaviour
    // leaves the stack before the action runs, and the one below is resumed only when there is no
    // action to decide what comes next.
    std::function<void()> action = findAction;
    if (action) {
        StopBehavior(false);
        action();
    } else {
        StopBehavior(true);
    }
}

void FindObjectBehavior::StopBehavior(bool resumePrevious) {
    ActorBehavior::StopBehavior(resumePrevious);
    if (Actor) Actor->Acceleration = 0;
}

void FindObjectBehavior::ResumeBehavior() { Restart(); }

// Searches depth first through doors the actor can open and through side exits. The room is marked
// before its neighbours are tried, so rooms joined in a ring end the recursion: from B to C, C
// finds B already marked.
bool FindObjectBehavior::CanReachTarget(Room* room) {
    if (!room || !TargetObject) return false;
    if (room == TargetObject->Room()) return true;
    Insert(searchedRooms, room);
    BehavingActor& actor = RequireActor();
    auto open = [this](Room* other) {
        return other && !Contains(visitedRooms, other) && !Contains(searchedRooms, other);
    };
    // Walked in place, by index: a copy of the list would be an allocation in every search, and an
    // index stays good even if a door rule changed the list.
    for (std::size_t i = 0; i < room->Doors.size(); ++i) {
        Door* door = room->Doors[i];
        if (!door) continue;
        Room* other = door->GetOtherRoom(room);
        if (open(other) && actor.CanOpenDoor(door) && CanReachTarget(other)) return true;
    }
    if (room->HasLeftExit()) {
        Room* left = room->GetRoomToLeft();
        if (open(left) && CanReachTarget(left)) return true;
    }
    if (room->HasRightExit()) {
        Room* right = room->GetRoomToRight();
        if (open(right) && CanReachTarget(right)) return true;
    }
    return false;
}

// Rates an exit by its distance from the target: a door by the place of its counterpart in the
// other room, a side exit by the edge of this room. With the target at X 100 and two counterparts
// on its level at 80 and 150, the first wins with 20 against 50. On a tie the earlier candidate
// stays: doors in list order, then left, then right.
bool FindObjectBehavior::FindExit() {
    needExit = false;
    searchedRooms.clear();
    desiredDoor = nullptr;
    BehavingActor& actor = RequireActor();
    Room* room = actor.Room();
    if (!room || !TargetObject) return false;
    const float goalX = TargetObject->X;
    const float goalY = static_cast<float>(TargetObject->BoundingBox().Bottom());

    float best = std::numeric_limits<float>::max();
    Room* next = nullptr;
    float position = 0;
    Door* door = nullptr;
    for (std::size_t i = 0; i < room->Doors.size(); ++i) {
        Door* candidate = room->Doors[i];
        if (!candidate) continue;
        Room* other = candidate->GetOtherRoom(room);
        if (!other || !actor.CanOpenDoor(candidate) || Contains(visitedRooms, other) || !CanReachTarget(other))
            continue;
        const Door* paired = candidate->OtherDoor;
        if (!paired) continue;
        const float distance = Distance(goalX, goalY, paired->X, static_cast<float>(paired->BoundingBox().Bottom()));
        if (distance < best) {
            best = distance;
            door = candidate;
            position = candidate->MidX();
            next = other;
        }
    }
    if (room->HasLeftExit()) {
        Room* left = room->GetRoomToLeft();
        if (left && !Contains(visitedRooms, left) && CanReachTarget(left)) {
            const float distance = Distance(goalX, goalY, room->StartX, room->FloorMid());
            if (distance < best) {
                best = distance;
                door = nullptr;
                // Lies outside the room, so the actor keeps running past the edge: a StartX of 0,
                // a width of 40 and a PixelScale of 4 give -48.
                position = room->StartX - actor.Width - 2 * Pixel();
                next = left;
            }
        }
    }
    if (room->HasRightExit()) {
        Room* right = room->GetRoomToRight();
        if (right && !Contains(visitedRooms, right) && CanReachTarget(right)) {
            const float distance = Distance(goalX, goalY, room->EndX(), room->FloorMid());
            if (distance < best) {
                best = distance;
                door = nullptr;
                position = room->EndX() + 2 * Pixel();
                next = right;
            }
        }
    }
    if (!next) return false;
    // Null for a side exit; Update then goes by desiredPosition alone.
    desiredDoor = door;
    desiredPosition = position;
    Insert(visitedRooms, next);
    return true;
}

bool FindObjectBehavior::AtDoor(Door& door) {
    BehavingActor& actor = RequireActor();
    return PlacedAtDoor(actor, door) && Jexora::PixelCollision::CheckCollision(actor, door);
}

void FindObjectBehavior::Update(float seconds) {
    // Holds the behaviour for the whole call, as the callbacks run below may release it.
    std::shared_ptr<ActorBehavior> self = weak_from_this().lock();
    ActorBehavior::Update(seconds);
    if (!TargetObject) return;
    BehavingActor& actor = RequireActor();
    RoomObject& target = *TargetObject;

    if (target.Room() != targetRoom) {
        Restart();
        return;
    }
    if (auto* item = dynamic_cast<InventoryItem*>(&target)) {
        if (!item->Room() || !item->Room()->ContainsObject(*item)) {
            FoundTarget(target);
            return;
        }
    }
    if (!foundTarget && actor.Room() == target.Room()) {
        if (findContainingRoomOnly) {
            FoundTarget(target);
            return;
        }
        // Read again in every update, so a target that moves within the room is followed.
        desiredPosition = target.FindXPosition();
        needExit = false;
    }
    if (needExit && !FindExit()) {
        FoundTarget(target);
        return;
    }

    if (Door* door = desiredDoor) {
        bool through = false;
        // The former value is put back afterwards, so a flag that was already set stays set.
        const bool before = actor.OverrideZoneCheck;
        actor.OverrideZoneCheck = true;
        Room* room = actor.Room();
        if (room && std::find(room->Doors.begin(), room->Doors.end(), door) != room->Doors.end() && AtDoor(*door)) {
            desiredDoor = nullptr;
            door->Interact(actor);
            // The next update chooses another exit or, in the target's room, clears this again and
            // heads for the target.
            needExit = true;
            through = true;
        }
        actor.OverrideZoneCheck = before;
        if (through) {
            actor.Stop();
            return;
        }
    } else {
        const float middle = actor.MidX();
        // Arrival means having passed the position in the direction of travel: with DX 3 and a
        // position of 100, a middle of 99 goes on and 102 has arrived.
        const bool arrived = (actor.DX > 0 && middle > desiredPosition) || (actor.DX < 0 && middle < desiredPosition) ||
                             actor.MoveToLocationStopped;
        // With WaitForDX at 2, a target moving at 3 is not taken yet and one at 1 is; -1 turns the
        // wait off. While waiting, the actor is steered back towards the position below.
        if (arrived && (WaitForDX == -1 || std::fabs(target.DX) < WaitForDX)) {
            if (actor.Room() == target.Room()) {
                if (stopInstantly) actor.DX = 0;
                FoundTarget(target);
            } else if (foundTarget) {
                if (stopInstantly) actor.DX = 0;
                StopBehavior(true);
            } else {
                needExit = true;
            }
            return;
        }
    }
    // Full run speed towards the position, without slowing down near it; exactly on it, the actor
    // accelerates to the right.
    actor.Acceleration = desiredPosition < actor.MidX() ? -actor.RunSpeed : actor.RunSpeed;
}

}  // namespace Questrel
