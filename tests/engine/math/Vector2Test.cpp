/*
 * Checks two-dimensional vector arithmetic, normalization, transformation, equality and text, with
 * attention to zero, negative zero and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathHelper.h"
#include "engine/math/Matrix.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using JexMath::Vector2;

TEST(Vector2Test, LengthAndNormalize) {
    Vector2 v(3, 4);
    EXPECT_EQ(v.Length(), 5.0f);
    EXPECT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
    Vector2 n = Vector2::Normalize(v);
    EXPECT_FLOAT_EQ(n.X, 0.6f);
    EXPECT_FLOAT_EQ(n.Y, 0.8f);
    v.Normalize();
    EXPECT_EQ(v, n);
}

// Dividing by a length of 0 gives NaN and no error, and such a vector does not even equal itself.
TEST(Vector2Test, ZeroNormalizesToNaNAndNaNIsNeverEqual) {
    Vector2 zero = Vector2::Normalize(Vector2::Zero);
    EXPECT_TRUE(std::isnan(zero.X));
    EXPECT_TRUE(std::isnan(zero.Y));
    EXPECT_FALSE(zero == zero);
    EXPECT_TRUE(Vector2(0.0f, 1) == Vector2(-0.0f, 1));
    // Positive and negative zero compare equal, so their hashes have to match as well.
    EXPECT_EQ(Vector2(0.0f, 1).GetHashCode(), Vector2(-0.0f, 1).GetHashCode());
}

TEST(Vector2Test, TransformReadsOnlyTheTwoDimensionalPart) {
    // The entries of 100 must not enter the result; reading any of them would spoil it. The
    // expected value is (2 + 10 + 11, 3 + 14 + 13) = (23, 30).
    JexMath::Matrix m(2, 3, 100, 100, 5, 7, 100, 100, 100, 100, 100, 100, 11, 13, 100, 100);
    Vector2 out;
    Vector2::Transform(Vector2(1, 2), m, out);
    EXPECT_EQ(out, Vector2(1 * 2 + 2 * 5 + 11, 1 * 3 + 2 * 7 + 13));
}

TEST(Vector2Test, OperatorsAndText) {
    EXPECT_EQ(Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6));
    EXPECT_EQ(Vector2(1, 2) - Vector2(3, 5), Vector2(-2, -3));
    EXPECT_EQ(Vector2(1, 2) * 2, Vector2(2, 4));
    EXPECT_EQ(Vector2(1, 2) / 4, Vector2(0.25f, 0.5f));
    EXPECT_EQ(Vector2::Dot(Vector2(1, 2), Vector2(3, 4)), 11.0f);
    EXPECT_EQ(Vector2(0.5f, -2).ToString(), "{X:0.5 Y:-2}");
    // A value of another type is unequal even when its numbers match.
    EXPECT_FALSE(Vector2(1, 2).Equals(std::any(JexMath::Vector3(1, 2, 0))));
    EXPECT_TRUE(Vector2(1, 2).Equals(std::any(Vector2(1, 2))));
    // The amount is not limited to 1: 10 + (20 - 10) * 1.5 = 25.
    EXPECT_EQ(JexMath::MathHelper::Lerp(10, 20, 1.5f), 25.0f);
}
