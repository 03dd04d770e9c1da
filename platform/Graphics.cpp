/*
 * Builds the column-major matrices that take camera space to clip space.
 */
#include "platform/Graphics.h"

#include <cmath>

namespace Platform {

Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[c * 4 + k];
            r[c * 4 + row] = sum;
        }
    }
    return r;
}

Matrix4 DerivedProjection(const CameraState& camera, float aspect) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
    float n = camera.Near, f = camera.Far;
    float depth = f - n;
    if (depth == 0) depth = 1;
    Matrix4 m{};
    if (camera.Orthographic) {
        float h = camera.OrthoSize != 0 ? camera.OrthoSize : 1;
        m[0] = 1 / (h * aspect);
        m[5] = 1 / h;
        m[10] = 2 / depth;
        m[14] = -(f + n) / depth;
        m[15] = 1;
    } else {
        // Dividing by 360 gives half the angle in radians: 60 degrees yields tan 30, about 0.577,
        // so cot is about 1.732.
        float t = std::tan(camera.FieldOfViewDegrees * 3.14159265358979f / 360);
        float cot = t != 0 ? 1 / t : 1;
        m[0] = cot / aspect;
        m[5] = cot;
        m[10] = (f + n) / depth;
        // Copies z into w for the perspective divide; z = Near then gives -Near / Near = -1, and
        // Far gives 1.
        m[11] = 1;
        m[14] = -2 * f * n / depth;
    }
    return m;
}

}  // namespace Platform
