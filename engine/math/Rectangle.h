#pragma once
#include <algorithm>
#include <any>
#include <cstdint>
#include <string>

#include "engine/math/Point.h"

namespace JexMath {

/// A half-open pixel area from (X, Y) to (X + Width, Y + Height), y growing downward. Negative
/// sizes are kept as they are, and the edge sums wrap on 32-bit overflow.
struct Rectangle {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    static const Rectangle Empty;

    constexpr Rectangle() = default;
    constexpr Rectangle(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
        : X(x), Y(y), Width(width), Height(height) {}

    constexpr std::int32_t Left() const { return X; }
    constexpr std::int32_t Top() const { return Y; }
    constexpr std::int32_t Right() const { return Wrap(X, Width); }
    constexpr std::int32_t Bottom() const { return Wrap(Y, Height); }
    constexpr Point Center() const { return Point(Wrap(X, Width / 2), Wrap(Y, Height / 2)); }

    /// Left and top edges inside, right and bottom edges outside.
    constexpr bool Contains(std::int32_t x, std::int32_t y) const {
        return X <= x && x < Right() && Y <= y && y < Bottom();
    }
    /// Inclusive on every edge: a rectangle contains itself.
    constexpr bool Contains(const Rectangle& value) const {
        return X <= value.X && value.Right() <= Right() && Y <= value.Y && value.Bottom() <= Bottom();
    }
    /// Inclusive: rectangles that only touch intersect.
    constexpr bool Intersects(const Rectangle& r2) const {
        return r2.X <= Right() && X <= r2.Right() && r2.Y <= Bottom() && Y <= r2.Bottom();
    }

    static constexpr Rectangle Intersect(const Rectangle& value1, const Rectangle& value2) {
        if (!value1.Intersects(value2)) return Rectangle();
        std::int32_t left = std::max(value1.X, value2.X);
        std::int32_t top = std::max(value1.Y, value2.Y);
        std::int32_t right = std::min(value1.Right(), value2.Right());
        std::int32_t bottom = std::min(value1.Bottom(), value2.Bottom());
        return Rectangle(left, top, Wrap(right, -static_cast<std::int64_t>(left)),
                         Wrap(bottom, -static_cast<std::int64_t>(top)));
    }
    static constexpr void Intersect(const Rectangle& value1, const Rectangle& value2, Rectangle& result) {
        result = Intersect(value1, value2);
    }

    constexpr bool Equals(const Rectangle& other) const {
        return X == other.X && Y == other.Y && Width == other.Width && Height == other.Height;
    }
    bool Equals(const std::any& other) const;
    constexpr std::int32_t GetHashCode() const { return X ^ Y ^ Width ^ Height; }
    std::string ToString() const;

    friend constexpr bool operator==(const Rectangle& a, const Rectangle& b) { return a.Equals(b); }

private:
    // Signed overflow is undefined; unsigned arithmetic gives the 32-bit wrap the formulas expect.
    static constexpr std::int32_t Wrap(std::int64_t a, std::int64_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
};

inline constexpr Rectangle Rectangle::Empty{0, 0, 0, 0};

}  // namespace JexMath
