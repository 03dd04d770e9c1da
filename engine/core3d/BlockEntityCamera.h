#pragma once
#include <memory>

#include "engine/core3d/JexCamera.h"

namespace Jexora {

class PhysicsEntity;

/// A camera that follows an entity (or a fixed target point) from a distance along its forward
/// direction, easing distance and direction toward desired values, and that can shake the point
/// it looks at. The desired distance and direction start at zero: set Distance and Forward, which
/// set both, before the first update.
class BlockEntityCamera : public JexCamera {
public:
    JexMath::Vector3 Position() const override { return position; }
    JexMath::Vector3 Up() const override { return up; }
    void SetUp(JexMath::Vector3 value) { up = value; }
    JexMath::Vector3 Forward() const override { return forward; }
    void SetForward(JexMath::Vector3 value) { forward = desiredForward = value; }
    JexMath::Vector3 DesiredForward() const { return desiredForward; }
    void SetDesiredForward(JexMath::Vector3 value) { desiredForward = value; }
    float Distance() const { return distance; }
    void SetDistance(float value) { distance = desiredDistance = value; }
    float DesiredDistance() const { return desiredDistance; }
    void SetDesiredDistance(float value) { desiredDistance = value; }
    float ForwardLerp() const { return forwardLerp; }
    void SetForwardLerp(float value) { forwardLerp = value; }
    float DistanceLerp() const { return distanceLerp; }
    void SetDistanceLerp(float value) { distanceLerp = value; }
    /// The entity followed; the camera does not keep it alive.
    std::shared_ptr<PhysicsEntity> TargetEntity() const { return targetEntity.lock(); }
    void SetTargetEntity(const std::shared_ptr<PhysicsEntity>& value) { targetEntity = value; }
    JexMath::Vector3 TargetOffset() const { return targetOffset; }
    void SetTargetOffset(JexMath::Vector3 value) { targetOffset = value; }
    /// The point looked at, shake included.
    JexMath::Vector3 TargetPosition() const { return targetPosition + cameraShakeOffset; }
    void SetTargetPosition(JexMath::Vector3 value) { targetPosition = value; }

    /// Shakes the point looked at by up to shakeAmount, fading out over shakeSeconds; a stronger or
    /// longer shake already running wins.
    void Shake(float shakeAmount, float shakeSeconds);
    float ShakeAmount() const { return cameraShakeAmount; }
    float ShakeDuration() const { return cameraShakeDuration; }
    float ShakeSecondsLeft() const { return cameraShakeSeconds; }

    JexMath::Matrix GetViewMatrix() const override;
    void Update(float secondsElapsed) override;

private:
    std::weak_ptr<PhysicsEntity> targetEntity;
    JexMath::Vector3 targetPosition;
    JexMath::Vector3 targetOffset;
    JexMath::Vector3 position;
    JexMath::Vector3 up{0, 0, 1};
    JexMath::Vector3 forward{1, 0, -1};
    JexMath::Vector3 desiredForward;
    float forwardLerp = 0.2f;
    float distance = 5;
    float desiredDistance = 0;
    float distanceLerp = 0.2f;
    float cameraShakeAmount = 0;
    float cameraShakeDuration = 0;
    float cameraShakeSeconds = 0;
    JexMath::Vector3 cameraShakeOffset;
};

}  // namespace Jexora
