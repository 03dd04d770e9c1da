#include "engine/core3d/JexScene3D.h"

#include "engine/core/Errors.h"
#include "engine/core3d/PhysicsEntity.h"
#include "engine/graphics3d/QuadBatch.h"

namespace Jexora {

namespace {

/// The group's members as physics entities, copied so that hooks may change the group.
std::vector<std::shared_ptr<PhysicsEntity>> Entities(JexScene& scene, const std::string& group) {
    const JexScene::CollisionGroupList& members = scene.GetCollisionGroup(group);
    std::vector<std::shared_ptr<PhysicsEntity>> entities;
    entities.reserve(members.size());
    for (const std::shared_ptr<JexObject>& member : members) {
        auto entity = std::dynamic_pointer_cast<PhysicsEntity>(member);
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
    float closestDistance = maxDistance;
    for (const std::shared_ptr<PhysicsEntity>& candidate : Entities(*this, collisionGroup)) {
        const float distance = candidate->GetDistance(entity);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = candidate;
        }
    }
    return closest;
}

void JexScene3D::Collide(PhysicsEntity& entity, const std::string& collisionGroup) {
    for (const std::shared_ptr<PhysicsEntity>& other : Entities(*this, collisionGroup))
        if (other->CollisionEnabled()) entity.CollideXY(*other);
}

void JexScene3D::Collide(const std::string& collisionGroup1, const std::string& collisionGroup2) {
    const std::vector<std::shared_ptr<PhysicsEntity>> first = Entities(*this, collisionGroup1);
    const std::vector<std::shared_ptr<PhysicsEntity>> second = Entities(*this, collisionGroup2);
    for (const std::shared_ptr<PhysicsEntity>& a : first) {
        if (!a->CollisionEnabled()) continue;
        for (const std::shared_ptr<PhysicsEntity>& b : second)
            if (b->CollisionEnabled()) a->CollideXY(*b);
    }
}

void JexScene3D::InterCollide(const std::string& collisionGroup) {
    const std::vector<std::shared_ptr<PhysicsEntity>> members = Entities(*this, collisionGroup);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i]->CollisionEnabled()) continue;
        for (std::size_t j = i + 1; j < members.size(); ++j)
            if (members[j]->CollisionEnabled()) members[i]->CollideXY(*members[j]);
    }
}

void JexScene3D::DrawQuad(const JexImage& image, JexMath::Vector3 bottomLeft, JexColor blColor,
                          JexMath::Vector3 topLeft, JexColor tlColor, JexMath::Vector3 topRight, JexColor trColor,
                          JexMath::Vector3 bottomRight, JexColor brColor) {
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
