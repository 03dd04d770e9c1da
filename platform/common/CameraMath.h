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

/// A window coordinate in pixels moved to the nearest pixel edge; a half, or a hair above one,
/// goes down. Both back ends put the corners of what an orthographic camera draws unlit there. At
/// a fractional screen scale, or with the view half a pixel off at an odd window size, an edge would
/// otherwise run through pixel centres, and such a pixel samples its image right on the border with
/// the next cell of the sheet, where rounding picks either side: a glyph shows a line of its
/// neighbour. On a pixel edge, every covered pixel samples at least half a pixel inside, and only
/// pixels whose centre lay on an edge change hands. The desktop's vertex shader does the same sum.
float SnapToPixelEdge(float pixels);
/// What SnapToPixelEdge takes off before it rounds up: a half, and the hair.
inline constexpr float PixelSnapThreshold = 0.5f + 1.0f / 64;

}  // namespace Platform
