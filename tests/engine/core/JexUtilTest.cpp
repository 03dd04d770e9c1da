/*
 * Pins the small helpers for numbers, angles, geometry, text, paths and named properties, mostly
 * at the edges where a simple version would go wrong. The helpers are static and the tests are
 * independent of each other. The exception is the property test, which must register its members
 * by name before it can read or write them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/JexUtil.h"

using JexMath::Vector2;
using Jexora::JexUtil;

TEST(JexUtilTest, ModAndClamp) {
    EXPECT_EQ(JexUtil::Mod(-1, 3), 2);
    // The result takes the sign of the divisor, not of the dividend: 5 modulo -3 is -1.
    EXPECT_EQ(JexUtil::Mod(5, -3), -1);
    // A zero divisor returns the number unchanged instead of dividing.
    EXPECT_EQ(JexUtil::Mod(7, 0), 7);
    // INT_MIN / -1 does not fit an int, which makes the plain % undefined for this pair.
    EXPECT_EQ(JexUtil::Mod(INT_MIN, -1), 0);
    // The remainder already has the divisor's sign; adding the divisor to it regardless would
    // overflow.
    EXPECT_EQ(JexUtil::Mod(INT_MIN + 1, INT_MIN), INT_MIN + 1);
    EXPECT_EQ(JexUtil::Mod(-0.5f, 2.0f), 1.5f);
    // When the bounds are the wrong way round, the lower bound wins.
    EXPECT_EQ(JexUtil::Clamp(5, 10, 0), 10);
    EXPECT_EQ(JexUtil::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_EQ(JexUtil::Saturate(-1), 0.0f);
    EXPECT_EQ(JexUtil::Saturate(2), 1.0f);
    EXPECT_TRUE(std::isnan(JexUtil::Saturate(NAN)));
}

TEST(JexUtilTest, Interpolation) {
    EXPECT_EQ(JexUtil::InterpolateExp(0, 1, 0, 10), 0.0f);
    // At the full duration the curve has reached 1 - e^-5, so it comes close to the end value
    // without meeting it.
    EXPECT_NEAR(JexUtil::InterpolateExp(0, 1, 10, 10), 0.99326f, 1e-5f);
    EXPECT_EQ(JexUtil::Interpolate(10, 20, 1, 4), 12.5f);
    // Lerp does not clamp its factor: 1.5 goes half the distance past the end.
    EXPECT_EQ(JexUtil::Lerp(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_NEAR(JexUtil::ToDegrees(JexUtil::Pi), 180.0f, 1e-4f);
    EXPECT_NEAR(JexUtil::ToRadians(90), JexUtil::PiOver2, 1e-6f);
}

TEST(JexUtilTest, NextPowerOfTwo) {
    const std::pair<int, int> cases[] = {{1, 1},
                                         {3, 4},
                                         {8, 8},
                                         {1000, 1024},
                                         {0, 0},
                                         {-7, 0},
                                         {536870912, 536870912},
                                         {536870913, 1073741824},
                                         {1073741824, 1073741824}};
    for (auto [x, expected] : cases) EXPECT_EQ(JexUtil::GetNextPowerOfTwo(x), expected) << x;
    // 2^30 is the largest power of two an int can hold, so anything above it has no answer.
    EXPECT_THROW(JexUtil::GetNextPowerOfTwo(1073741825), Jexora::ArgumentError);
}

TEST(JexUtilTest, Angles) {
    // The angle lies above zero and up to a full turn: the positive X axis gives 2 pi rather than
    // 0, and so does the zero vector. Angles grow towards negative Y, so (0, -1) is a quarter
    // turn.
    EXPECT_EQ(JexUtil::GetAngle(Vector2(1, 0)), 6.2831855f);
    EXPECT_EQ(JexUtil::GetAngle(Vector2(0, 0)), 6.2831855f);
    EXPECT_NEAR(JexUtil::GetAngle(Vector2(0, -1)), JexUtil::PiOver2, 1e-6f);
    EXPECT_NEAR(JexUtil::GetAngle(Vector2(0, 1)), 3 * JexUtil::PiOver2, 1e-6f);
    Vector2 up = JexUtil::GetAngleUnitVector(JexUtil::PiOver2);
    EXPECT_NEAR(up.X, 0, 1e-6f);
    EXPECT_EQ(up.Y, -1.0f);
    EXPECT_NEAR(JexUtil::AngularDifference(0, 3 * JexUtil::Pi / 2), -JexUtil::PiOver2, 1e-6f);
    // An exact half turn comes out negative.
    EXPECT_EQ(JexUtil::AngularDifference(0, JexUtil::Pi), -JexUtil::Pi);
    EXPECT_NEAR(JexUtil::ToPositiveAngle(-JexUtil::PiOver2), 3 * JexUtil::PiOver2, 1e-6f);
    // From just below a full turn to just above zero the short way is forward.
    EXPECT_NEAR(JexUtil::LerpAngle(6.0f, 0.2f, 0.5f), 6.0f + (0.2f + JexUtil::TwoPi - 6.0f) / 2, 1e-5f);
}

TEST(JexUtilTest, IntersectLineCircle) {
    EXPECT_TRUE(JexUtil::IntersectLineCircle(Vector2(0, 0), 1, Vector2(-5, 0.5f), Vector2(5, 0.5f)));
    // A segment that ends exactly on the circle counts as a hit.
    EXPECT_TRUE(JexUtil::IntersectLineCircle(Vector2(0, 0), 1, Vector2(-5, 0), Vector2(-1, 0)));
    // The endless line would cross the circle, but the segment stops at -2, short of it.
    EXPECT_FALSE(JexUtil::IntersectLineCircle(Vector2(0, 0), 1, Vector2(-5, 0), Vector2(-2, 0)));
    // A segment without length is never a hit, not even at the centre.
    EXPECT_FALSE(JexUtil::IntersectLineCircle(Vector2(0, 0), 1, Vector2(0, 0), Vector2(0, 0)));
}

TEST(JexUtilTest, GetRotationTurnsOneDirectionIntoTheOther) {
    using JexMath::Vector3;
    // The second pair has lengths other than 1, so GetRotation must not depend on unit input. The
    // third is opposed: the cross product is zero there and gives no axis to turn around.
    const std::pair<Vector3, Vector3> cases[] = {{Vector3(1, 0, 0), Vector3(0, 1, 0)},
                                                 {Vector3(0, 0, 2), Vector3(1, 1, 0)},
                                                 {Vector3(1, 0, 0), Vector3(-1, 0, 0)}};
    for (auto [from, to] : cases) {
        JexMath::Quaternion q = JexUtil::GetRotation(from, to);
        JexMath::Quaternion p(Vector3::Normalize(from), 0);
        JexMath::Quaternion conjugate(-q.X, -q.Y, -q.Z, q.W);
        // For a unit quaternion the conjugate is the inverse, so this product rotates the vector
        // held in p.
        JexMath::Quaternion turned = q * p * conjugate;
        Vector3 expected = Vector3::Normalize(to);
        EXPECT_NEAR(turned.X, expected.X, 1e-5f);
        EXPECT_NEAR(turned.Y, expected.Y, 1e-5f);
        EXPECT_NEAR(turned.Z, expected.Z, 1e-5f);
    }
    EXPECT_TRUE(JexUtil::GetRotation(Vector3(0, 2, 0), Vector3(0, 1, 0)).Equals(JexMath::Quaternion::Identity));
}

TEST(JexUtilTest, AppendNumber) {
    const struct {
        // minDigits counts digits only, so -5 with three becomes "-005". INT_MIN has no positive
        // int counterpart, and 20 digits are more than an int ever needs by itself.
        int number, minDigits;
        const char* text;
    } cases[] = {{0, 0, "0"},     {1234, 2, "1234"},           {7, 3, "007"},
                 {-5, 3, "-005"}, {INT_MIN, 0, "-2147483648"}, {42, 20, "00000000000000000042"}};
    for (const auto& c : cases) {
        std::string builder = "n=";
        EXPECT_EQ(JexUtil::AppendNumber(builder, c.number, c.minDigits), std::string("n=") + c.text);
    }
}

TEST(JexUtilTest, TruncateAndCompareText) {
    // The three dots come on top of the limit, so the result may be longer than the limit.
    EXPECT_EQ(JexUtil::TruncateString("abcdefghij", 4), "abcd...");
    EXPECT_EQ(JexUtil::TruncateString("abcd", 4), "abcd");
    // "é" is one UTF-16 unit, the emoji two: the cut never splits a character.
    EXPECT_EQ(JexUtil::TruncateString("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9...");
    EXPECT_EQ(JexUtil::TruncateString("a\xF0\x9F\x98\x80", 3), "a\xF0\x9F\x98\x80");
    // The cut after two units would fall inside the emoji, so only "a" is kept.
    EXPECT_EQ(JexUtil::TruncateString("a\xF0\x9F\x98\x80zz", 2), "a...");
    EXPECT_TRUE(JexUtil::CompareTo("", ""));
    EXPECT_TRUE(JexUtil::CompareTo(std::string("score 10"), "score 10"));
    EXPECT_FALSE(JexUtil::CompareTo("score 10", "score 1"));
}

TEST(JexUtilTest, EndsWithAndJoinPath) {
    EXPECT_TRUE(JexUtil::EndsWith("WalkLeft", "Left"));
    EXPECT_TRUE(JexUtil::EndsWith("Left", ""));
    EXPECT_FALSE(JexUtil::EndsWith("Left", "WalkLeft"));
    EXPECT_FALSE(JexUtil::EndsWith("StandRight", "Left"));

    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } paths[] = {{"Audio", "Door", "Audio/Door"},
                 {"Audio/", "Door", "Audio/Door"},
                 {"Audio\\", "Door", "Audio\\Door"},
                 {"", "Door", "Door"},
                 {"Audio", "/packed/Door", "/packed/Door"}};
    for (const auto& c : paths) EXPECT_EQ(JexUtil::JoinPath(c.folder, c.name), c.path) << c.folder << " + " << c.name;
}

namespace {
struct Settings {
    // The virtual destructor makes the type polymorphic, which lets a lookup through a base
    // reference find the derived object's type.
    virtual ~Settings() = default;
    float Volume = 0.5f;
};
struct GameSettings : Settings {
    std::string Name = "x";
};
}  // namespace

TEST(JexUtilTest, PropertiesByName) {
    JexUtil::RegisterProperty("Name", &GameSettings::Name);
    // &GameSettings::Volume has the type float Settings::*, so deduction would register the
    // property for Settings; the template arguments name the derived class.
    JexUtil::RegisterProperty<GameSettings, float>("Volume", &GameSettings::Volume);
    GameSettings settings;
    Settings& base = settings;
    JexUtil::SetPropertyValue(base, "Name", std::string("Brollo"));
    EXPECT_EQ(settings.Name, "Brollo");
    EXPECT_EQ(JexUtil::GetPropertyValue<float>(base, "Volume"), 0.5f);
    // The type must match exactly: an int is refused for a float property, not converted, both
    // when reading and when writing.
    EXPECT_THROW(JexUtil::GetPropertyValue<int>(base, "Volume"), Jexora::InvalidOperation);
    EXPECT_THROW(JexUtil::SetPropertyValue(base, "Volume", 3), Jexora::InvalidOperation);
    EXPECT_THROW(JexUtil::GetPropertyValue<float>(base, "Speed"), Jexora::LookupError);
}
