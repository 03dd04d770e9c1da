/*
 * Finds where a ray meets a plane, and compares, hashes and prints rays.
 */
#include "engine/math/Ray.h"

#include <cmath>

#include "engine/core/Truncate.h"

namespace JexMath {

std::optional<float> Ray::Intersects(const Plane& plane) const {
    float den = Vector3::Dot(Direction, plane.Normal);
    // A ray nearly parallel to the plane has no result, even when it lies in it.
    if (std::fabs(den) < 0.0001f) return std::nullopt;
    // Solves Normal . (Position + t * Direction) + D = 0 for t, counted in lengths of Direction.
    // From height 10 straight down to y = 0, t is -10 / -1 = 10; a plane behind the start gives a
    // negative t.
    return (-plane.D - Vector3::Dot(plane.Normal, Position)) / den;
}

void Ray::Intersects(const Plane& plane, std::optional<float>& result) const { result = Intersects(plane); }

bool Ray::Equals(const std::any& other) const {
    const Ray* value = std::any_cast<Ray>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t Ray::GetHashCode() const {
    return Jexora::TruncateToInt<std::int32_t>(Position.X + Position.Y + Position.Z) ^
           Jexora::TruncateToInt<std::int32_t>(Direction.X + Direction.Y + Direction.Z);
}

std::string Ray::ToString() const {
    return "{Position:" + Position.ToString() + " Direction:" + Direction.ToString() + "}";
}

}  // namespace JexMath
