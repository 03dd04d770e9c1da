/*
 * Holds four floats that start at zero, with W getting no special treatment; hashing and text
 * output are left to the source file.
 */
#pragma once
#include <any>
#include <cstdint>
#include <string>

namespace JexMath {

/// Four single-precision components (a colour or a homogeneous point).
struct Vector4 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    // Exact on all four components, so points that differ only by a common factor are unequal.
    constexpr bool Equals(const Vector4& other) const {
        return X == other.X && Y == other.Y && Z == other.Z && W == other.W;
    }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    friend constexpr bool operator==(const Vector4& a, const Vector4& b) { return a.Equals(b); }
};

}  // namespace JexMath
