/*
 * Links an object's collision group to its holding scene: the add and remove hooks register and
 * unregister it there. SetCollisionGroup only stores the name, so a new group takes effect the
 * next time AddedToGame runs.
 */
#include "engine/core/JexObject.h"

#include "engine/core/Errors.h"
#include "engine/core/JexScene.h"

namespace Jexora {

void JexObject::SetCollisionGroup(const std::string& group) { SetCollisionGroup(group, true); }

void JexObject::SetCollisionGroup(const std::string& group, bool enabled) {
    collisionGroup = group;
    SetCollisionEnabled(enabled);
}

int JexObject::CompareTo(const JexObject& obj) const {
    float mine = CollisionPriority();
    float theirs = obj.CollisionPriority();
    if (mine < theirs) return -1;
    if (mine > theirs) return 1;
    return 0;
}

void JexObject::AddedToGame() {
    if (collisionGroup.empty()) return;
    if (auto holder = Scene()) holder->RegisterForCollisions(shared_from_this());
}

void JexObject::RemovedFromGame() {
    // An object whose group name was cleared after joining must still leave the group it joined.
    if (collisionGroup.empty() && !hasJoinedCollisionGroup) return;
    if (auto holder = Scene()) holder->UnregisterForCollisions(*this);
}

float JexObject::GetDistance(const JexObject& otherObject) const {
    throw InvalidOperation("JexObject::GetDistance: a plain scene object has no position");
}

}  // namespace Jexora
