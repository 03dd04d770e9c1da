/*
 * Builds a camera's view matrix from its position and rotation, and picks between that and a
 * matrix set on the camera itself. Matrices are column-major: elements 12 to 14 hold the
 * translation, which Transform scales by W.
 */
#include "platform/common/CameraMath.h"

#include <cmath>

namespace Platform {

Float4 Transform(const Matrix4& m, Float4 v) {
    return {m[0] * v.X + m[4] * v.Y + m[8] * v.Z + m[12] * v.W, m[1] * v.X + m[5] * v.Y + m[9] * v.Z + m[13] * v.W,
            m[2] * v.X + m[6] * v.Y + m[10] * v.Z + m[14] * v.W, m[3] * v.X + m[7] * v.Y + m[11] * v.Z + m[15] * v.W};
}

Matrix4 RotationMatrix(Float4 q) {
    float n = q.X * q.X + q.Y * q.Y + q.Z * q.Z + q.W * q.W;
    if (!(n > 0)) return IdentityMatrix4;
    // Dividing by the squared length makes an unnormalised quaternion work too: (0, 0, 1, 1) has n
    // = 2 and s = 1, so the X axis turns onto Y.
    float s = 2 / n;
    float xx = q.X * q.X * s, yy = q.Y * q.Y * s, zz = q.Z * q.Z * s;
    float xy = q.X * q.Y * s, xz = q.X * q.Z * s, yz = q.Y * q.Z * s;
    float wx = q.W * q.X * s, wy = q.W * q.Y * s, wz = q.W * q.Z * s;
    return {1 - (yy + zz),
            xy + wz,
            xz - wy,
            0,  //
            xy - wz,
            1 - (xx + zz),
            yz + wx,
            0,  //
            xz + wy,
            yz - wx,
            1 - (xx + yy),
            0,  //
            0,
            0,
            0,
            1};
}

Matrix4 DerivedView(const CameraState& camera) {
    Matrix4 r = RotationMatrix(camera.Rotation);
    // The inverse of a rotation is its transpose; then undo the translation.
    Matrix4 v = {r[0], r[4], r[8], 0, r[1], r[5], r[9], 0, r[2], r[6], r[10], 0, 0, 0, 0, 1};
    const Float3 p = camera.Position;
    // Uses the transposed rotation already in v, so it must follow it. Unrotated at Z = 5, v[14]
    // is -5.
    v[12] = -(v[0] * p.X + v[4] * p.Y + v[8] * p.Z);
    v[13] = -(v[1] * p.X + v[5] * p.Y + v[9] * p.Z);
    v[14] = -(v[2] * p.X + v[6] * p.Y + v[10] * p.Z);
    return v;
}

Matrix4 ViewOf(const CameraState& camera) { return camera.View ? *camera.View : DerivedView(camera); }

Matrix4 ProjectionOf(const CameraState& camera, float aspect) {
    return camera.Projection ? *camera.Projection : DerivedProjection(camera, aspect);
}

// 10.5 becomes ceil(9.984) = 10, while 10.6 becomes ceil(10.084) = 11.
float SnapToPixelEdge(float pixels) { return std::ceil(pixels - PixelSnapThreshold); }

}  // namespace Platform
