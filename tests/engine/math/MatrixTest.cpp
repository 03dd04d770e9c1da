/*
 * Checks matrix products, inverses, camera and projection matrices and the rotation built from a
 * quaternion, mostly by sending known points through them. Vectors are treated as rows, so the
 * left matrix of a product acts first and a translation sits in the fourth row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix.h"

using JexMath::Matrix;
using JexMath::Vector3;

namespace {
// Compares component by component with a tolerance, for results that pass through square roots or
// trigonometry and may miss the exact value slightly.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-5f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-5f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-5f);
}
}  // namespace

TEST(MatrixTest, MultiplyAppliesTheFirstMatrixFirst) {
    Matrix sum =
        Matrix::Multiply(Matrix::CreateTranslation(Vector3(1, 2, 3)), Matrix::CreateTranslation(Vector3(4, 5, 6)));
    EXPECT_TRUE(sum.Equals(Matrix::CreateTranslation(Vector3(5, 7, 9))));
    // Scale then move differs from move then scale.
    Matrix scale(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);
    Matrix move = Matrix::CreateTranslation(Vector3(1, 0, 0));
    // Scaling first gives 1 * 2 + 1 = 3; moving first gives (1 + 1) * 2 = 4.
    EXPECT_EQ(Vector3::Transform(Vector3(1, 0, 0), Matrix::Multiply(scale, move)), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::Transform(Vector3(1, 0, 0), Matrix::Multiply(move, scale)), Vector3(4, 0, 0));
}

TEST(MatrixTest, InvertUndoesAndMayAlias) {
    EXPECT_TRUE(Matrix::Invert(Matrix::Identity).Equals(Matrix::Identity));
    EXPECT_TRUE(Matrix::Invert(Matrix::CreateTranslation(Vector3(1, 2, 3)))
                    .Equals(Matrix::CreateTranslation(Vector3(-1, -2, -3))));
    Matrix m(2, 1, 0, 0, 0, 3, 1, 0, 1, 0, 4, 0, 5, 6, 7, 1);
    Matrix inverse = m;
    // Source and destination are the same object, so the inverse must not read entries it has
    // already overwritten.
    Matrix::Invert(inverse, inverse);
    Matrix product = Matrix::Multiply(m, inverse);
    // Walks all 16 entries from the first one, which relies on them lying in memory row by row
    // without gaps.
    const float* expected = &Matrix::Identity.M11;
    const float* actual = &product.M11;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << i;
    // A matrix without an inverse raises no error; the result is simply not finite, and callers
    // have to check for that.
    Matrix singular = Matrix::Invert(Matrix());
    EXPECT_FALSE(std::isfinite(singular.M11));
}

TEST(MatrixTest, ViewAndProjections) {
    Matrix view = Matrix::LookAtLH(Vector3(0, 0, -10), Vector3::Zero, Vector3::UnitY);
    // The camera stands 10 units behind the origin and looks along positive Z, so in a left-handed
    // view the origin lies at depth +10.
    ExpectNear(Vector3::Transform(Vector3::Zero, view), Vector3(0, 0, 10));
    // A width and height of 2 with depths from 0 to 1 leave these coordinates unchanged.
    Matrix ortho = Matrix::CreateOrthographicLH(2, 2, 0, 1);
    EXPECT_EQ(Vector3::Transform(Vector3(1, 1, 1), ortho), Vector3(1, 1, 1));
    EXPECT_EQ(Vector3::Transform(Vector3::Zero, ortho), Vector3::Zero);
    Matrix perspective = Matrix::PerspectiveFovLH(1.0f, 16.0f / 9.0f, 0.3f, 1000);
    // These two entries copy the view depth into W for the later perspective division.
    EXPECT_EQ(perspective.M34, 1.0f);
    EXPECT_EQ(perspective.M44, 0.0f);
    EXPECT_FLOAT_EQ(perspective.M22, static_cast<float>(1.0 / std::tan(0.5)));
    EXPECT_FLOAT_EQ(perspective.M11, perspective.M22 / (16.0f / 9.0f));
    EXPECT_FLOAT_EQ(perspective.M33, 1000 / (1000 - 0.3f));
    // The view direction is parallel to the up vector, so their cross product is zero and
    // normalizing it yields NaN.
    Matrix degenerate = Matrix::LookAtLH(Vector3::Zero, Vector3(0, 5, 0), Vector3::UnitY);
    EXPECT_TRUE(std::isnan(degenerate.M11));
}

TEST(MatrixTest, QuaternionRotationAndText) {
    Matrix quarter = Matrix::CreateFromQuaternion(JexMath::Quaternion::CreateFromAxisAngle(Vector3::UnitY, 1.5707964f));
    ExpectNear(Vector3::Transform(Vector3::UnitX, quarter), Vector3(0, 0, -1));
    EXPECT_EQ(
        Matrix::Identity.ToString(),
        "{M11:1 M12:0 M13:0 M14:0} {M21:0 M22:1 M23:0 M24:0} {M31:0 M32:0 M33:1 M34:0} {M41:0 M42:0 M43:0 M44:1}");
    EXPECT_TRUE(Matrix::Identity.Equals(std::any(Matrix::Identity)));
}
