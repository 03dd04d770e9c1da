#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// Turns pointer drags over an area of the given size into a rotation.
class ArcBall {
public:
    ArcBall(float width, float height);

    /// Radians per pixel of drag.
    float Sensitivity = 0.01f;
    JexMath::Quaternion Rotation() const { return rotation; }
    void SetRotation(JexMath::Quaternion value) { rotation = value; }

    void StartDrag(JexMath::Vector2 startPoint);
    /// Horizontal drag turns about y, vertical drag about x, both measured from the drag's start.
    void Update(JexMath::Vector2 currentPoint);
    /// An incremental turn by angles in radians.
    void Update(float dx, float dy);
    /// The turn that carries the start point's place on the virtual sphere to the current point's.
    void UpdateOld(JexMath::Vector2 currentPoint);

    JexMath::Vector3 Forward() const;
    JexMath::Vector3 Up() const;
    JexMath::Vector3 Right() const;

    /// The unit vector on the virtual sphere over the area under the point: the area's centre is the
    /// sphere's pole, points outside the inscribed circle fall on its rim.
    JexMath::Vector3 MapToSphere(JexMath::Vector2 point) const;

private:
    float width;
    float height;
    JexMath::Quaternion rotation = JexMath::Quaternion::Identity;
    JexMath::Quaternion startRotation = JexMath::Quaternion::Identity;
    JexMath::Vector2 startPoint;
    JexMath::Vector3 startVector;
};

}  // namespace Jexora
