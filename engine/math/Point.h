/*
 * A pair of 32-bit integers with exact equality, on which both operators rest, and a hash that
 * agrees with it.
 */
#pragma once
#include <any>
#include <cstdint>
#include <string>

namespace JexMath {

/// An integer position in pixels.
struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr Point() = default;
    constexpr Point(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    constexpr bool Equals(const Point& other) const { return X == other.X && Y == other.Y; }
    bool Equals(const std::any& other) const;
    // Symmetric, so (3, 5) and (5, 3) both give 6, and points with X equal to Y give 0.
    constexpr std::int32_t GetHashCode() const { return X ^ Y; }
    std::string ToString() const;

    friend constexpr bool operator==(const Point& a, const Point& b) { return a.Equals(b); }
    friend constexpr bool operator!=(const Point& a, const Point& b) { return !a.Equals(b); }
};

}  // namespace JexMath
