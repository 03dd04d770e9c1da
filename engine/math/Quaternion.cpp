/*
 * Builds rotations from an axis and angle, rescales them to unit length, and compares and hashes
 * them by component.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/math/MathText.h"

namespace JexMath {

Quaternion Quaternion::CreateFromAxisAngle(const Vector3& axis, float angle) {
    // The angle is in radians and is halved, as a quaternion applies it twice: a quarter turn
    // about Z gives (0, 0, 0.7071, 0.7071).
    float half = angle * 0.5f;
    float s = static_cast<float>(std::sin(static_cast<double>(half)));
    float c = static_cast<float>(std::cos(static_cast<double>(half)));
    return Quaternion(axis.X * s, axis.Y * s, axis.Z * s, c);
}

void Quaternion::Normalize() {
    // An all-zero quaternion has no direction to keep: the inverse is infinite and the components
    // become NaN.
    float inverse = 1.0f / std::sqrt(X * X + Y * Y + Z * Z + W * W);
    X *= inverse;
    Y *= inverse;
    Z *= inverse;
    W *= inverse;
}

bool Quaternion::Equals(const std::any& other) const {
    const Quaternion* value = std::any_cast<Quaternion>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t Quaternion::GetHashCode() const {
    return Detail::WrappingSum(
        {Detail::FloatHash(X), Detail::FloatHash(Y), Detail::FloatHash(Z), Detail::FloatHash(W)});
}

std::string Quaternion::ToString() const { throw Jexora::NotSupported("Quaternion::ToString is not implemented"); }

}  // namespace JexMath
