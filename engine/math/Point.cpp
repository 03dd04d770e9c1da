/*
 * Type-erased equality and text for points; an any holding another type compares unequal.
 */
#include "engine/math/Point.h"

namespace JexMath {

bool Point::Equals(const std::any& other) const {
    const Point* value = std::any_cast<Point>(&other);
    return value != nullptr && Equals(*value);
}

std::string Point::ToString() const { return "{X:" + std::to_string(X) + " Y:" + std::to_string(Y) + "}"; }

}  // namespace JexMath
