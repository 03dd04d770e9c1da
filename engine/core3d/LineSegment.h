#pragma once
#include "engine/math/Vector2.h"

namespace Jexora {

/// A straight piece between two 2D points.
struct LineSegment {
    JexMath::Vector2 Start;
    JexMath::Vector2 End;

    constexpr LineSegment() = default;
    constexpr LineSegment(JexMath::Vector2 start, JexMath::Vector2 end) : Start(start), End(end) {}
};

}  // namespace Jexora
