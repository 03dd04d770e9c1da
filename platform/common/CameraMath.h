#pragma once
// Matrix helpers shared by the back ends: a camera's derived view and projection.
#include "platform/Graphics.h"

namespace Platform {

Matrix4 Multiply(const Matrix4& a, const Matrix4& b);
Float4 Transform(const Matrix4& m, Float4 v);
/// The rotation of a unit quaternion (x, y, z, w); a zero quaternion counts as identity.
Matrix4 RotationMatrix(Float4 q);
/// World to camera space: the inverse of the camera's pose.
Matrix4 DerivedView(const CameraState& camera);
/// Camera space to clip space for a view of the given width / height.
Matrix4 DerivedProjection(const CameraState& camera, float aspect);
Matrix4 ViewOf(const CameraState& camera);
Matrix4 ProjectionOf(const CameraState& camera, float aspect);

}  // namespace Platform
