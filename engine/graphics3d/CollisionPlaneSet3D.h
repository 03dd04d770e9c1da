#pragma once
#include <array>
#include <span>

#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace Jexora {

class PhysicsEntity;

/// A convex volume bounded by planes whose normals point outward (p is inside a plane's half-space
/// when Normal . p + D < 0). It tells whether a point is inside and tells a body where to go to
/// leave it.
class CollisionPlaneSet3D {
public:
    static constexpr float allowedPenetration = 0.001f;

    /// The planes, filled in place by the owner; five, all zero at first.
    std::span<JexMath::Plane, 5> CollisionPlanes() { return collisionPlanes; }
    std::span<const JexMath::Plane, 5> CollisionPlanes() const { return collisionPlanes; }

    /// Whether the point lies deeper than allowedPenetration inside the first numPlanes planes.
    /// With a body, each pass that finds it inside calls body.Collide with where the body should
    /// move to and the normal of the nearest plane, then pushes the point out and looks again, up
    /// to ten passes; the answer is then false. numPlanes runs from 1 to 5 (ArgumentError else).
    bool CollideXYZ(JexMath::Vector3 point, PhysicsEntity* body, int numPlanes);

private:
    std::array<JexMath::Plane, 5> collisionPlanes{};
};

}  // namespace Jexora
