/*
 * Builds the view matrix from the current vectors and, on update, blends them toward the desired
 * ones before deriving Right from the new forward and up.
 */
#include "engine/core3d/LerpCamera3D.h"

namespace Jexora {

using JexMath::Vector3;

JexMath::Matrix LerpCamera3D::GetViewMatrix() const {
    return JexMath::Matrix::LookAtLH(position, position + forward, up);
}

void LerpCamera3D::Update(float secondsElapsed) {
    const float amount = MoveInstantly ? 1.0f : Lerp;
    MoveInstantly = false;
    // From 0 toward 10 with Lerp 0.5, both values end at 5.
    position = desiredPosition = Vector3::Lerp(position, desiredPosition, amount);
    up = desiredUp = Vector3::Lerp(up, desiredUp, amount);
    forward = desiredForward = Vector3::Lerp(forward, desiredForward, amount);
    Right = -Vector3::Cross(forward, up);
}

}  // namespace Jexora
