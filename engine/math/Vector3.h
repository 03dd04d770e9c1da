/*
 * Defines a three-float value type with inline arithmetic, while the matrix, hash and text members
 * live in the source file. Most operations come in two forms, one returning the value and one
 * storing it through a result reference, and one form is usually written in terms of the other.
 * Lengths and distances are built on their squared versions, with the square root taken last.
 */
#pragma once
#include <any>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"

namespace JexMath {

struct Matrix;

/// A single-precision 3D position, velocity or direction.
struct Vector3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    static const Vector3 Zero;
    // The constants are defined after the struct, since a constexpr object needs its type to be
    // complete.
    static const Vector3 UnitX;
    static const Vector3 UnitY;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr explicit Vector3(float value) : X(value), Y(value), Z(value) {}
    // Extends a 2D vector with a depth of the caller's choice; X and Y are taken over unchanged.
    constexpr Vector3(const Vector2& value, float z) : X(value.X), Y(value.Y), Z(z) {}

    // Avoids the square root, which is enough for comparing lengths: compare with the square of
    // the limit, 25 for a length of 5.
    constexpr float LengthSquared() const { return X * X + Y * Y + Z * Z; }

    static float Distance(const Vector3& value1, const Vector3& value2) {
        float squared = 0;
        // Here the reference form does the arithmetic and the returning form wraps it, the reverse
        // of Dot and Cross.
        DistanceSquared(value1, value2, squared);
        return std::sqrt(squared);
    }
    static void Distance(const Vector3& value1, const Vector3& value2, float& result) {
        result = Distance(value1, value2);
    }
    static constexpr void DistanceSquared(const Vector3& value1, const Vector3& value2, float& result) {
        float dx = value1.X - value2.X;
        float dy = value1.Y - value2.Y;
        float dz = value1.Z - value2.Z;
        result = dx * dx + dy * dy + dz * dz;
    }

    // Zero for perpendicular vectors; for unit vectors it is the cosine of the angle between them.
    static constexpr float Dot(const Vector3& vector1, const Vector3& vector2) {
        return vector1.X * vector2.X + vector1.Y * vector2.Y + vector1.Z * vector2.Z;
    }
    static constexpr void Dot(const Vector3& vector1, const Vector3& vector2, float& result) {
        result = Dot(vector1, vector2);
    }

    // The order of the arguments matters, as swapping them negates the result: UnitX with UnitY
    // gives (0, 0, 1), UnitY with UnitX gives (0, 0, -1).
    static constexpr Vector3 Cross(const Vector3& vector1, const Vector3& vector2) {
        return Vector3(vector1.Y * vector2.Z - vector1.Z * vector2.Y, vector1.Z * vector2.X - vector1.X * vector2.Z,
                       vector1.X * vector2.Y - vector1.Y * vector2.X);
    }
    /// The result may be one of the inputs.
    static constexpr void Cross(const Vector3& vector1, const Vector3& vector2, Vector3& result) {
        result = Cross(vector1, vector2);
    }

    static constexpr void Subtract(const Vector3& value1, const Vector3& value2, Vector3& result) {
        // The whole difference is built before the assignment, so result may be one of the inputs.
        result = Vector3(value1.X - value2.X, value1.Y - value2.Y, value1.Z - value2.Z);
    }

    /// Not clamped.
    static constexpr Vector3 Lerp(const Vector3& value1, const Vector3& value2, float amount) {
        // An amount outside 0 to 1 extrapolates: from 2 to 4 with 1.5 gives 2 + 2 * 1.5 = 5.
        return Vector3(value1.X + (value2.X - value1.X) * amount, value1.Y + (value2.Y - value1.Y) * amount,
                       value1.Z + (value2.Z - value1.Z) * amount);
    }

    /// A zero vector becomes NaN: nothing guards the division.
    void Normalize() {
        float inverse = 1.0f / std::sqrt(LengthSquared());
        X *= inverse;
        Y *= inverse;
        Z *= inverse;
    }
    // Works on its own copy, so the caller's vector keeps its length.
    static Vector3 Normalize(Vector3 vector) {
        vector.Normalize();
        return vector;
    }
    /// The result may be the input itself.
    static void Normalize(const Vector3& value, Vector3& result) { result = Normalize(value); }

    /// The point as a row vector times the matrix, with translation and no division by w.
    static Vector3 Transform(const Vector3& position, const Matrix& matrix);
    static void Transform(const Vector3& position, const Matrix& matrix, Vector3& result);
    /// As Transform, without translation.
    static Vector3 TransformNormal(const Vector3& normal, const Matrix& matrix);
    static void TransformNormal(const Vector3& normal, const Matrix& matrix, Vector3& result);

    // Exact comparison: rounding differences make vectors unequal, and a NaN component makes one
    // unequal to itself.
    constexpr bool Equals(const Vector3& other) const { return X == other.X && Y == other.Y && Z == other.Z; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return Vector3(a.X + b.X, a.Y + b.Y, a.Z + b.Z);
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return Vector3(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
    }
    // Flips the sign of each component, so 0 becomes -0, which still compares equal to 0.
    friend constexpr Vector3 operator-(const Vector3& a) { return Vector3(-a.X, -a.Y, -a.Z); }
    friend constexpr Vector3 operator*(const Vector3& a, float scalar) {
        return Vector3(a.X * scalar, a.Y * scalar, a.Z * scalar);
    }
    friend constexpr Vector3 operator*(float scalar, const Vector3& a) { return a * scalar; }
    /// Multiplies by the reciprocal, computed once.
    friend constexpr Vector3 operator/(const Vector3& a, float scalar) {
        // The reciprocal is rounded before it is used, so the last bit can differ from dividing
        // each component directly.
        float inverse = 1.0f / scalar;
        return Vector3(a.X * inverse, a.Y * inverse, a.Z * inverse);
    }
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) { return a.Equals(b); }
};

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::UnitX{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::UnitY{0.0f, 1.0f, 0.0f};

}  // namespace JexMath
