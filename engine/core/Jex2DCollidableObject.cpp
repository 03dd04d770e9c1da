/*
 * Measures collidable objects from their centres instead of their corners, and gives their bounds
 * in whole pixels.
 */
#include "engine/core/Jex2DCollidableObject.h"

#include <cmath>

#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"

namespace Jexora {

std::shared_ptr<JexScene2D> Jex2DCollidableObject::Scene() const {
    return std::dynamic_pointer_cast<JexScene2D>(JexObject::Scene());
}

float Jex2DCollidableObject::GetDistance(const Jex2DCollidableObject& otherObject) const {
    return GetDistance(otherObject.MidX(), otherObject.MidY());
}

float Jex2DCollidableObject::GetDistance(float otherX, float otherY) const {
    float dx = MidX() - otherX;
    float dy = MidY() - otherY;
    return std::sqrt(dx * dx + dy * dy);
}

JexMath::Rectangle Jex2DCollidableObject::BoundingBox() const {
    // Position and size are truncated separately: X 10.9 with Width 5.9 spans 10 to 15, though the
    // object reaches 16.8.
    return {TruncateToInt(X), TruncateToInt(Y), TruncateToInt(Width), TruncateToInt(Height)};
}

}  // namespace Jexora
