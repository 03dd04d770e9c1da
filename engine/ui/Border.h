#pragma once
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

/// Draws a solid line along the four sides of its content area, over the child, and keeps the
/// child inside the line.
class Border : public UIElementWrapper {
public:
    /// Transparent, no thickness, stretched on both axes.
    Border();
    Border(JexColor borderColor, float borderThickness);

    float BorderThickness() const { return borderThickness; }
    /// Also sets the four wrap margins, so the child lies inside the line.
    void SetBorderThickness(float value);

    void UpdateContentLayout() override;
    void DrawContents() override;

    JexColor BorderColor = JexColor::Transparent;

private:
    float borderThickness = 0;
    JexMath::Rectangle src{0, 0, 0, 0};
    JexMath::Rectangle top, bottom, right, left;
};

}  // namespace Jexora
