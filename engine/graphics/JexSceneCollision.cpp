/*
 * Answers collision queries by copying the collidable members of a named group and testing each
 * one against an entity through PixelCollision. The shorter overloads fill in a mask, a filter or
 * a flag and forward to the longest one, which does the walk. An entity that is itself in the
 * group is skipped, so it never collides with itself. No results are kept between calls; sums and
 * counts live with the caller.
 */
#include "engine/graphics/JexSceneCollision.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/JexScene.h"
#include "engine/core/ListSnapshots.h"
#include "engine/graphics/ICollisionReceiver.h"
#include "engine/graphics/JexMask.h"
#include "engine/graphics/PixelCollision.h"

namespace Jexora {

namespace {

using MemberLists = ListSnapshots<std::shared_ptr<Jex2DCollidableObject>>;

// The collidable members of the group, copied so that hooks may change the group meanwhile. The
// collision queries create an absent group; the accumulating one leaves it absent.
MemberLists::Copy Members(JexScene& scene, const std::string& collisionGroup, bool createGroup = true) {
    // One list store per thread, so walks on different threads do not share it.
    thread_local MemberLists lists;
    MemberLists::Copy members = lists.Borrow();
    const JexScene::CollisionGroupList* group =
        createGroup ? &scene.GetCollisionGroup(collisionGroup) : scene.FindCollisionGroup(collisionGroup);
    // Reached with null only when createGroup is false; the empty copy makes the caller's loop run
    // zero times.
    if (group == nullptr) return members;
    // Members without a collidable side are left out. The two-argument shared_ptr shares ownership
    // with the group's entry while pointing at its collidable part, so a member that a hook
    // removes from the group stays alive until the walk ends.
    for (const auto& member : *group)
        if (Jex2DCollidableObject* collidable = member->AsCollidable()) members.List().emplace_back(member, collidable);
    return members;
}

}  // namespace

std::shared_ptr<Jex2DCollidableObject> JexSceneCollision::CheckCollision(JexScene& scene,
                                                                         const Jex2DCollidableObject& entity,
                                                                         const std::string& collisionGroup) {
    return CheckCollision(scene, entity, entity.Mask.get(), collisionGroup);
}

std::shared_ptr<Jex2DCollidableObject> JexSceneCollision::CheckCollision(JexScene& scene,
                                                                         const Jex2DCollidableObject& entity,
                                                                         const JexMask* mask,
                                                                         const std::string& collisionGroup) {
    for (const auto& member : Members(scene, collisionGroup)) {
        // Compares object identity, so another object at the same place still counts as a hit.
        if (member.get() == &entity) continue;
        if (PixelCollision::CheckCollision(entity, mask, *member, member->Mask.get())) return member;
    }
    return nullptr;
}

std::shared_ptr<Jex2DCollidableObject> JexSceneCollision::CheckClosestCollision(JexScene& scene,
                                                                                const Jex2DCollidableObject& entity,
                                                                                const std::string& collisionGroup) {
    return CheckClosestCollision(scene, entity, entity.Mask.get(), collisionGroup, nullptr);
}

std::shared_ptr<Jex2DCollidableObject> JexSceneCollision::CheckClosestCollision(JexScene& scene,
                                                                                const Jex2DCollidableObject& entity,
                                                                                const JexMask* mask,
                                                                                const std::string& collisionGroup) {
    return CheckClosestCollision(scene, entity, mask, collisionGroup, nullptr);
}

std::shared_ptr<Jex2DCollidableObject> JexSceneCollision::CheckClosestCollision(JexScene& scene,
                                                                                const Jex2DCollidableObject& entity,
                                                                                const JexMask* mask,
                                                                                const std::string& collisionGroup,
                                                                                const FilterCheck& filterCheck) {
    std::shared_ptr<Jex2DCollidableObject> best;
    float bestPriority = 0;
    // The largest float lets a first hit of priority 0 win at any ordinary distance.
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& member : Members(scene, collisionGroup)) {
        if (member.get() == &entity) continue;
        const float priority = member->CollisionPriority();
        // Starting from 0 rules out negative priorities, and the negated test also drops NaN. It
        // comes before the pixel test so that members that cannot win cost no mask work.
        if (!(priority >= bestPriority)) continue;
        if (!PixelCollision::CheckCollision(entity, mask, *member, member->Mask.get())) continue;
        const float distance = std::fabs(entity.MidX() - member->MidX());
        // Distance matters only between equal priorities. After a hit of priority 1 at distance
        // 10, one of priority 2 at distance 80 replaces it; a later one of priority 2 must then be
        // nearer than 80.
        if (priority == bestPriority && !(distance < bestDistance)) continue;
        if (filterCheck) {
            // The filter is asked last, only about a member that would otherwise become the best,
            // and a refusal leaves the earlier best in place. Each call runs on a fresh copy, so
            // state a callable stores in itself does not carry over to the next member.
            FilterCheck filter = filterCheck;
            if (!filter(*member)) continue;
        }
        best = member;
        bestPriority = priority;
        bestDistance = distance;
    }
    return best;
}

void JexSceneCollision::AccumulateIntersectionCenter(JexScene& scene, Jex2DCollidableObject& entity,
                                                     const JexMask& mask, const std::string& collisionGroup,
                                                     float& centerX, float& centerY, int& numPixels) {
    AccumulateIntersectionCenter(scene, entity, mask, collisionGroup, centerX, centerY, numPixels, false);
}

void JexSceneCollision::AccumulateIntersectionCenter(JexScene& scene, Jex2DCollidableObject& entity,
                                                     const JexMask& mask, const std::string& collisionGroup,
                                                     float& centerX, float& centerY, int& numPixels,
                                                     bool notifyCollisions) {
    // Taken once before the walk: if a Collide hook moves the entity, the remaining members are
    // still tested against its starting box. Member boxes are read one by one, so a hook's change
    // to a later member does count.
    const JexMath::Rectangle box = entity.BoundingBox();
    for (const auto& member : Members(scene, collisionGroup, false)) {
        if (member.get() == &entity) continue;
        const JexMath::Rectangle memberBox = member->BoundingBox();
        // A member without a mask counts as solid over its whole box.
        const bool added = member->Mask ? PixelCollision::AccumulateIntersectionCenter(
                                              box, mask, memberBox, *member->Mask, centerX, centerY, numPixels)
                                        : PixelCollision::AccumulateIntersectionCenter(box, mask, memberBox, centerX,
                                                                                       centerY, numPixels);
        if (added && notifyCollisions)
            if (auto* receiver = dynamic_cast<ICollisionReceiver*>(member.get())) receiver->Collide(entity);
    }
}

}  // namespace Jexora
