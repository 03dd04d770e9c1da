/*
 * Compares a rectangle with a type-erased value, which matches only if it holds exactly a
 * Rectangle, and formats the four fields as text.
 */
#include "engine/math/Rectangle.h"

namespace JexMath {

bool Rectangle::Equals(const std::any& other) const {
    const Rectangle* value = std::any_cast<Rectangle>(&other);
    return value != nullptr && Equals(*value);
}

std::string Rectangle::ToString() const {
    return "{X:" + std::to_string(X) + " Y:" + std::to_string(Y) + " Width:" + std::to_string(Width) +
           " Height:" + std::to_string(Height) + "}";
}

}  // namespace JexMath
