#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace JexMath {

/// A rotation as (X, Y, Z) vector part and W scalar part.
struct Quaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr Quaternion(const Vector3& vectorPart, float scalarPart)
        : X(vectorPart.X), Y(vectorPart.Y), Z(vectorPart.Z), W(scalarPart) {}

    /// The axis is not normalised, so a non-unit axis gives a non-unit quaternion.
    static Quaternion CreateFromAxisAngle(const Vector3& axis, float angle);
    void Normalize();

    constexpr bool Equals(const Quaternion& o) const { return X == o.X && Y == o.Y && Z == o.Z && W == o.W; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    /// Quaternions have no text form: throws NotSupported.
    std::string ToString() const;

    /// The Hamilton product.
    friend constexpr Quaternion operator*(const Quaternion& q1, const Quaternion& q2) {
        return Quaternion((q1.X * q2.W + q1.W * q2.X) + (q1.Y * q2.Z - q1.Z * q2.Y),
                          (q1.Y * q2.W + q1.W * q2.Y) + (q1.Z * q2.X - q1.X * q2.Z),
                          (q1.Z * q2.W + q1.W * q2.Z) + (q1.X * q2.Y - q1.Y * q2.X),
                          q1.W * q2.W - (q1.X * q2.X + q1.Y * q2.Y + q1.Z * q2.Z));
    }
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

}  // namespace JexMath
