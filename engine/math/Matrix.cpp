#include "engine/math/Matrix.h"

#include <cmath>

#include "engine/math/MathText.h"

namespace JexMath {
namespace {

using D = double;

// Intermediates of the inverse are formed in double precision and stored in single precision.
float Minor(float a, float b, float c, float d) { return static_cast<float>(D(a) * d - D(b) * c); }

float Cofactor(float a, float minorA, float b, float minorB, float c, float minorC) {
    return static_cast<float>(D(a) * minorA - D(b) * minorB + D(c) * minorC);
}

}  // namespace

Matrix Matrix::CreateTranslation(const Vector3& position) {
    Matrix result = Identity;
    result.M41 = position.X;
    result.M42 = position.Y;
    result.M43 = position.Z;
    return result;
}

Matrix Matrix::CreateFromQuaternion(const Quaternion& q) {
    float xx = q.X * q.X, yy = q.Y * q.Y, zz = q.Z * q.Z;
    float xy = q.X * q.Y, zw = q.Z * q.W, zx = q.Z * q.X;
    float yw = q.Y * q.W, yz = q.Y * q.Z, xw = q.X * q.W;
    Matrix result;
    result.M11 = 1.0f - 2.0f * (yy + zz);
    result.M12 = 2.0f * (xy + zw);
    result.M13 = 2.0f * (zx - yw);
    result.M21 = 2.0f * (xy - zw);
    result.M22 = 1.0f - 2.0f * (zz + xx);
    result.M23 = 2.0f * (yz + xw);
    result.M31 = 2.0f * (zx + yw);
    result.M32 = 2.0f * (yz - xw);
    result.M33 = 1.0f - 2.0f * (yy + xx);
    result.M44 = 1.0f;
    return result;
}

Matrix Matrix::LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up) {
    Vector3 zaxis = Vector3::Normalize(target - eye);
    Vector3 xaxis = Vector3::Normalize(Vector3::Cross(up, zaxis));
    Vector3 yaxis = Vector3::Cross(zaxis, xaxis);
    return Matrix(xaxis.X, yaxis.X, zaxis.X, 0, xaxis.Y, yaxis.Y, zaxis.Y, 0, xaxis.Z, yaxis.Z, zaxis.Z, 0,
                  -Vector3::Dot(xaxis, eye), -Vector3::Dot(yaxis, eye), -Vector3::Dot(zaxis, eye), 1);
}

void Matrix::LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up, Matrix& result) {
    result = LookAtLH(eye, target, up);
}

Matrix Matrix::CreateOrthographicLH(float width, float height, float zNearPlane, float zFarPlane) {
    Matrix result;
    result.M11 = 2.0f / width;
    result.M22 = 2.0f / height;
    result.M33 = 1.0f / (zFarPlane - zNearPlane);
    result.M43 = zNearPlane / (zNearPlane - zFarPlane);
    result.M44 = 1.0f;
    return result;
}

Matrix Matrix::PerspectiveFovLH(float fov, float aspect, float znear, float zfar) {
    Matrix result;
    PerspectiveFovLH(fov, aspect, znear, zfar, result);
    return result;
}

void Matrix::PerspectiveFovLH(float fov, float aspect, float znear, float zfar, Matrix& result) {
    float half = fov * 0.5f;
    float yScale = static_cast<float>(1.0 / std::tan(static_cast<double>(half)));
    float xScale = yScale / aspect;
    float halfWidth = znear / xScale;
    float halfHeight = znear / yScale;
    PerspectiveOffCenterLH(-halfWidth, halfWidth, -halfHeight, halfHeight, znear, zfar, result);
}

void Matrix::PerspectiveOffCenterLH(float left, float right, float bottom, float top, float znear, float zfar,
                                    Matrix& result) {
    float zRange = zfar / (zfar - znear);
    Matrix m;
    m.M11 = 2.0f * znear / (right - left);
    m.M22 = 2.0f * znear / (top - bottom);
    m.M31 = (left + right) / (left - right);
    m.M32 = (bottom + top) / (bottom - top);
    m.M33 = zRange;
    m.M34 = 1.0f;
    m.M43 = -znear * zRange;
    result = m;
}

