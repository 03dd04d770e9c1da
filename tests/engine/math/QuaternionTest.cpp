/*
 * Checks quaternions built from an axis and an angle, their products and normalization, and that
 * asking for text throws.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/math/Quaternion.h"

using JexMath::Quaternion;
using JexMath::Vector3;

TEST(QuaternionTest, AxisAngleProductAndNormalize) {
    // The components use half the angle: for a half turn Y is sin(90°) = 1 and W is cos(90°) = 0.
    Quaternion half = Quaternion::CreateFromAxisAngle(Vector3::UnitY, 3.1415927f);
    EXPECT_EQ(half.X, 0.0f);
    EXPECT_FLOAT_EQ(half.Y, 1.0f);
    EXPECT_NEAR(half.W, 0.0f, 1e-7f);
    // Two quarter turns make a half turn; the identity changes nothing.
    Quaternion quarter = Quaternion::CreateFromAxisAngle(Vector3::UnitY, 1.5707964f);
    Quaternion twice = quarter * quarter;
    // With Y and W both near 0.7071, the product has Y = 0.5 + 0.5 = 1 and W = 0.5 - 0.5 = 0.
    EXPECT_NEAR(twice.Y, 1.0f, 1e-6f);
    EXPECT_NEAR(twice.W, 0.0f, 1e-6f);
    EXPECT_TRUE((quarter * Quaternion::Identity).Equals(quarter));
    // i * j = k.
    EXPECT_TRUE((Quaternion(1, 0, 0, 0) * Quaternion(0, 1, 0, 0)).Equals(Quaternion(0, 0, 1, 0)));
    // The length is 5, so the parts become 3 / 5 and 4 / 5.
    Quaternion q(0, 3, 0, 4);
    q.Normalize();
    EXPECT_TRUE(q.Equals(Quaternion(0, 0.6f, 0, 0.8f)));
}

TEST(QuaternionTest, HasNoTextForm) { EXPECT_THROW(Quaternion::Identity.ToString(), Jexora::NotSupported); }
