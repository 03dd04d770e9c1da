#pragma once
#include "engine/math/Matrix.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// What the 3D game needs of its camera: a viewport, a projection, a view and a per-frame update.
class IJexCamera {
public:
    virtual ~IJexCamera() = default;

    virtual int ViewportWidth() const = 0;
    virtual void SetViewportWidth(int value) = 0;
    virtual int ViewportHeight() const = 0;
    virtual void SetViewportHeight(int value) = 0;
    /// Vertical, in radians.
    virtual float FieldOfView() const = 0;
    virtual void SetFieldOfView(float value) = 0;
    virtual float NearPlane() const = 0;
    virtual void SetNearPlane(float value) = 0;
    virtual float FarPlane() const = 0;
    virtual void SetFarPlane(float value) = 0;
    virtual JexMath::Vector3 Position() const = 0;
    virtual JexMath::Vector3 Up() const = 0;
    virtual JexMath::Vector3 Forward() const = 0;
    virtual JexMath::Matrix GetViewMatrix() const = 0;
    virtual JexMath::Matrix GetProjectionMatrix() const = 0;
    virtual void Update(float secondsElapsed) = 0;
};

}  // namespace Jexora
