/*
 * Measures how deep a point lies behind each of the first planes and, while it is inside them all,
 * moves it out through the plane it is least deep under.
 */
#include "engine/graphics3d/CollisionPlaneSet3D.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core3d/PhysicsEntity.h"

namespace Jexora {

using JexMath::Vector3;

bool CollisionPlaneSet3D::CollideXYZ(Vector3 point, PhysicsEntity* body, int numPlanes) {
    if (numPlanes < 1 || numPlanes > static_cast<int>(collisionPlanes.size()))
        throw ArgumentError("CollideXYZ: " + std::to_string(numPlanes) + " planes of " +
                            std::to_string(collisionPlanes.size()));
    const auto count = static_cast<std::size_t>(numPlanes);
    for (int pass = 0; pass < 10; ++pass) {
        std::size_t shallowest = 0;
        float smallestDepth = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const JexMath::Plane& plane = collisionPlanes[i];
            // Positive behind the plane: with Normal (0, 1, 0), D -2 and a point at Y 1.5 the
            // depth is -1.5 + 2 = 0.5.
            const float depth = -Vector3::Dot(plane.Normal, point) - plane.D;
            // Written as "not at least" so that a NaN depth also counts as outside.
            if (!(depth >= allowedPenetration)) return false;
            if (i == 0 || depth < smallestDepth) {
                smallestDepth = depth;
                shallowest = i;
            }
        }
        if (body == nullptr) return true;
        const Vector3 normal = collisionPlanes[shallowest].Normal;
        // With a unit normal this push ends on the plane: 0.5 up brings Y to 2, depth 0, and the
        // next pass returns false.
        const Vector3 push = normal * smallestDepth;
        body->Collide(nullptr, body->Position + push, normal);
        point = point + push;
    }
    return false;
}

}  // namespace Jexora
