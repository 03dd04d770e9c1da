/*
 * Checks collisions between boxes, pixel masks and circles, using tiny masks whose solid pixels
 * are listed by hand. SolidAt paints those pixels into a mask, and Box wraps a position, a size
 * and an optional mask into a collidable object for PixelCollision. A box without a mask counts as
 * solid throughout. Mask pixels are relative to their box, so the expected results come from
 * shifting them by the box position and comparing pixels, or pixel centres at +0.5, in world
 * space.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/graphics/JexMask.h"
#include "engine/graphics/PixelCollision.h"
#include "tests/engine/graphics/ContentTestSupport.h"
#include "tests/engine/graphics/PixelIndex.h"

namespace ContentTest {
namespace {

/// A mask of a width x height frame that is solid exactly at the given pixels.
std::shared_ptr<JexMask> SolidAt(int width, int height, const std::vector<JexMath::Point>& solid) {
    // Everything starts transparent and only the listed points turn white. Each point must lie
    // inside the frame, because it indexes the vector directly.
    std::vector<JexColor> colors(JexoraTest::PixelCount(width, height), JexColor::Transparent);
    for (const JexMath::Point& p : solid) colors[JexoraTest::PixelIndex(p.X, p.Y, width)] = JexColor::White;
    auto mask = std::make_shared<JexMask>(JexImage::FromColorData(colors, width, height, true));
    // The rectangle covers the whole frame, so mask coordinates equal image coordinates.
    mask->MaskRectangle = JexMath::Rectangle(0, 0, width, height);
    return mask;
}

std::vector<JexMath::Point> Column(int x, int height) {
    std::vector<JexMath::Point> points;
    points.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) points.emplace_back(x, y);
    return points;
}

std::shared_ptr<Jex2DCollidableObject> Box(float x, float y, float width, float height,
                                           std::shared_ptr<JexMask> mask = nullptr) {
    auto box = std::make_shared<Jex2DCollidableObject>();
    box->X = x;
    box->Y = y;
    box->Width = width;
    box->Height = height;
    box->Mask = std::move(mask);
    // A disabled object never collides here, whatever its position, so every box is enabled on
    // creation.
    box->SetCollisionEnabled(true);
    return box;
}

class PixelCollisionTest : public ContentFixture {};

TEST_F(PixelCollisionTest, TouchingBoxesCollideOnlyWithoutMasks) {
    auto left = Box(0, 0, 10, 10);
    auto right = Box(10, 0, 10, 10);
    // The boxes share only the edge x = 10, which is enough when neither has a mask.
    EXPECT_TRUE(PixelCollision::CheckCollision(*left, *right));
    right->Mask = SolidAt(10, 10, Column(0, 10));
    // One mask switches to pixel testing. The shared edge has no width, so even a solid column 0
    // overlaps nothing.
    EXPECT_FALSE(PixelCollision::CheckCollision(*left, *right));
    right->SetCollisionEnabled(false);
    // Dropping the mask restores the setup that collided above, leaving the disabled flag as the
    // sole cause of the false result.
    right->Mask = nullptr;
    EXPECT_FALSE(PixelCollision::CheckCollision(*left, *right));
}

TEST_F(PixelCollisionTest, OverlapIsTestedPixelByPixel) {
    // Boxes overlap in column 9 of the first, column 0 of the second.
    auto a = Box(0, 0, 10, 10, SolidAt(10, 10, Column(9, 10)));
    auto b = Box(9, 0, 10, 10, SolidAt(10, 10, Column(0, 10)));
    EXPECT_TRUE(PixelCollision::CheckCollision(*a, *b));
    // Column 1 of the second box is world column 10, outside the first box, while the shared
    // column 9 is now transparent in the second.
    b->Mask = SolidAt(10, 10, Column(1, 10));
    EXPECT_FALSE(PixelCollision::CheckCollision(*a, *b));

    auto plain = Box(9, 5, 1, 1);
    EXPECT_TRUE(PixelCollision::CheckCollision(*plain, *a)) << "a maskless box against a solid pixel";
    // The small box covers only world pixel (9, 5), so a solid column 8 misses it. Both argument
    // orders are tried because the mask may be on either side.
    a->Mask = SolidAt(10, 10, Column(8, 10));
    EXPECT_FALSE(PixelCollision::CheckCollision(*plain, *a));
    EXPECT_FALSE(PixelCollision::CheckCollision(*a, *plain));
}

TEST_F(PixelCollisionTest, IntersectionCentres) {
    auto a = Box(0, 0, 4, 4, SolidAt(4, 4, {{2, 1}, {3, 3}}));
    // Shifted by 2, these pixels are (2, 1), (3, 3) and (3, 0) in the world. Only the first two
    // are solid in both masks, so Y averages 1.5 and 3.5.
    auto b = Box(2, 0, 4, 4, SolidAt(4, 4, {{0, 1}, {1, 3}, {1, 0}}));
    float x = 0, y = 0;
    PixelCollision::GetIntersectionCenter(*a, *b, x, y);
    EXPECT_FLOAT_EQ(x, 3);  // (2.5 + 3.5) / 2
    EXPECT_FLOAT_EQ(y, 2.5f);
    // Without a common pixel there is nothing to average, and both outputs become NaN instead of
    // keeping their earlier values.
    b->Mask = SolidAt(4, 4, {});
    PixelCollision::GetIntersectionCenter(*a, *b, x, y);
    EXPECT_TRUE(std::isnan(x) && std::isnan(y));

    // Starting from 1 shows that the call adds to the caller's totals. The second object is given
    // only as a box, so both solid pixels of the first count: 1 + 2 = 3.
    float sumX = 1, sumY = 1;
    int count = 1;
    EXPECT_TRUE(
        PixelCollision::AccumulateIntersectionCenter(a->BoundingBox(), *a->Mask, b->BoundingBox(), sumX, sumY, count));
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(sumX, 1 + 2.5f + 3.5f);
    // This box begins at y = 4, where the first ends, so no pixel is shared.
    EXPECT_FALSE(PixelCollision::AccumulateIntersectionCenter(a->BoundingBox(), *a->Mask,
                                                              Box(0, 4, 4, 4)->BoundingBox(), sumX, sumY, count));
}

TEST_F(PixelCollisionTest, CirclesTouchPixelsWhoseCentreIsStrictlyInside) {
    const JexMath::Rectangle box(0, 0, 10, 10);
    auto mask = SolidAt(10, 10, {{5, 5}});
    EXPECT_TRUE(PixelCollision::CircleIntersectsPixels(5.5f, 5.5f, 1, box, *mask));
    EXPECT_FALSE(PixelCollision::CircleIntersectsPixels(6.5f, 5.5f, 1, box, *mask)) << "distance exactly 1";
    // The last row and column the circle reaches count: 4.6 + 1.3 lies in row 5, whose pixel centre
    // is 1.27 from the circle's.
    EXPECT_TRUE(PixelCollision::CircleIntersectsPixels(4.6f, 4.6f, 1.3f, box, *mask));
    // The same centre distance of about 1.27 now exceeds the radius.
    EXPECT_FALSE(PixelCollision::CircleIntersectsPixels(4.6f, 4.6f, 1.2f, box, *mask));

    float x = 0, y = 0;
    auto pair = SolidAt(10, 10, {{5, 5}, {6, 5}});
    // The pixel centres 5.5 and 6.5 both lie 0.5 from the circle's centre, so they average to 6.
    PixelCollision::GetCircleIntersectionCenter(6, 5.5f, 1, box, *pair, x, y);
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_FLOAT_EQ(y, 5.5f);
    // A circle that reaches no solid pixel throws, unlike GetIntersectionCenter, which reports
    // NaN.
    EXPECT_THROW(PixelCollision::GetCircleIntersectionCenter(1, 1, 1, box, *pair, x, y), InvalidOperation);
}

}  // namespace
}  // namespace ContentTest
