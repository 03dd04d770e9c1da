/*
 * Checks three-dimensional vectors, partly through overloads that write to an output argument,
 * along with their hash and text and a few basics of the four-component type. Division by zero
 * follows floating-point rules and does not throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using JexMath::Matrix;
using JexMath::Vector3;

TEST(Vector3Test, CrossDotAndAliasedOutputs) {
    EXPECT_EQ(Vector3::Cross(Vector3::UnitX, Vector3::UnitY), Vector3(0, 0, 1));
    Vector3 a(1, 2, 3);
    Vector3 b(4, 5, 6);
    Vector3 expected = Vector3::Cross(a, b);
    // The expected value is taken first, because this call overwrites one of its own inputs.
    // Writing X before Y and Z are computed would give a wrong result.
    Vector3::Cross(a, b, a);  // the result may be an input
    EXPECT_EQ(a, expected);
    EXPECT_EQ(Vector3::Dot(Vector3(1, 2, 3), b), 32.0f);
    Vector3 n(0, 3, 4);
    Vector3::Normalize(n, n);
    EXPECT_EQ(n, Vector3(0, 0.6f, 0.8f));
}

TEST(Vector3Test, DivisionAndZero) {
    EXPECT_EQ(Vector3(1, 2, 3) / 2, Vector3(0.5f, 1, 1.5f));
    // The three components cover the cases 1 / 0, 0 / 0 and -1 / 0, which give positive infinity,
    // NaN and negative infinity.
    Vector3 byZero = Vector3(1, 0, -1) / 0;
    EXPECT_TRUE(std::isinf(byZero.X) && byZero.X > 0);
    EXPECT_TRUE(std::isnan(byZero.Y));
    EXPECT_TRUE(std::isinf(byZero.Z) && byZero.Z < 0);
    Vector3 zero = Vector3::Normalize(Vector3::Zero);
    EXPECT_TRUE(std::isnan(zero.X) && std::isnan(zero.Y) && std::isnan(zero.Z));
}

TEST(Vector3Test, DistancesLerpAndOperators) {
    float d = 0;
    // The differences are 1, 2 and 2, so the square is 1 + 4 + 4 = 9 and the distance 3.
    Vector3::DistanceSquared(Vector3(1, 2, 3), Vector3(2, 4, 5), d);
    EXPECT_EQ(d, 9.0f);
    EXPECT_EQ(Vector3::Distance(Vector3(1, 2, 3), Vector3(2, 4, 5)), 3.0f);
    EXPECT_EQ(Vector3::Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 1.5f), Vector3(3, 6, 9));
    EXPECT_EQ(-Vector3(1, -2, 3), Vector3(-1, 2, -3));
    EXPECT_EQ(2 * Vector3(1, 2, 3), Vector3(2, 4, 6));
    Vector3 diff;
    Vector3::Subtract(Vector3(5, 5, 5), Vector3(1, 2, 3), diff);
    EXPECT_EQ(diff, Vector3(4, 3, 2));
    EXPECT_EQ(Vector3(JexMath::Vector2(1, 2), 3), Vector3(1, 2, 3));
}

TEST(Vector3Test, TransformAndTransformNormal) {
    Matrix t = Matrix::CreateTranslation(Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Transform(Vector3::Zero, t), Vector3(1, 2, 3));
    // Directions ignore the translation that moves a point, so the vector comes back unchanged.
    EXPECT_EQ(Vector3::TransformNormal(Vector3(1, 1, 1), t), Vector3(1, 1, 1));
}

TEST(Vector3Test, HashTextAndVector4) {
    // The sum 7.9 is cut to 7. Cutting the components first would give 1 + 2 + 3 = 6.
    EXPECT_EQ(Vector3(1.5f, 2.5f, 3.9f).GetHashCode(), 7);
    EXPECT_EQ(Vector3(NAN, 0, 0).GetHashCode(), 0);  // no undefined conversion
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "{X:1 Y:2 Z:3}");
    EXPECT_EQ(JexMath::Vector4(1, 2, 3, 4).ToString(), "{X:1 Y:2 Z:3 W:4}");
    EXPECT_TRUE(JexMath::Vector4(1, 2, 3, 4) == JexMath::Vector4(1, 2, 3, 4));
    EXPECT_EQ(JexMath::Vector4(0.0f, 1, 2, 3).GetHashCode(), JexMath::Vector4(-0.0f, 1, 2, 3).GetHashCode());
}
