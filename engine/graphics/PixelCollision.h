#pragma once
#include "engine/math/Rectangle.h"

namespace Jexora {

class Jex2DCollidableObject;
class JexMask;

/// Pixel-exact collision tests. Boxes are integer scene-pixel rectangles with right and bottom
/// exclusive; a mask is asked for a pixel relative to the top-left of its own box. Every test runs
/// over the overlap only and the boolean ones stop at the first solid pixel.
class PixelCollision {
public:
    PixelCollision() = delete;

    static bool CheckCollision(const Jex2DCollidableObject& entity1, const Jex2DCollidableObject& entity2);
    /// Either mask may be null: a maskless object is solid over its whole box.
    static bool CheckCollision(const Jex2DCollidableObject& entity1, const JexMask* mask1,
                               const Jex2DCollidableObject& entity2, const JexMask* mask2);

    /// A pixel solid in both masks inside the overlap.
    static bool IntersectPixels(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                const JexMath::Rectangle& rectangleB, const JexMask& maskB);
    /// A pixel solid in maskA inside the overlap.
    static bool IntersectPixels(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                const JexMath::Rectangle& rectangleB);
    /// A solid pixel whose centre lies strictly inside the circle.
    static bool CircleIntersectsPixels(float circleX, float circleY, float radius, const JexMath::Rectangle& rectangle,
                                       const JexMask& mask);

    /// Adds the centres of the overlap pixels solid in maskA to the running sums; true when any was added.
    static bool AccumulateIntersectionCenter(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                             const JexMath::Rectangle& rectangleB, float& centerX, float& centerY,
                                             int& numPixels);
    /// The same for pixels solid in both masks.
    static bool AccumulateIntersectionCenter(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                             const JexMath::Rectangle& rectangleB, const JexMask& maskB, float& centerX,
                                             float& centerY, int& numPixels);

    /// The mean of the common solid pixels; not-a-number when there is none.
    static void GetIntersectionCenter(const Jex2DCollidableObject& entity1, const Jex2DCollidableObject& entity2,
                                      float& centerX, float& centerY);
    static void GetIntersectionCenter(const JexMath::Rectangle& rectangleA, const JexMask& maskA,
                                      const JexMath::Rectangle& rectangleB, const JexMask& maskB, float& centerX,
                                      float& centerY);
    /// The mean of the solid pixels strictly inside the circle; throws InvalidOperation when there is none.
    static void GetCircleIntersectionCenter(float circleX, float circleY, float radius,
                                            const JexMath::Rectangle& rectangle, const JexMask& mask, float& centerX,
                                            float& centerY);
};

}  // namespace Jexora
