#pragma once
#include <memory>
#include <string>

#include "engine/core/JexScene.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/math/Vector3.h"

namespace Jexora {

class JexImage;
class PhysicsEntity;

/// The scene of the 3D game: its collision groups hold physics entities, and it draws textured
/// quads through the quad batch of each image's texture. A group member that is not a physics
/// entity makes the collision queries throw InvalidOperation.
class JexScene3D : public JexScene {
public:
    /// The member strictly nearer than maxDistance and than every earlier one, or none. The entity
    /// itself counts when it is in the group; a missing group is created empty.
    std::shared_ptr<PhysicsEntity> FindClosest(const PhysicsEntity& entity, const std::string& collisionGroup,
                                               float maxDistance);
    /// entity.CollideXY with each enabled member, in group order. The collisions do nothing for a
    /// group that does not exist, and create none.
    void Collide(PhysicsEntity& entity, const std::string& collisionGroup);
    /// Each enabled member of the first group with each enabled member of the second, when both
    /// groups exist.
    void Collide(const std::string& collisionGroup1, const std::string& collisionGroup2);
    /// Each enabled member with every later enabled member of the same group.
    void InterCollide(const std::string& collisionGroup);

    /// One quad with world-space corners, textured with the whole image.
    void DrawQuad(const JexImage& image, JexMath::Vector3 bottomLeft, JexColor blColor, JexMath::Vector3 topLeft,
                  JexColor tlColor, JexMath::Vector3 topRight, JexColor trColor, JexMath::Vector3 bottomRight,
                  JexColor brColor);
    /// One quad textured with the region srcRectangle of the image.
    void DrawQuad(const JexImage& image, JexMath::Rectangle srcRectangle, JexMath::Vector3 bottomLeft, JexColor blColor,
                  JexMath::Vector3 topLeft, JexColor tlColor, JexMath::Vector3 topRight, JexColor trColor,
                  JexMath::Vector3 bottomRight, JexColor brColor);
};

}  // namespace Jexora
