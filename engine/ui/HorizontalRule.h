#pragma once
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

/// A filled line across the available width, never faded by its container.
class HorizontalRule : public UIElement {
public:
    HorizontalRule() { HorizontalAlignment = EHorizontalAlignment::Stretch; }

    void GetContentSize(float& width, float& height) override;
    void UpdateContentLayout() override;
    void DrawContents() override;

    JexColor Color{0, 0, 0, 0};
    float Thickness = 0;

private:
    JexMath::Rectangle drawRect;
};

}  // namespace Jexora
