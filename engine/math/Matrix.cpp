/*
 * Builds, multiplies, inverts and prints 4x4 matrices. The builders start from an all-zero or
 * identity matrix and set only the elements that differ. The field of view projection reduces to
 * the off-centre one, and the inverse is assembled from 2x2 minors and 3x3 cofactors by the
 * helpers at the top. Those helpers and Multiply reach elements by row and column through a table
 * of member pointers.
 */
#include "engine/math/Matrix.h"

#include <array>
#include <cmath>

#include "engine/math/MathText.h"

namespace JexMath {
namespace {

using D = double;
using Row = std::array<float, 4>;

// Indexed [row][column] from 0, so Element[3][0] is M41. It lets loops address the named fields
// without treating them as an array.
constexpr float Matrix::*Element[4][4] = {{&Matrix::M11, &Matrix::M12, &Matrix::M13, &Matrix::M14},
                                          {&Matrix::M21, &Matrix::M22, &Matrix::M23, &Matrix::M24},
                                          {&Matrix::M31, &Matrix::M32, &Matrix::M33, &Matrix::M34},
                                          {&Matrix::M41, &Matrix::M42, &Matrix::M43, &Matrix::M44}};

Row RowOf(const Matrix& m, int r) { return {m.*Element[r][0], m.*Element[r][1], m.*Element[r][2], m.*Element[r][3]}; }

// Intermediates of the inverse are formed in double precision and stored in single precision.
float Minor(float a, float b, float c, float d) { return static_cast<float>(D(a) * d - D(b) * c); }

float Cofactor(float a, float minorA, float b, float minorB, float c, float minorC) {
    return static_cast<float>(D(a) * minorA - D(b) * minorB + D(c) * minorC);
}

/// The 2x2 minors of two rows, over the column pairs 34, 24, 23, 14, 13 and 12.
std::array<float, 6> Minors(const Row& p, const Row& q) {
    // Cofactors picks these by index, so the order must stay as it is: leaving out the first
    // column, for instance, needs pairs 34, 24 and 23, which are entries 0, 1 and 2.
    return {Minor(p[2], p[3], q[2], q[3]), Minor(p[1], p[3], q[1], q[3]), Minor(p[1], p[2], q[1], q[2]),
            Minor(p[0], p[3], q[0], q[3]), Minor(p[0], p[2], q[0], q[2]), Minor(p[0], p[1], q[0], q[1])};
}

/// The signed 3x3 cofactors that a third row forms with those minors, one per column left out.
Row Cofactors(const Row& r, const std::array<float, 6>& m) {
    // The signs run + - + -, as for an odd row of the matrix; Invert flips them for even rows.
    return {Cofactor(r[1], m[0], r[2], m[1], r[3], m[2]), -Cofactor(r[0], m[0], r[2], m[3], r[3], m[4]),
            Cofactor(r[0], m[1], r[1], m[3], r[3], m[5]), -Cofactor(r[0], m[2], r[1], m[4], r[2], m[5])};
}

}  // namespace

Matrix Matrix::CreateTranslation(const Vector3& position) {
    // Starting from the identity keeps the diagonal at 1, so points are moved but not scaled.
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
    // Needs a unit quaternion to give a pure rotation. A quarter turn about Z has Z = W = 0.7071,
    // so M11 is 0 and M12 is 1, and the row vector (1, 0, 0) goes to (0, 1, 0).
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
    // The operand order makes the basis left-handed; swapping it would mirror the view.
    Vector3 xaxis = Vector3::Normalize(Vector3::Cross(up, zaxis));
    // Both operands are perpendicular unit vectors, so the product already has length 1.
    Vector3 yaxis = Vector3::Cross(zaxis, xaxis);
    // The axes fill the columns because points are row vectors, and the last row moves the eye to
    // the origin. With the eye at (0, 0, -5) looking at the origin, M43 is 5, so the origin lands
    // at depth 5.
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
    // Near 1 and far 101 give M33 = 0.01 and M43 = -0.01, so z = 1 maps to 0 and z = 101 to 1.
    // Equal planes, or a zero width or height, divide by zero.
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
    // Turns the scales back into the window's extents on the near plane. A 90 degree fov with
    // aspect 2 and near 1 gives half sizes 2 and 1, from which the off-centre builder gets M11 =
    // 0.5 and M22 = 1.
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
    // Zero for a symmetric window; otherwise it shifts the window's middle to the centre of the
    // view.
    m.M31 = (left + right) / (left - right);
    m.M32 = (bottom + top) / (bottom - top);
    m.M33 = zRange;
    // Copies view z into w for the perspective divide, which is also why M44 stays 0. After the
    // divide, depth is zRange * (z - znear) / z: 0 at the near plane and 1 at the far one.
    m.M34 = 1.0f;
    m.M43 = -znear * zRange;
    result = m;
}

Matrix Matrix::Invert(const Matrix& m) {
    const Row row1 = RowOf(m, 0), row2 = RowOf(m, 1), row3 = RowOf(m, 2), row4 = RowOf(m, 3);
    // Shared by the first two columns, since both leave rows 3 and 4 to be expanded.
    const std::array<float, 6> lower = Minors(row3, row4);
    // Column j of the inverse holds the cofactors of row j: the three other rows expanded along the
    // first of them over the minors of the other two. The second and fourth columns change sign.
    const Row columns[4] = {Cofactors(row2, lower), Cofactors(row1, lower), Cofactors(row1, Minors(row2, row4)),
                            Cofactors(row1, Minors(row2, row3))};
    const Row& c = columns[0];
    // Row 1 times its own cofactors is the determinant, so the first column serves here before it
    // is scaled.
    float invDet = static_cast<float>(1.0 / (D(m.M11) * c[0] + D(m.M12) * c[1] + D(m.M13) * c[2] + D(m.M14) * c[3]));

    Matrix r;
    for (int j = 0; j < 4; ++j) {
        const bool negate = j % 2 == 1;
        // Writing column j from the cofactors of row j does the transposing that the inverse
        // needs.
        for (int i = 0; i < 4; ++i) r.*Element[i][j] = (negate ? -columns[j][i] : columns[j][i]) * invDet;
    }
    return r;
}

void Matrix::Invert(const Matrix& matrix, Matrix& result) { result = Invert(matrix); }

Matrix Matrix::Multiply(const Matrix& a, const Matrix& b) {
    Matrix result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Row r of a times column c of b. The brackets fix the order of the additions, as
            // regrouping float sums can change the last bits.
            result.*Element[r][c] = ((a.*Element[r][0] * b.*Element[0][c] + a.*Element[r][1] * b.*Element[1][c]) +
                                     a.*Element[r][2] * b.*Element[2][c]) +
                                    a.*Element[r][3] * b.*Element[3][c];
        }
    }
    return result;
}

