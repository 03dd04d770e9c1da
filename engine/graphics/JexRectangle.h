#pragma once
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"

namespace Jexora {

/// A scene object that fills a rectangle with a colour. Its inherited position and size are not
/// used for drawing.
class JexRectangle : public Jex2DCollidableObject {
public:
    /// Transparent until a colour is set.
    JexRectangle() = default;
    JexRectangle(JexMath::Rectangle destRectangle, JexColor color) : DestRectangle(destRectangle), Color(color) {}

    /// In scene coordinates, or in screen coordinates with DrawAbsolute.
    JexMath::Rectangle DestRectangle;
    float Depth = 0.5f;
    JexColor Color = JexColor::Transparent;
    bool Visible = true;
    bool DrawAbsolute = false;

    void Draw() override;

private:
    JexMath::Rectangle absoluteRectangle;
};

}  // namespace Jexora
