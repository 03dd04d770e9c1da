/*
 * Reports a zero content size and shifts the visible child by the offsets.
 */
#include "engine/ui/AbsoluteElementWrapper.h"

namespace Jexora {

void AbsoluteElementWrapper::GetContentSize(float& width, float& height) {
    width = 0;
    height = 0;
}

void AbsoluteElementWrapper::UpdateContentLayout() {
    std::shared_ptr<UIElement> current = VisibleChild();
    if (!current) return;
    const UILayout& cl = contentLayout;
    // The size is not reduced, so an XOffset of 10 also moves the right edge 10 further.
    current->SetLayout(UILayout({cl.Offset.X + XOffset, cl.Offset.Y + YOffset}, cl.Width, cl.Height, cl.Alpha * alpha));
}

}  // namespace Jexora