bool Matrix::Equals(const std::any& other) const {
    // Gives null for an empty any or one holding another type, so those compare unequal without
    // throwing.
    const Matrix* value = std::any_cast<Matrix>(&other);
    return value != nullptr && Equals(*value);
}

std::int32_t Matrix::GetHashCode() const {
    using Detail::FloatHash;
    // A plain sum ignores position, so a matrix and its transpose hash alike.
    return Detail::WrappingSum({FloatHash(M11), FloatHash(M12), FloatHash(M13), FloatHash(M14), FloatHash(M21),
                                FloatHash(M22), FloatHash(M23), FloatHash(M24), FloatHash(M31), FloatHash(M32),
                                FloatHash(M33), FloatHash(M34), FloatHash(M41), FloatHash(M42), FloatHash(M43),
                                FloatHash(M44)});
}

std::string Matrix::ToString() const {
    using Detail::FloatText;
    // Formats one row without its braces; the identity's first row reads M11:1 M12:0 M13:0 M14:0.
    auto row = [](int r, float a, float b, float c, float d) {
        std::string n = std::to_string(r);
        return "M" + n + "1:" + FloatText(a) + " M" + n + "2:" + FloatText(b) + " M" + n + "3:" + FloatText(c) + " M" +
               n + "4:" + FloatText(d);
    };
    return "{" + row(1, M11, M12, M13, M14) + "} {" + row(2, M21, M22, M23, M24) + "} {" + row(3, M31, M32, M33, M34) +
           "} {" + row(4, M41, M42, M43, M44) + "}";
}

}  // namespace JexMath
