/*
 * Holds a plane as a normal and an offset, compared exactly and without tolerance.
 */
#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace JexMath {

/// The points p with Normal . p + D = 0.
struct Plane {
    // For a unit normal, minus the plane's distance from the origin along it: y = 5 with normal
    // (0, 1, 0) has D = -5.
    float D = 0;
    Vector3 Normal;

    constexpr Plane() = default;
    constexpr Plane(const Vector3& normal, float d) : D(d), Normal(normal) {}

    constexpr bool Equals(const Plane& o) const { return Normal.Equals(o.Normal) && D == o.D; }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace JexMath
