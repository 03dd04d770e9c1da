#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace JexMath {

/// A 4x4 single-precision matrix for row vectors: p' = p x M, translation in M41, M42, M43.
/// The view and projection builders are left-handed, with depth 0 at near and 1 at far.
struct Matrix {
    float M11 = 0, M12 = 0, M13 = 0, M14 = 0;
    float M21 = 0, M22 = 0, M23 = 0, M24 = 0;
    float M31 = 0, M32 = 0, M33 = 0, M34 = 0;
    float M41 = 0, M42 = 0, M43 = 0, M44 = 0;

    static const Matrix Identity;

    constexpr Matrix() = default;
    constexpr Matrix(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
                     float m32, float m33, float m34, float m41, float m42, float m43, float m44)
        : M11(m11),
          M12(m12),
          M13(m13),
          M14(m14),
          M21(m21),
          M22(m22),
          M23(m23),
          M24(m24),
          M31(m31),
          M32(m32),
          M33(m33),
          M34(m34),
          M41(m41),
          M42(m42),
          M43(m43),
          M44(m44) {}

    static Matrix CreateTranslation(const Vector3& position);
    /// The quaternion is not normalised first.
    static Matrix CreateFromQuaternion(const Quaternion& quaternion);
    /// An up vector along the viewing direction, or eye equal to target, gives NaN elements.
    static Matrix LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up);
    static void LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up, Matrix& result);
    static Matrix CreateOrthographicLH(float width, float height, float zNearPlane, float zFarPlane);
    /// fov is the vertical field of view in radians, aspect is width / height.
    static Matrix PerspectiveFovLH(float fov, float aspect, float znear, float zfar);
    static void PerspectiveFovLH(float fov, float aspect, float znear, float zfar, Matrix& result);
    static void PerspectiveOffCenterLH(float left, float right, float bottom, float top, float znear, float zfar,
                                       Matrix& result);
    /// A singular matrix gives infinite or NaN elements.
    static Matrix Invert(const Matrix& matrix);
    /// The result may be the input itself.
    static void Invert(const Matrix& matrix, Matrix& result);
    /// matrix1 x matrix2: a point is transformed by matrix1 first.
    static Matrix Multiply(const Matrix& a, const Matrix& b);

    constexpr bool Equals(const Matrix& o) const {
        return M11 == o.M11 && M12 == o.M12 && M13 == o.M13 && M14 == o.M14 && M21 == o.M21 && M22 == o.M22 &&
               M23 == o.M23 && M24 == o.M24 && M31 == o.M31 && M32 == o.M32 && M33 == o.M33 && M34 == o.M34 &&
               M41 == o.M41 && M42 == o.M42 && M43 == o.M43 && M44 == o.M44;
    }
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

inline constexpr Matrix Matrix::Identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace JexMath
