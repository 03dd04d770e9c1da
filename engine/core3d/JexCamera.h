#pragma once
#include "engine/core3d/IJexCamera.h"

namespace Jexora {

/// The shared half of the engine's cameras: viewport, field of view, clip planes and a left-handed
/// perspective or orthographic projection. A derived camera supplies the view.
class JexCamera : public IJexCamera {
public:
    /// The viewport starts at the running game's screen size (0 x 0 without a game).
    JexCamera();

    bool IsOrthographic = false;
    /// Screen pixels per world unit of the orthographic view.
    float OrthographicScale = 1;

    int ViewportWidth() const override { return viewportWidth; }
    void SetViewportWidth(int value) override { viewportWidth = value; }
    int ViewportHeight() const override { return viewportHeight; }
    void SetViewportHeight(int value) override { viewportHeight = value; }
    float FieldOfView() const override { return fieldOfView; }
    void SetFieldOfView(float value) override { fieldOfView = value; }
    float NearPlane() const override { return nearPlane; }
    void SetNearPlane(float value) override { nearPlane = value; }
    float FarPlane() const override { return farPlane; }
    void SetFarPlane(float value) override { farPlane = value; }
    JexMath::Matrix GetProjectionMatrix() const override;

    /// The distance at which the field of view spans the given size.
    float GetDistanceForWidth(float width) const;

protected:
    float fieldOfView;
    float nearPlane = 1;
    float farPlane = 10000;
    int viewportWidth = 0;
    int viewportHeight = 0;
};

}  // namespace Jexora
