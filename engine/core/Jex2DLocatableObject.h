#pragma once
#include "engine/core/JexObject.h"
#include "engine/math/Vector2.h"

namespace Jexora {

class Jex2DCollidableObject;

/// A scene object with a position in logical pixels, y growing downward.
class Jex2DLocatableObject : public JexObject {
public:
    float X = 0;
    float Y = 0;

    JexMath::Vector2 Position() const { return {X, Y}; }
    void SetPosition(JexMath::Vector2 position) {
        X = position.X;
        Y = position.Y;
    }

    using JexObject::GetDistance;
    /// Between this object's (X, Y) and the other's (X, Y).
    virtual float GetDistance(const Jex2DCollidableObject& otherObject) const;
    /// Between (X, Y) and the point.
    virtual float GetDistance(float otherX, float otherY) const;
};

}  // namespace Jexora
