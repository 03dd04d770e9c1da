#pragma once
#include "engine/core3d/JexCamera.h"

namespace Jexora {

/// A camera that stays where it is put, looking along Forward.
class SimpleCamera3D : public JexCamera {
public:
    JexMath::Vector3 Position() const override { return position; }
    void SetPosition(JexMath::Vector3 value) { position = value; }
    JexMath::Vector3 Up() const override { return up; }
    void SetUp(JexMath::Vector3 value) { up = value; }
    JexMath::Vector3 Forward() const override { return forward; }
    void SetForward(JexMath::Vector3 value) { forward = value; }
    /// Stored for the game; the camera does not turn toward it.
    JexMath::Vector3 DesiredForward;

    JexMath::Matrix GetViewMatrix() const override;
    void Update(float secondsElapsed) override {}

private:
    JexMath::Vector3 position;
    JexMath::Vector3 up;
    JexMath::Vector3 forward;
};

}  // namespace Jexora
