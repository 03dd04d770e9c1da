#pragma once
#include "engine/core3d/JexCamera.h"
#include "engine/math/Quaternion.h"

namespace Jexora {

/// A first-person camera: its orientation is a quaternion turned by pitch, yaw and roll.
class FPSCamera : public JexCamera {
public:
    JexMath::Vector3 Position() const override { return position; }
    void SetPosition(JexMath::Vector3 value) { position = value; }
    JexMath::Quaternion Rotation() const { return rotation; }
    JexMath::Vector3 Up() const override;
    JexMath::Vector3 Forward() const override;
    JexMath::Vector3 Right() const;

    /// Turns about the camera's own x axis; the quaternion is not renormalised.
    void ChangePitch(float pitch);
    /// Turns about the camera's own y axis.
    void ChangeYaw(float yaw);
    /// Turns about the camera's own z axis.
    void ChangeRoll(float roll);

    JexMath::Matrix GetViewMatrix() const override;
    void Update(float secondsElapsed) override {}

private:
    JexMath::Vector3 position;
    JexMath::Quaternion rotation = JexMath::Quaternion::Identity;
};

}  // namespace Jexora
