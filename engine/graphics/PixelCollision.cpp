/*
 * Tests boxes, masks and circles against each other pixel by pixel, and finds the mean position of
 * the pixels they share. Each query first reduces its shapes to a half-open overlap in scene
 * pixels, then walks it with ForEachOverlapPixel and asks Solid about each pixel. The yes-or-no
 * tests stop at the first hit, while the centre queries visit the whole overlap, sum pixel centres
 * and divide through Mean. No state is kept between calls.
 */
#include "engine/graphics/PixelCollision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexMask.h"

namespace Jexora {

namespace {

// Bottom and Right are exclusive, so equal bounds already mean an empty area.
struct Overlap {
    int Top, Bottom, Left, Right;
    bool Empty() const { return Top >= Bottom || Left >= Right; }
};

// Larger of the lower bounds, smaller of the upper ones: columns 0 to 10 and 6 to 16 share 6 to
// 10, which is pixels 6, 7, 8 and 9. Disjoint boxes come out with crossed bounds, which Empty and
// the pixel loops treat as no pixels.
Overlap OverlapOf(const JexMath::Rectangle& a, const JexMath::Rectangle& b) {
    return {std::max(a.Top(), b.Top()), std::min(a.Bottom(), b.Bottom()), std::max(a.Left(), b.Left()),
            std::min(a.Right(), b.Right())};
}

// Visits the overlap row by row from the top, each row from the left, until visit answers true.
template <typename Visit>
bool ForEachOverlapPixel(const Overlap& overlap, Visit&& visit) {
    for (int y = overlap.Top; y < overlap.Bottom; ++y)
        for (int x = overlap.Left; x < overlap.Right; ++x)
            if (visit(x, y)) return true;
    return false;
}

// Scene coordinates become mask coordinates by subtracting the box corner: scene x 25 in a box
// starting at 20 asks for mask column 5. The caller must pass a pixel inside the box, which every
// overlap guarantees.
bool Solid(const JexMask* mask, const JexMath::Rectangle& box, int x, int y) {
    return mask == nullptr || mask->GetMask(x - box.Left(), y - box.Top());
}

// Adds to the caller's sums and count without clearing them, so several calls can build one common
// centre; the caller has to start them at zero.
bool Accumulate(const JexMath::Rectangle& a, const JexMask* maskA, const JexMath::Rectangle& b, const JexMask* maskB,
                float& centerX, float& centerY, int& numPixels) {
    const Overlap overlap = OverlapOf(a, b);
    if (overlap.Top >= overlap.Bottom) return false;
    bool added = false;
    ForEachOverlapPixel(overlap, [&](int x, int y) {
        if (Solid(maskA, a, x, y) && Solid(maskB, b, x, y)) {
            // The half moves from the pixel's corner to its centre: pixel 4 counts as 4.5.
            centerX += static_cast<float>(x) + 0.5f;
            centerY += static_cast<float>(y) + 0.5f;
            ++numPixels;
            added = true;
        }
        // Answering false keeps the walk going, because every solid pixel has to be counted.
        return false;
    });
    return added;
}

// The pixel area a circle can touch: lower bounds rounded down and upper bounds up, so that the
// last row and column the circle reaches are not dropped.
Overlap CircleArea(float circleX, float circleY, float radius, const JexMath::Rectangle& rectangle) {
    // A circle at x 10.2 with radius 3 spans 7.2 to 13.2 and gives columns 7 up to but not
    // including 14. Floor matters below zero, where plain truncation would turn -0.5 into 0 and
    // lose a column.
    auto down = [](float value) { return TruncateToInt(std::floor(static_cast<double>(value))); };
    auto up = [](float value) { return TruncateToInt(std::ceil(static_cast<double>(value))); };
    return {std::max(down(circleY - radius), rectangle.Top()), std::min(up(circleY + radius), rectangle.Bottom()),
            std::max(down(circleX - radius), rectangle.Left()), std::min(up(circleX + radius), rectangle.Right())};
}

// Measures from the pixel's centre, and a centre at exactly the radius counts as outside.
bool InsideCircle(int x, int y, float circleX, float circleY, float radius) {
    const float dx = static_cast<float>(x) + 0.5f - circleX;
    const float dy = static_cast<float>(y) + 0.5f - circleY;
    return std::sqrt(dx * dx + dy * dy) < radius;
}

}  // namespace

bool PixelCollision::CheckCollision(const Jex2DCollidableObject& entity1, const Jex2DCollidableObject& entity2) {
    return CheckCollision(entity1, entity1.Mask.get(), entity2, entity2.Mask.get());
}

bool PixelCollision::CheckCollision(const Jex2DCollidableObject& entity1, const JexMask* mask1,
                                    const Jex2DCollidableObject& entity2, const JexMask* mask2) {
    // A disabled object never collides, and the cheap box test runs before any mask is read.
    if (!entity1.CollisionEnabled() || !entity2.CollisionEnabled()) return false;
    const JexMath::Rectangle box1 = entity1.BoundingBox();
    const JexMath::Rectangle box2 = entity2.BoundingBox();
    if (!box1.Intersects(box2)) return false;
    if (mask1) return mask2 ? IntersectPixels(box1, *mask1, box2, *mask2) : IntersectPixels(box1, *mask1, box2);
    // The one-mask test expects the masked box first, so the arguments are swapped; the answer is
    // the same either way round.
    if (mask2) return IntersectPixels(box2, *mask2, box1);
    // Neither object has a mask, so touching boxes are the whole answer.
    return true;
}

bool PixelCollision::IntersectPixels(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                     const JexMath::Rectangle& rectangleB, const JexMask& maskB) {
    return ForEachOverlapPixel(OverlapOf(rectangleA, rectangleB), [&](int x, int y) {
        return Solid(&maskA, rectangleA, x, y) && Solid(&maskB, rectangleB, x, y);
    });
}

bool PixelCollision::IntersectPixels(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                     const JexMath::Rectangle& rectangleB) {
    return ForEachOverlapPixel(OverlapOf(rectangleA, rectangleB),
                               [&](int x, int y) { return Solid(&maskA, rectangleA, x, y); });
}

bool PixelCollision::CircleIntersectsPixels(float circleX, float circleY, float radius,
                                            const JexMath::Rectangle& rectangle, const JexMask& mask) {
    return ForEachOverlapPixel(CircleArea(circleX, circleY, radius, rectangle), [&](int x, int y) {
        return Solid(&mask, rectangle, x, y) && InsideCircle(x, y, circleX, circleY, radius);
    });
}

bool PixelCollision::AccumulateIntersectionCenter(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                                  const JexMath::Rectangle& rectangleB, float& centerX, float& centerY,
                                                  int& numPixels) {
    return Accumulate(rectangleA, &maskA, rectangleB, nullptr, centerX, centerY, numPixels);
}

bool PixelCollision::AccumulateIntersectionCenter(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                                  const JexMath::Rectangle& rectangleB, const JexMask& maskB,
                                                  float& centerX, float& centerY, int& numPixels) {
    return Accumulate(rectangleA, &maskA, rectangleB, &maskB, centerX, centerY, numPixels);
}

namespace {

// Pixels (4, 2) and (5, 2) sum to 10 and 5, giving a mean of 5 and 2.5. NaN compares unequal even
// to itself, so a caller must detect the empty case with std::isnan and not with ==.
void Mean(float sumX, float sumY, int count, float& centerX, float& centerY) {
    if (count == 0) {
        centerX = centerY = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    centerX = sumX / static_cast<float>(count);
    centerY = sumY / static_cast<float>(count);
}

}  // namespace

void PixelCollision::GetIntersectionCenter(const Jex2DCollidableObject& entity1, const Jex2DCollidableObject& entity2,
                                           float& centerX, float& centerY) {
    float sumX = 0, sumY = 0;
    int count = 0;
    // CollisionEnabled is not consulted here, unlike in CheckCollision, so a disabled object still
    // yields a centre.
    Accumulate(entity1.BoundingBox(), entity1.Mask.get(), entity2.BoundingBox(), entity2.Mask.get(), sumX, sumY, count);
    Mean(sumX, sumY, count, centerX, centerY);
}

void PixelCollision::GetIntersectionCenter(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                           const JexMath::Rectangle& rectangleB, const JexMask& maskB, float& centerX,
                                           float& centerY) {
    float sumX = 0, sumY = 0;
    int count = 0;
    Accumulate(rectangleA, &maskA, rectangleB, &maskB, sumX, sumY, count);
    Mean(sumX, sumY, count, centerX, centerY);
}

void PixelCollision::GetCircleIntersectionCenter(float circleX, float circleY, float radius,
                                                 const JexMath::Rectangle& rectangle, const JexMask& mask,
                                                 float& centerX, float& centerY) {
    float sumX = 0, sumY = 0;
    int count = 0;
    ForEachOverlapPixel(CircleArea(circleX, circleY, radius, rectangle), [&](int x, int y) {
        if (Solid(&mask, rectangle, x, y) && InsideCircle(x, y, circleX, circleY, radius)) {
            sumX += static_cast<float>(x) + 0.5f;
            sumY += static_cast<float>(y) + 0.5f;
            ++count;
        }
        return false;
    });
    // Thrown before Mean runs, so centerX and centerY keep the caller's values on failure.
    if (count == 0) throw InvalidOperation("no solid pixel lies inside the circle");
    Mean(sumX, sumY, count, centerX, centerY);
}

}  // namespace Jexora
