/*
 * Checks the distance from a ray to a plane, including misses and planes behind the origin, and
 * the text, equality and hash of both types.
 */
#include <gtest/gtest.h>

#include "engine/math/Ray.h"

using JexMath::Plane;
using JexMath::Ray;
using JexMath::Vector3;

TEST(RayTest, IntersectsPlane) {
    // A plane holds the points where normal · point + D is 0, so D = -2 means z = 2. From z = 5
    // looking down the distance is 3; looking up it is -3, so a plane behind the ray counts as a
    // hit with a negative distance.
    Plane z2(Vector3(0, 0, 1), -2);
    struct Case {
        Vector3 direction;
        Plane plane;
        std::optional<float> expected;
    } cases[] = {
        {Vector3(0, 0, -1), z2, 3.0f},
        {Vector3(0, 0, -1), Plane(Vector3(0, 0, 1), 0), 5.0f},
        {Vector3(1, 0, 0), z2, std::nullopt},
        {Vector3(0, 0, 1), z2, -3.0f},
        // |den| exactly at the threshold still intersects: the comparison is strict.
        {Vector3(0, 0, 0.0001f), Plane(Vector3(0, 0, 1), -5), 0.0f},
        {Vector3(0, 0, 0.00009f), z2, std::nullopt},
    };
    for (const Case& c : cases) {
        Ray ray(Vector3(0, 0, 5), c.direction);
        std::optional<float> result;
        ray.Intersects(c.plane, result);
        EXPECT_EQ(result, c.expected) << c.direction.ToString();
        EXPECT_EQ(ray.Intersects(c.plane), c.expected);
    }
}

TEST(RayTest, TextAndEquality) {
    Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 1));
    EXPECT_EQ(ray.ToString(), "{Position:{X:1 Y:2 Z:3} Direction:{X:0 Y:0 Z:1}}");
    EXPECT_EQ(Plane(Vector3(0, 0, 1), -2).ToString(), "{Normal:{X:0 Y:0 Z:1} D:-2}");
    EXPECT_TRUE(ray.Equals(std::any(Ray(Vector3(1, 2, 3), Vector3(0, 0, 1)))));
    EXPECT_FALSE(ray.Equals(Ray(Vector3(0, 0, 1), Vector3(1, 2, 3))));
    // The hashes of position (1 + 2 + 3 = 6) and direction (1) are combined by XOR, so swapping
    // the two gives the same hash although the rays differ.
    EXPECT_EQ(ray.GetHashCode(), 6 ^ 1);
}
