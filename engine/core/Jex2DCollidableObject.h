#pragma once
#include <memory>

#include "engine/core/Jex2DLocatableObject.h"
#include "engine/math/Rectangle.h"
#include "engine/math/Vector2.h"

namespace Jexora {

class JexMask;
class JexScene2D;

/// A located scene object with a size and an optional pixel mask, the unit of collision.
class Jex2DCollidableObject : public Jex2DLocatableObject {
public:
    float Width = 0;
    float Height = 0;
    std::shared_ptr<JexMask> Mask;

    /// The holding scene when it is a 2D scene, else none.
    std::shared_ptr<JexScene2D> Scene() const;

    float MidX() const { return X + Width * 0.5f; }
    void SetMidX(float value) { X = value - Width * 0.5f; }
    float MidY() const { return Y + Height * 0.5f; }
    void SetMidY(float value) { Y = value - Height * 0.5f; }
    JexMath::Vector2 MidPoint() const { return {MidX(), MidY()}; }
    void SetMidPoint(JexMath::Vector2 point) {
        SetMidX(point.X);
        SetMidY(point.Y);
    }

    using Jex2DLocatableObject::GetDistance;
    /// Between the two centres.
    float GetDistance(const Jex2DCollidableObject& otherObject) const override;
    /// Between this object's centre and the point.
    float GetDistance(float otherX, float otherY) const override;
    /// (X, Y, Width, Height), each truncated toward zero.
    virtual JexMath::Rectangle BoundingBox() const;
    Jex2DCollidableObject* AsCollidable() override { return this; }
};

}  // namespace Jexora
