/*
 * Each Update eases distance and direction, places the camera behind the target point, then picks
 * a shake offset. That offset moves the point looked at but not the camera's position.
 */
#include "engine/core3d/BlockEntityCamera.h"

#include <algorithm>

#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/core3d/PhysicsEntity.h"

namespace Jexora {

using JexMath::Vector3;

void BlockEntityCamera::Shake(float shakeAmount, float shakeSeconds) {
    cameraShakeAmount = std::max(cameraShakeAmount, shakeAmount);
    cameraShakeSeconds = cameraShakeDuration = std::max(cameraShakeSeconds, shakeSeconds);
}

JexMath::Matrix BlockEntityCamera::GetViewMatrix() const {
    return JexMath::Matrix::LookAtLH(position, TargetPosition(), up);
}

void BlockEntityCamera::Update(float secondsElapsed) {
    // Each call closes a fixed share of the gap: at 0.2, a distance of 5 heading for 10 becomes 6,
    // then 6.8.
    distance = distance + (desiredDistance - distance) * distanceLerp;
    forward = Vector3::Lerp(forward, desiredForward, forwardLerp);
    if (std::shared_ptr<PhysicsEntity> entity = targetEntity.lock()) targetPosition = entity->Position + targetOffset;
    position = targetPosition - forward * distance;
    if (cameraShakeSeconds > 0) {
        JexRandom* random = JexGame::Random.get();
        // Strength fades linearly: 2 with half the duration left gives 1. Shake sets duration and
        // seconds left together, so the divisor is above zero here.
        const float amount = cameraShakeAmount * (cameraShakeSeconds / cameraShakeDuration);
        cameraShakeOffset = random != nullptr ? random->RandomVector3(0, amount) : Vector3::Zero;
        cameraShakeSeconds -= secondsElapsed;
        // A finished shake leaves no strength behind, so a later weak one stays weak.
        if (cameraShakeSeconds <= 0) cameraShakeAmount = 0;
    } else {
        cameraShakeOffset = Vector3::Zero;
    }
}

}  // namespace Jexora