Matrix Matrix::Invert(const Matrix& m) {
    // Minors of rows 3 and 4.
    float a1 = Minor(m.M33, m.M34, m.M43, m.M44);
    float a2 = Minor(m.M32, m.M34, m.M42, m.M44);
    float a3 = Minor(m.M32, m.M33, m.M42, m.M43);
    float a4 = Minor(m.M31, m.M34, m.M41, m.M44);
    float a5 = Minor(m.M31, m.M33, m.M41, m.M43);
    float a6 = Minor(m.M31, m.M32, m.M41, m.M42);

    float c11 = Cofactor(m.M22, a1, m.M23, a2, m.M24, a3);
    float c12 = -Cofactor(m.M21, a1, m.M23, a4, m.M24, a5);
    float c13 = Cofactor(m.M21, a2, m.M22, a4, m.M24, a6);
    float c14 = -Cofactor(m.M21, a3, m.M22, a5, m.M23, a6);

    float invDet = static_cast<float>(1.0 / (D(m.M11) * c11 + D(m.M12) * c12 + D(m.M13) * c13 + D(m.M14) * c14));

    Matrix r;
    r.M11 = c11 * invDet;
    r.M21 = c12 * invDet;
    r.M31 = c13 * invDet;
    r.M41 = c14 * invDet;

    r.M12 = -Cofactor(m.M12, a1, m.M13, a2, m.M14, a3) * invDet;
    r.M22 = Cofactor(m.M11, a1, m.M13, a4, m.M14, a5) * invDet;
    r.M32 = -Cofactor(m.M11, a2, m.M12, a4, m.M14, a6) * invDet;
    r.M42 = Cofactor(m.M11, a3, m.M12, a5, m.M13, a6) * invDet;

    // Minors of rows 2 and 4.
    float b1 = Minor(m.M23, m.M24, m.M43, m.M44);
    float b2 = Minor(m.M22, m.M24, m.M42, m.M44);
    float b3 = Minor(m.M22, m.M23, m.M42, m.M43);
    float b4 = Minor(m.M21, m.M24, m.M41, m.M44);
    float b5 = Minor(m.M21, m.M23, m.M41, m.M43);
    float b6 = Minor(m.M21, m.M22, m.M41, m.M42);
    r.M13 = Cofactor(m.M12, b1, m.M13, b2, m.M14, b3) * invDet;
    r.M23 = -Cofactor(m.M11, b1, m.M13, b4, m.M14, b5) * invDet;
    r.M33 = Cofactor(m.M11, b2, m.M12, b4, m.M14, b6) * invDet;
    r.M43 = -Cofactor(m.M11, b3, m.M12, b5, m.M13, b6) * invDet;

    // Minors of rows 2 and 3.
    float d1 = Minor(m.M23, m.M24, m.M33, m.M34);
    float d2 = Minor(m.M22, m.M24, m.M32, m.M34);
    float d3 = Minor(m.M22, m.M23, m.M32, m.M33);
    float d4 = Minor(m.M21, m.M24, m.M31, m.M34);
    float d5 = Minor(m.M21, m.M23, m.M31, m.M33);
    float d6 = Minor(m.M21, m.M22, m.M31, m.M32);
    r.M14 = -Cofactor(m.M12, d1, m.M13, d2, m.M14, d3) * invDet;
    r.M24 = Cofactor(m.M11, d1, m.M13, d4, m.M14, d5) * invDet;
    r.M34 = -Cofactor(m.M11, d2, m.M12, d4, m.M14, d6) * invDet;
    r.M44 = Cofactor(m.M11, d3, m.M12, d5, m.M13, d6) * invDet;
    return r;
}

void Matrix::Invert(const Matrix& matrix, Matrix& result) { result = Invert(matrix); }

Matrix Matrix::Multiply(const Matrix& a, const Matrix& b) {
    static constexpr float Matrix::*element[4][4] = {{&Matrix::M11, &Matrix::M12, &Matrix::M13, &Matrix::M14},
                                                     {&Matrix::M21, &Matrix::M22, &Matrix::M23, &Matrix::M24},
                                                     {&Matrix::M31, &Matrix::M32, &Matrix::M33, &Matrix::M34},
                                                     {&Matrix::M41, &Matrix::M42, &Matrix::M43, &Matrix::M44}};
    Matrix result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result.*element[r][c] = ((a.*element[r][0] * b.*element[0][c] + a.*element[r][1] * b.*element[1][c]) +
                                     a.*element[r][2] * b.*element[2][c]) +
                                    a.*element[r][3] * b.*element[3][c];
        }
    }
    return result;
}

bool Matrix::Equals(const std::any& other) const {
    const Matrix* value = std::any_cast<Matrix>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t Matrix::GetHashCode() const {
    using Detail::FloatHash;
    return Detail::WrappingSum({FloatHash(M11), FloatHash(M12), FloatHash(M13), FloatHash(M14), FloatHash(M21),
                                FloatHash(M22), FloatHash(M23), FloatHash(M24), FloatHash(M31), FloatHash(M32),
                                FloatHash(M33), FloatHash(M34), FloatHash(M41), FloatHash(M42), FloatHash(M43),
                                FloatHash(M44)});
}

std::string Matrix::ToString() const {
    using Detail::FloatText;
    auto row = [](int r, float a, float b, float c, float d) {
        std::string n = std::to_string(r);
        return "M" + n + "1:" + FloatText(a) + " M" + n + "2:" + FloatText(b) + " M" + n + "3:" + FloatText(c) + " M" +
               n + "4:" + FloatText(d);
    };
    return "{" + row(1, M11, M12, M13, M14) + "} {" + row(2, M21, M22, M23, M24) + "} {" + row(3, M31, M32, M33, M34) +
           "} {" + row(4, M41, M42, M43, M44) + "}";
}

}  // namespace JexMath
