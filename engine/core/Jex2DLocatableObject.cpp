/*
 * Gives the straight-line distance from this object's (X, Y), using the other object's corner even
 * though that object has a size and a centre.
 */
#include "engine/core/Jex2DLocatableObject.h"

#include <cmath>

#include "engine/core/Jex2DCollidableObject.h"

namespace Jexora {

float Jex2DLocatableObject::GetDistance(const Jex2DCollidableObject& otherObject) const {
    float dx = X - otherObject.X;
    float dy = Y - otherObject.Y;
    return std::sqrt(dx * dx + dy * dy);
}

float Jex2DLocatableObject::GetDistance(float otherX, float otherY) const {
    float dx = X - otherX;
    float dy = Y - otherY;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace Jexora
