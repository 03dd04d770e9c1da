#include "engine/ui/SizeToContentWrapper.h"

namespace Jexora {

void SizeToContentWrapper::SetLayout(const UILayout& newLayout) {
    UIElementWrapper::SetLayout(newLayout);
    float w = 0, h = 0;
    GetContentSize(w, h);
    UILayout reduced = newLayout;
    if (w > 0) {
        if (HorizontalAlignment == EHorizontalAlignment::Right) reduced.Offset.X += reduced.Width - w;
        reduced.Width = w;
    }
    if (h > 0) {
        if (VerticalAlignment == EVerticalAlignment::Bottom) reduced.Offset.Y += reduced.Height - h;
        reduced.Height = h;
    }
    UIElementWrapper::SetLayout(reduced);
}

}  // namespace Jexora
