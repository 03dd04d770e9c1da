/*
 * Pins down the edge rules of integer rectangles and points. Points use a half-open test while
 * rectangles are compared with their edges included, so the two kinds of question can disagree at
 * the right and bottom border.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/math/Rectangle.h"
#include "engine/math/Vector2.h"

using JexMath::Point;
using JexMath::Rectangle;

TEST(RectangleTest, ContainsPointIsHalfOpen) {
    Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(0, 0));
    EXPECT_TRUE(r.Contains(9, 9));
    EXPECT_FALSE(r.Contains(10, 5));
    EXPECT_FALSE(r.Contains(5, 10));
    // With zero width the left and right edges coincide, so not even the corner is inside.
    EXPECT_FALSE(Rectangle(0, 0, 0, 10).Contains(0, 0));
}

TEST(RectangleTest, ContainsRectangleAndIntersectsAreInclusive) {
    Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(r));
    // The right edge is 1 + 10 = 11, one past the outer 10.
    EXPECT_FALSE(r.Contains(Rectangle(1, 1, 10, 2)));
    EXPECT_TRUE(r.Intersects(Rectangle(10, 0, 5, 5)));
    EXPECT_TRUE(r.Intersects(Rectangle(10, 10, 1, 1)));
    EXPECT_FALSE(r.Intersects(Rectangle(11, 0, 5, 5)));
    // An empty rectangle still intersects what it touches, here at the corner (5, 5).
    EXPECT_TRUE(Rectangle(5, 5, 0, 0).Intersects(Rectangle(5, 0, 3, 5)));
}

TEST(RectangleTest, IntersectGivesOverlapOrEmpty) {
    Rectangle r(0, 0, 10, 10);
    // Touching rectangles give a result with zero width that keeps its position, unlike separate
    // ones, which give Empty.
    EXPECT_EQ(Rectangle::Intersect(r, Rectangle(10, 0, 5, 5)), Rectangle(10, 0, 0, 5));
    EXPECT_EQ(Rectangle::Intersect(r, Rectangle(11, 0, 5, 5)), Rectangle::Empty);
    Rectangle out(1, 2, 3, 4);
    Rectangle::Intersect(r, Rectangle(-5, 3, 10, 20), out);
    // X runs from max(0, -5) = 0 to min(10, 5) = 5 and Y from 3 to min(10, 23) = 10, hence 5 by 7.
    EXPECT_EQ(out, Rectangle(0, 3, 5, 7));
}

TEST(RectangleTest, CenterTruncatesAndEdgesWrap) {
    EXPECT_EQ(Rectangle(0, 0, 5, 5).Center(), Point(2, 2));
    EXPECT_EQ(Rectangle(0, 0, -3, -3).Center(), Point(-1, -1));
    // Overflowing sums wrap instead of being undefined.
    Rectangle huge(INT_MAX, 0, 1, 1);
    EXPECT_EQ(huge.Right(), INT_MIN);
    // The right edge has wrapped to the smallest integer, so even the rectangle's own left edge
    // fails the test.
    EXPECT_FALSE(huge.Contains(INT_MAX, 0));
}

TEST(RectangleTest, EqualityHashAndText) {
    EXPECT_TRUE(Point(3, -1).Equals(std::any(Point(3, -1))));
    EXPECT_FALSE(Point(3, -1).Equals(std::any(JexMath::Vector2(3, -1))));
    EXPECT_EQ(Point(3, -1).ToString(), "{X:3 Y:-1}");
    EXPECT_EQ(Rectangle(1, 2, 3, 4).ToString(), "{X:1 Y:2 Width:3 Height:4}");
    EXPECT_EQ(Rectangle(1, 2, 3, 4).GetHashCode(), 1 ^ 2 ^ 3 ^ 4);
    EXPECT_NE(Point(1, 2), Point(2, 1));
}
