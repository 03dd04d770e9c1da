/*
 * Owns a scene's objects and its collision groups. Additions and removals are normally queued in
 * toAdd and toRemove and applied by UpdateObjectList at the start of Update, while the AddedToGame
 * and RemovedFromGame hooks run at once and by default enter or leave the collision group. Groups
 * are kept sorted by CompareTo, and FindClosest searches them. Update and Draw walk a snapshot of
 * Objects, so an object may change the list while it is being visited.
 */
#include "engine/core/JexScene.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexObject.h"
#include "engine/core/ListSnapshots.h"
#include "engine/host/EngineHost.h"

namespace Jexora {

namespace {

// Erases the first occurrence; false when there is none.
bool EraseFirst(JexScene::ObjectList& list, const JexObject* obj) {
    // Matches by identity, not by value. The same object may be listed several times, and one call
    // removes one entry.
    auto it = std::find_if(list.begin(), list.end(), [obj](const auto& entry) { return entry.get() == obj; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

std::ptrdiff_t CountOf(const JexScene::ObjectList& list, const JexObject* obj) {
    return std::count_if(list.begin(), list.end(), [obj](const auto& entry) { return entry.get() == obj; });
}

}  // namespace

JexScene::JexScene() {
    if (JexGame::Instance == nullptr) throw InvalidOperation("JexScene: no application object is running");
    // The host may be null here; Draw checks it when it needs clipping.
    gameHost = JexGame::Instance->GameHost();
}

std::shared_ptr<JexScene> JexScene::Self() {
    // Inside a constructor no shared_ptr owns the scene yet, so adding objects there throws.
    std::shared_ptr<JexScene> self = weak_from_this().lock();
    if (!self) throw InvalidOperation("JexScene: a scene must be owned by a std::shared_ptr");
    return self;
}

JexMath::Matrix JexScene::GetCameraTransform() { return JexMath::Matrix::Identity; }

void JexScene::AddObject(const std::shared_ptr<JexObject>& obj) { AddObject(obj, false); }

void JexScene::AddObject(const std::shared_ptr<JexObject>& obj, bool addRightNow) {
    if (!obj) throw ArgumentError("JexScene::AddObject: no object");
    // The argument may refer to an entry of one of the lists changed below; the copy keeps the
    // object alive throughout.
    std::shared_ptr<JexObject> keep = obj;
    std::shared_ptr<JexScene> self = Self();
    // Must come before AddedToGame, which finds the scene to register with through this link.
    keep->SetScene(self);
    // Adding an object that awaits removal just cancels the removal. It is still in Objects, keeps
    // its place there, and addRightNow makes no difference.
    if (!EraseFirst(toRemove, keep.get())) {
        if (addRightNow) {
            Objects.push_back(keep);
        } else {
            toAdd.push_back(keep);
        }
    }
    keep->AddedToGame();
}

void JexScene::RemoveObject(const std::shared_ptr<JexObject>& obj) { RemoveObject(obj, false); }

void JexScene::RemoveObject(const std::shared_ptr<JexObject>& obj, bool removeRightNow) {
    if (!obj) throw ArgumentError("JexScene::RemoveObject: no object");
    std::shared_ptr<JexObject> keep = obj;
    // Keeps the scene alive in case RemovedFromGame drops the last other reference to it. Unlike
    // Self, this accepts a scene without an owner.
    std::shared_ptr<JexScene> self = weak_from_this().lock();
    // Never more pending removals than copies in Objects: a surplus would cancel a later re-add.
    if (!EraseFirst(toAdd, keep.get())) {
        if (removeRightNow) {
            EraseFirst(Objects, keep.get());
            // With one copy and one pending removal, the immediate erase leaves 0 copies, so the
            // pending removal is dropped too.
            if (CountOf(toRemove, keep.get()) > CountOf(Objects, keep.get())) EraseFirst(toRemove, keep.get());
        } else if (CountOf(toRemove, keep.get()) < CountOf(Objects, keep.get())) {
            toRemove.push_back(keep);
        }
    }
    // Runs even when the removal is only queued, so the object stops colliding now but may stay in
    // Objects until the next UpdateObjectList.
    keep->RemovedFromGame();
}

void JexScene::RemoveAllObjects() {
    // RemovedFromGame may change Objects, so the loop walks a copy.
    ObjectList snapshot = Objects;
    for (const auto& obj : snapshot) RemoveObject(obj);
}

void JexScene::RemoveAllObjectsExcept(const std::shared_ptr<JexObject>& keepObject) {
    ObjectList snapshot = Objects;
    for (const auto& obj : snapshot) {
        if (obj != keepObject) RemoveObject(obj);
    }
}

void JexScene::UpdateObjectList() {
    // No object waits in both lists, because AddObject and RemoveObject each cancel an entry in
    // the other list first.
    if (!toAdd.empty()) {
        ObjectList adding;
        adding.swap(toAdd);
        Objects.insert(Objects.end(), adding.begin(), adding.end());
    }
    if (!toRemove.empty()) {
        ObjectList removing;
        // The swapped-out list holds the objects until all erasures are done, so no destructor
        // runs while Objects is being changed.
        removing.swap(toRemove);
        for (const auto& obj : removing) EraseFirst(Objects, obj.get());
    }
}

void JexScene::SortObjects(const std::function<int(const JexObject&, const JexObject&)>& compare) {
    std::function<int(const JexObject&, const JexObject&)> comparison = compare;
    // Sorting a copy leaves Objects whole if the comparison throws. Objects that compare equal
    // keep their order.
    sorted = Objects;
    // A merge sort stays in bounds even when the comparison is not a consistent order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&comparison](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
    Objects.swap(sorted);
    sorted.clear();
}

// Creates an empty group for an unknown name, whereas FindCollisionGroup returns null and adds
// nothing.
JexScene::CollisionGroupList& JexScene::GetCollisionGroup(const std::string& name) { return collisionGroups[name]; }

JexScene::CollisionGroupList* JexScene::FindCollisionGroup(const std::string& name) {
    auto found = collisionGroups.find(name);
    return found != collisionGroups.end() ? &found->second : nullptr;
}

void JexScene::RegisterForCollisions(const std::shared_ptr<JexObject>& entity) {
    if (!entity) throw ArgumentError("JexScene::RegisterForCollisions: no object");
    const std::string& name = entity->CollisionGroup();
    CollisionGroupList& group = GetCollisionGroup(name);
    // Binary search: stop at the first probe that compares equal and insert before it, else
    // insert before the first greater element. Among equal priorities the place depends on
    // where the search meets one, and that decides collision winners.
    std::ptrdiff_t lo = 0;
    // The search relies on the group being sorted already. Adding 0.5 to 0.2, 0.5, 0.5, 0.5, 0.8
    // probes index 2, finds an equal and inserts there. Adding 0.6 to 0.2, 0.5, 0.8 probes 1, then
    // 2, and ends with lo at 2.
    std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(group.size()) - 1;
    std::ptrdiff_t at = -1;
    while (lo <= hi) {
        std::ptrdiff_t probe = lo + (hi - lo) / 2;
        int order = group[static_cast<std::size_t>(probe)]->CompareTo(*entity);
        if (order == 0) {
            at = probe;
            break;
        }
        if (order < 0) {
            lo = probe + 1;
        } else {
            hi = probe - 1;
        }
    }
    if (at < 0) at = lo;
    group.insert(group.begin() + at, entity);
    entity->joinedCollisionGroup = name;
    entity->hasJoinedCollisionGroup = true;
}

void JexScene::UnregisterForCollisions(JexObject& entity) {
    // An object that joined one group and was then given another name is looked up under the name
    // it joined.
    const std::string& name = entity.hasJoinedCollisionGroup ? entity.joinedCollisionGroup : entity.CollisionGroup();
    auto found = collisionGroups.find(name);
    if (found == collisionGroups.end()) return;
    CollisionGroupList& group = found->second;
    auto it =
        std::find_if(group.begin(), group.end(), [&entity](const auto& member) { return member.get() == &entity; });
    // Leaving a group the object is not in does nothing.
    if (it == group.end()) return;
    // Keep the object alive until the group no longer refers to it.
    std::shared_ptr<JexObject> keep = *it;
    group.erase(it);
}

std::shared_ptr<Jex2DCollidableObject> JexScene::FindClosest(const Jex2DCollidableObject& entity,
                                                             const std::string& collisionGroup, float maxDistance) {
    return FindClosest(entity, collisionGroup, maxDistance, nullptr);
}

namespace {

ListSnapshots<std::shared_ptr<JexObject>>& GroupSnapshots() {
    // One per thread, shared by all scenes on that thread.
    thread_local ListSnapshots<std::shared_ptr<JexObject>> snapshots;
    return snapshots;
}

std::shared_ptr<Jex2DCollidableObject> AsCollidable(const std::shared_ptr<JexObject>& member,
                                                    const std::string& collisionGroup) {
    Jex2DCollidableObject* collidable = member->AsCollidable();
    if (collidable == nullptr) {
        throw InvalidOperation("JexScene::FindClosest: a member of group \"" + collisionGroup +
                               "\" is not a Jex2DCollidableObject");
    }
    // The aliasing constructor: the result shares ownership with member but points at its
    // collidable part, so no cast is needed.
    return {member, collidable};
}

}  // namespace

std::shared_ptr<Jex2DCollidableObject> JexScene::FindClosest(const Jex2DCollidableObject& entity,
                                                             const std::string& collisionGroup, float maxDistance,
                                                             const FilterCheck& filterCheck) {
    // A snapshot: the filter may change the group.
    auto members = GroupSnapshots().Of(GetCollisionGroup(collisionGroup));
    // A copy, so the filter stays valid even if running it replaces the caller's function.
    FilterCheck filter = filterCheck;
    std::shared_ptr<Jex2DCollidableObject> best;
    float limit = maxDistance;
    for (const auto& member : members) {
        auto collidable = AsCollidable(member, collisionGroup);
        // The filter returns true for members to skip. The entity itself is measured like any
        // other member of the group unless the filter excludes it.
        if (filter && filter(*collidable)) continue;
        float distance = entity.GetDistance(*collidable);
        // Strictly less, so a member at exactly maxDistance is not found and the earlier of two
        // equally close members wins. With maxDistance 50 and distances 30, 30, 20, the limit goes
        // to 30, stays, then drops to 20.
        if (distance < limit) {
            best = collidable;
            limit = distance;
        }
    }
    return best;
}

// Follows the same distance rules without a filter, and each member measures its own distance to
// the point.
std::shared_ptr<Jex2DCollidableObject> JexScene::FindClosest(float x, float y, const std::string& collisionGroup,
                                                             float maxDistance) {
    auto members = GroupSnapshots().Of(GetCollisionGroup(collisionGroup));
    std::shared_ptr<Jex2DCollidableObject> best;
    float limit = maxDistance;
    for (const auto& member : members) {
        auto collidable = AsCollidable(member, collisionGroup);
        float distance = collidable->GetDistance(x, y);
        if (distance < limit) {
            best = collidable;
            limit = distance;
        }
    }
    return best;
}

template <typename Visit>
void JexScene::WalkObjects(Visit visit) {
    // A walk begun from inside another (an object drawing its own scene) cannot reuse the
    // snapshot the outer walk is still reading.
    if (walking) {
        ObjectList snapshot = Objects;
        for (const auto& obj : snapshot) visit(*obj);
        return;
    }
    // Ends the walk even when a visit throws. The snapshot is cleared before walking is reset,
    // because releasing an object may run a destructor that begins another walk, which must not
    // touch this list.
    struct EndWalk {
        JexScene& scene;
        ~EndWalk() {
            scene.walkSnapshot.clear();
            scene.walking = false;
        }
    };
    walking = true;
    EndWalk end{*this};
    // Objects added during the walk are not visited by it, and those removed during it still are.
    walkSnapshot.assign(Objects.begin(), Objects.end());
    for (const auto& obj : walkSnapshot) visit(*obj);
}

void JexScene::Update(float secondsElapsed) {
    // An object's Update may release the last outside reference to the scene; the pin keeps it
    // alive until the walk ends.
    std::shared_ptr<JexScene> pin = weak_from_this().lock();
    // Applied before the walk, so objects queued since the last update take part now, while those
    // queued during the walk wait for the next one.
    UpdateObjectList();
    WalkObjects([secondsElapsed](JexObject& obj) { obj.Update(secondsElapsed); });
}

void JexScene::Draw() {
    std::shared_ptr<JexScene> pin = weak_from_this().lock();
    if (ScissorEnabled) {
        if (gameHost == nullptr) throw InvalidOperation("JexScene::Draw: clipping needs the engine host");
        // Set before any object draws and left in place afterwards; JexGame2D::Draw clears it.
        gameHost->SetScissorRectangle(ScissorRectangle);
    }
    // Draw does not apply the queues: a queued addition first appears after the next Update.
    WalkObjects([](JexObject& obj) { obj.Draw(); });
}

}  // namespace Jexora
