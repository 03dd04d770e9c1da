#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace JexMath {

/// A half-line from Position along Direction.
struct Ray {
    Vector3 Direction;
    Vector3 Position;

    constexpr Ray() = default;
    constexpr Ray(const Vector3& position, const Vector3& direction) : Direction(direction), Position(position) {}

    /// The distance along the ray to the plane in units of Direction; negative when the plane is
    /// behind the origin, no value when the ray is (nearly) parallel to it.
    std::optional<float> Intersects(const Plane& plane) const;
    void Intersects(const Plane& plane, std::optional<float>& result) const;

    constexpr bool Equals(const Ray& o) const { return Position.Equals(o.Position) && Direction.Equals(o.Direction); }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace JexMath
