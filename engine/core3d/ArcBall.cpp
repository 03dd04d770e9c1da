/*
 * Keeps one rotation and offers three ways to turn it. StartDrag saves the point, the rotation and
 * the sphere vector; the point-based Update and UpdateOld rebuild the rotation from that saved
 * state, so StartDrag has to come first, while the two-angle Update builds on the current
 * rotation.
 */
#include "engine/core3d/ArcBall.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix.h"

namespace Jexora {

using JexMath::Matrix;
using JexMath::Quaternion;
using JexMath::Vector2;
using JexMath::Vector3;

ArcBall::ArcBall(float width, float height) : width(width), height(height) {}

void ArcBall::StartDrag(Vector2 point) {
    startPoint = point;
    startRotation = rotation;
    startVector = MapToSphere(point);
}

void ArcBall::Update(Vector2 currentPoint) {
    // Starting from the saved rotation keeps repeated calls from adding up. At a Sensitivity of
    // 0.01, 100 pixels to the right give 1 radian about y.
    rotation =
        (startRotation * Quaternion::CreateFromAxisAngle({0, 1, 0}, (currentPoint.X - startPoint.X) * Sensitivity)) *
        Quaternion::CreateFromAxisAngle({1, 0, 0}, Sensitivity * (currentPoint.Y - startPoint.Y));
}

void ArcBall::Update(float dx, float dy) {
    rotation =
        rotation * (Quaternion::CreateFromAxisAngle({0, 1, 0}, dx) * Quaternion::CreateFromAxisAngle({1, 0, 0}, dy));
}

void ArcBall::UpdateOld(Vector2 currentPoint) {
    const Vector3 v = MapToSphere(currentPoint);
    const Quaternion q(Vector3::Cross(startVector, v), -Vector3::Dot(startVector, v));
    rotation = startRotation * q;
}

Vector3 ArcBall::Forward() const { return Vector3::Transform({0, 0, 1}, Matrix::CreateFromQuaternion(rotation)); }

Vector3 ArcBall::Up() const { return Vector3::Transform({0, 1, 0}, Matrix::CreateFromQuaternion(rotation)); }

Vector3 ArcBall::Right() const { return Vector3::Transform({1, 0, 0}, Matrix::CreateFromQuaternion(rotation)); }

Vector3 ArcBall::MapToSphere(Vector2 point) const {
    // The inscribed circle of the area becomes the unit disc, y up.
    const float radius = std::max(std::min(width, height) * 0.5f, 1e-6f);
    const float x = (point.X - width * 0.5f) / radius;
    const float y = (height * 0.5f - point.Y) / radius;
    const float lengthSquared = x * x + y * y;
    // The negated test also lets NaN in, which then returns the pole. For (3, 4) the squared
    // length is 25, so the result is (0.6, 0.8, 0).
    if (!(lengthSquared <= 1)) {
        if (!std::isfinite(lengthSquared)) return {0, 0, 1};
        const float inverse = 1 / std::sqrt(lengthSquared);
        return {x * inverse, y * inverse, 0};
    }
    return {x, y, std::sqrt(1 - lengthSquared)};
}

}  // namespace Jexora
