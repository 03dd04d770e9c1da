#pragma once
// Matrix helpers shared by the back ends: a camera's derived view, and the view and projection it
// draws with.
#include "platform/Graphics.h"

namespace Platform {

Float4 Transform(const Matrix4& m, Float4 v);
/// The rotation of a unit quaternion (x, y, z, w); a zero quaternion counts as identity.
Matrix4 RotationMatrix(Float4 q);
/// World to camera space: the inverse of the camera's pose.
Matrix4 DerivedView(const CameraState& camera);
Matrix4 ViewOf(const CameraState& camera);
Matrix4 ProjectionOf(const CameraState& camera, float aspect);

}  // namespace Platform
