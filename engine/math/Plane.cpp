/*
 * Type-erased comparison, hash and text for planes, built on those of the normal and of D.
 */
#include "engine/math/Plane.h"

#include "engine/core/Truncate.h"
#include "engine/math/MathText.h"

namespace JexMath {

bool Plane::Equals(const std::any& other) const {
    const Plane* value = std::any_cast<Plane>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t Plane::GetHashCode() const {
    // Only the whole part of the component sum counts, so for unit normals it is D that mostly
    // separates hashes.
    return Jexora::TruncateToInt<std::int32_t>(Normal.X + Normal.Y + Normal.Z) ^ Detail::FloatHash(D);
}

std::string Plane::ToString() const { return "{Normal:" + Normal.ToString() + " D:" + Detail::FloatText(D) + "}"; }

}  // namespace JexMath
