/*
 * Sizes the dock to its widest and its tallest child, which may be two different ones, and gives
 * the visible children one and the same content layout.
 */
#include "engine/ui/Dock.h"

#include <algorithm>

namespace Jexora {

Dock::Dock() {
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    VerticalAlignment = EVerticalAlignment::Stretch;
}

void Dock::GetContentSize(float& width, float& height) {
    width = 0;
    height = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        width = std::max(width, w);
        height = std::max(height, h);
    }
}

void Dock::UpdateContentLayout() {
    UILayout childLayout = contentLayout;
    // The dock's own alpha multiplies the inherited one, so 0.5 inside 0.5 gives the children
    // 0.25.
    childLayout.Alpha = contentLayout.Alpha * alpha;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (child && child->Visible()) child->SetLayout(childLayout);
    }
}

}  // namespace Jexora
