#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace Jexora {

/// One laid-out rectangle in UI units with the opacity its parent passes down. A point is inside
/// it half-open; rectangles that only touch intersect.
struct UILayout {
    JexMath::Vector2 Offset;
    float Width = 0;
    float Height = 0;
    float Alpha = 1;

    UILayout() = default;
    UILayout(JexMath::Vector2 offset, float width, float height) : Offset(offset), Width(width), Height(height) {}
    UILayout(JexMath::Vector2 offset, float width, float height, float alpha)
        : Offset(offset), Width(width), Height(height), Alpha(alpha) {}

    float Right() const { return Offset.X + Width; }
    float Bottom() const { return Offset.Y + Height; }
    JexMath::Vector2 Center() const { return {Offset.X + Width * 0.5f, Offset.Y + Height * 0.5f}; }

    bool ContainsPoint(JexMath::Vector2 point) const {
        return Offset.X <= point.X && point.X < Offset.X + Width && Offset.Y <= point.Y && point.Y < Offset.Y + Height;
    }
    bool Intersects(const UILayout& other) const {
        return Right() >= other.Offset.X && Offset.X <= other.Right() && Bottom() >= other.Offset.Y &&
               Offset.Y <= other.Bottom();
    }
    bool Contains(const UILayout& other) const {
        return Offset.X <= other.Offset.X && other.Right() <= Right() && Offset.Y <= other.Offset.Y &&
               other.Bottom() <= Bottom();
    }
    /// The offset's text form, a blank, the width, ":", the height.
    std::string ToString() const;

    friend bool operator==(const UILayout& a, const UILayout& b) {
        return a.Offset == b.Offset && a.Width == b.Width && a.Height == b.Height && a.Alpha == b.Alpha;
    }
    friend bool operator!=(const UILayout& a, const UILayout& b) { return !(a == b); }
};

}  // namespace Jexora
