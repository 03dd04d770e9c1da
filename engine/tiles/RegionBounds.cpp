/*
 * Marks a tile region by sizing a nine-patch frame and offsetting it through the padding of a
 * stretched wrapper.
 */
#include "engine/tiles/RegionBounds.h"

#include <string>

#include "engine/ui/NinePatch.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

RegionBounds::RegionBounds() {
    wrapper = std::make_shared<UIElementWrapper>();
    wrapper->HorizontalAlignment = EHorizontalAlignment::Stretch;
    wrapper->VerticalAlignment = EVerticalAlignment::Stretch;
    frame = std::make_shared<NinePatch>(std::string("MiniMapOutline"));
    wrapper->SetChild(frame);
    children.push_back(wrapper);
}

// With tileSize 16, region (2, 3, 4, 5) gives a 64 by 80 frame padded by 32 and 48. The layout is
// redone at the end, once all four values are set.
void RegionBounds::SetRegionRectangle(JexMath::Rectangle region, int tileSize) {
    const float size = static_cast<float>(tileSize);
    frame->Width = size * static_cast<float>(region.Width);
    frame->Height = size * static_cast<float>(region.Height);
    wrapper->HorizontalPadding = size * static_cast<float>(region.X);
    wrapper->VerticalPadding = size * static_cast<float>(region.Y);
    DoLayout();
}

}  // namespace Jexora
