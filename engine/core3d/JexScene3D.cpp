/*
 * Runs nearest-member searches and collision passes over named groups, and hands quads to the
 * batch that belongs to their image. A search or pass first turns a group into its own list of
 * physics entities and then walks that list, so a group change made by a hook shows from the next
 * query on. Whether two entities touch is left to CollideXY, whose answer is not used here.
 */
#include "engine/core3d/JexScene3D.h"

#include "engine/core/Errors.h"
#include "engine/core3d/PhysicsEntity.h"
#include "engine/graphics3d/QuadBatch.h"

namespace Jexora {

namespace {

/// The members as physics entities, copied so that hooks may change the group.
std::vector<std::shared_ptr<PhysicsEntity>> Entities(const JexScene::CollisionGroupList& members,
                                                     const std::string& group) {
    std::vector<std::shared_ptr<PhysicsEntity>> entities;
    entities.reserve(members.size());
    for (const std::shared_ptr<JexObject>& member : members) {
        // The cast shares ownership with the group, so an entity that a hook removes stays alive
        // until the pass ends.
        auto entity = std::dynamic_pointer_cast<PhysicsEntity>(member);
        // The throw comes while the list is still being built, so a wrong member stops the query
        // before its first distance or pair test.
        if (entity == nullptr)
            throw InvalidOperation("collision group \"" + group + "\" holds an object that is not a PhysicsEntity");
        entities.push_back(std::move(entity));
    }
    return entities;
}

}  // namespace

std::shared_ptr<PhysicsEntity> JexScene3D::FindClosest(const PhysicsEntity& entity, const std::string& collisionGroup,
                                                       float maxDistance) {
    std::shared_ptr<PhysicsEntity> closest;
    // The limit doubles as the first best value: with maxDistance 10 and distances 12, 7, 7 and 9,
    // the first 7 wins, as the second is not strictly less.
    float closestDistance = maxDistance;
    for (const std::shared_ptr<PhysicsEntity>& candidate :
         Entities(GetCollisionGroup(collisionGroup), collisionGroup)) {
        const float distance = candidate->GetDistance(entity);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = candidate;
        }
    }
    return closest;
}

// The collisions act only on groups that exist: asking about a group creates none.

void JexScene3D::Collide(PhysicsEntity& entity, const std::string& collisionGroup) {
    const CollisionGroupList* group = FindCollisionGroup(collisionGroup);
    if (group == nullptr) return;
    // CollisionEnabled is asked just before each call, so a hook that disables a later member
    // spares it in this same pass.
    for (const std::shared_ptr<PhysicsEntity>& other : Entities(*group, collisionGroup))
        if (other->CollisionEnabled()) entity.CollideXY(*other);
}

// Naming one group twice pairs its members in both orders and with themselves: a and b give aa,
// ab, ba and bb, where InterCollide gives ab alone.
void JexScene3D::Collide(const std::string& collisionGroup1, const std::string& collisionGroup2) {
    const CollisionGroupList* group1 = FindCollisionGroup(collisionGroup1);
    const CollisionGroupList* group2 = FindCollisionGroup(collisionGroup2);
    if (group1 == nullptr || group2 == nullptr) return;
    const std::vector<std::shared_ptr<PhysicsEntity>> first = Entities(*group1, collisionGroup1);
    const std::vector<std::shared_ptr<PhysicsEntity>> second = Entities(*group2, collisionGroup2);
    for (const std::shared_ptr<PhysicsEntity>& a : first) {
        if (!a->CollisionEnabled()) continue;
        for (const std::shared_ptr<PhysicsEntity>& b : second)
            if (b->CollisionEnabled()) a->CollideXY(*b);
    }
}

void JexScene3D::InterCollide(const std::string& collisionGroup) {
    const CollisionGroupList* group = FindCollisionGroup(collisionGroup);
    if (group == nullptr) return;
    const std::vector<std::shared_ptr<PhysicsEntity>> members = Entities(*group, collisionGroup);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i]->CollisionEnabled()) continue;
        // Starting at i + 1 skips the member itself and pairs already done: four enabled members
        // make 3 + 2 + 1 = 6 calls, each on the earlier member.
        for (std::size_t j = i + 1; j < members.size(); ++j)
            if (members[j]->CollisionEnabled()) members[i]->CollideXY(*members[j]);
    }
}

void JexScene3D::DrawQuad(const JexImage& image, JexMath::Vector3 bottomLeft, JexColor blColor,
                          JexMath::Vector3 topLeft, JexColor tlColor, JexMath::Vector3 topRight, JexColor trColor,
                          JexMath::Vector3 bottomRight, JexColor brColor) {
    // The corners run bottom left, top left, top right, bottom right, each followed by its colour.
    // They share one type, so the compiler would accept a swapped pair.
    QuadBatch::GetQuadBatch(image).DrawQuad(image, bottomLeft, blColor, topLeft, tlColor, topRight, trColor,
                                            bottomRight, brColor);
}

void JexScene3D::DrawQuad(const JexImage& image, JexMath::Rectangle srcRectangle, JexMath::Vector3 bottomLeft,
                          JexColor blColor, JexMath::Vector3 topLeft, JexColor tlColor, JexMath::Vector3 topRight,
                          JexColor trColor, JexMath::Vector3 bottomRight, JexColor brColor) {
    QuadBatch::GetQuadBatch(image).DrawQuad(image, srcRectangle, bottomLeft, blColor, topLeft, tlColor, topRight,
                                            trColor, bottomRight, brColor);
}

}  // namespace Jexora
