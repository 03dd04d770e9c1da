#pragma once
#include <memory>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/ui/UIElement.h"

namespace Jexora {

/// One image stretched to a fixed size at the element's top-left corner, with a tint: a layer of
/// a colour picker's gradients.
class ColorRamp : public UIElement {
public:
    ColorRamp(std::shared_ptr<JexImage> image, int width, int height);

    void UpdateContentLayout() override;
    void DrawContents() override;
    JexMath::Rectangle DestRect() const { return destRect; }

    JexColor Color = JexColor::White;

private:
    std::shared_ptr<JexImage> image;
    JexMath::Rectangle srcRect;
    JexMath::Rectangle destRect;
};

}  // namespace Jexora
