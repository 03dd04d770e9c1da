#pragma once
#include "engine/core3d/JexCamera.h"

namespace Jexora {

/// A camera that eases its position, up and forward toward desired values, a fraction Lerp of the
/// way per update. Each update also takes the reached values as the new desired ones, so a caller
/// that wants a continued approach sets the desired values before every update.
class LerpCamera3D : public JexCamera {
public:
    float Lerp = 0.5f;
    /// The next update moves all the way; cleared by that update.
    bool MoveInstantly = true;
    JexMath::Vector3 Right;

    /// Setting a current value jumps: the desired value follows it.
    JexMath::Vector3 Position() const override { return position; }
    void SetPosition(JexMath::Vector3 value) { position = desiredPosition = value; }
    JexMath::Vector3 Up() const override { return up; }
    void SetUp(JexMath::Vector3 value) { up = desiredUp = value; }
    JexMath::Vector3 Forward() const override { return forward; }
    void SetForward(JexMath::Vector3 value) { forward = desiredForward = value; }
    JexMath::Vector3 DesiredPosition() const { return desiredPosition; }
    void SetDesiredPosition(JexMath::Vector3 value) { desiredPosition = value; }
    JexMath::Vector3 DesiredUp() const { return desiredUp; }
    void SetDesiredUp(JexMath::Vector3 value) { desiredUp = value; }
    JexMath::Vector3 DesiredForward() const { return desiredForward; }
    void SetDesiredForward(JexMath::Vector3 value) { desiredForward = value; }

    JexMath::Matrix GetViewMatrix() const override;
    void Update(float secondsElapsed) override;

private:
    JexMath::Vector3 position;
    JexMath::Vector3 up;
    JexMath::Vector3 forward;
    JexMath::Vector3 desiredPosition;
    JexMath::Vector3 desiredUp;
    JexMath::Vector3 desiredForward;
};

}  // namespace Jexora
