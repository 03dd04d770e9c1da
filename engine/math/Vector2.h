/*
 * Defines a two-float value type with its arithmetic inline, leaving the matrix, hash and text
 * members to the source file. The operators return new vectors, and the overloads with a result
 * reference store what the value-returning form computes. Among the methods, only the Normalize
 * without arguments changes its own vector.
 */
#pragma once
#include <any>
#include <cmath>
#include <cstdint>
#include <string>

namespace JexMath {

// Declaring the name is enough here, because Matrix appears only by reference.
struct Matrix;

/// A single-precision 2D position, velocity or direction.
struct Vector2 {
    float X = 0;
    float Y = 0;

    // Cannot be initialised here, as the type is still incomplete inside its own body; the
    // definition after the struct supplies the value.
    static const Vector2 Zero;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}
    // Explicit, so that a bare float does not silently become a vector; 3 gives (3, 3).
    constexpr explicit Vector2(float value) : X(value), Y(value) {}

    float Length() const { return std::sqrt(X * X + Y * Y); }

    static float Distance(const Vector2& value1, const Vector2& value2) {
        float dx = value1.X - value2.X;
        float dy = value1.Y - value2.Y;
        return std::sqrt(dx * dx + dy * dy);
    }

    static constexpr float Dot(const Vector2& value1, const Vector2& value2) {
        return value1.X * value2.X + value1.Y * value2.Y;
    }
    static constexpr void Dot(const Vector2& value1, const Vector2& value2, float& result) {
        result = Dot(value1, value2);
    }

    /// A zero vector becomes NaN: nothing guards the division.
    void Normalize() {
        // For (3, 4) the length is 5, so the inverse is 0.2 and the result about (0.6, 0.8).
        float inverse = 1.0f / Length();
        X *= inverse;
        Y *= inverse;
    }
    static Vector2 Normalize(Vector2 value) {
        value.Normalize();
        return value;
    }

    /// The point as a row vector times the matrix, with translation.
    static Vector2 Transform(const Vector2& position, const Matrix& matrix);
    static void Transform(const Vector2& position, const Matrix& matrix, Vector2& result);

    // Exact comparison without a tolerance: 0 equals -0, and a vector with a NaN component is
    // unequal even to itself.
    constexpr bool Equals(const Vector2& other) const { return X == other.X && Y == other.Y; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return Vector2(a.X + b.X, a.Y + b.Y); }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return Vector2(a.X - b.X, a.Y - b.Y); }
    friend constexpr Vector2 operator*(const Vector2& a, float scalar) { return Vector2(a.X * scalar, a.Y * scalar); }
    /// Multiplies by the reciprocal, computed once.
    friend constexpr Vector2 operator/(const Vector2& a, float scalar) {
        float inverse = 1.0f / scalar;
        return Vector2(a.X * inverse, a.Y * inverse);
    }
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) { return a.Equals(b); }
    friend constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !a.Equals(b); }
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};

}  // namespace JexMath
