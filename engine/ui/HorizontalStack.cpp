#include "engine/ui/HorizontalStack.h"

#include <algorithm>

namespace Jexora {

void HorizontalStack::GetContentSize(float& width, float& height) {
    width = 0;
    height = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        height = std::max(height, h);
        width += w;
        if (IsNotLast(i)) width += ChildSpacing;
    }
}

void HorizontalStack::UpdateContentLayout() {
    const UILayout& cl = contentLayout;
    float sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        sum += w;
        if (IsNotLast(i)) sum += ChildSpacing;
        if (ChildrenEqualSize || child->Greedy || child->HorizontalAlignment == EHorizontalAlignment::Stretch) ++count;
    }
    if (children.empty()) return;
    float extra = count > 0 ? (cl.Width - sum) / static_cast<float>(count) : 0.0f;
    float x = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float width;
        if (ChildrenEqualSize) {
            width = cl.Width / static_cast<float>(count);
        } else {
            float h = 0;
            child->GetSize(width, h);
            if (child->Greedy || child->HorizontalAlignment == EHorizontalAlignment::Stretch) width += extra;
        }
        child->SetLayout(UILayout({cl.Offset.X + x, cl.Offset.Y}, width, cl.Height, cl.Alpha * alpha));
        x += width;
        // Unlike the vertical stack, the equal-size mode keeps the spacing too.
        if (IsNotLast(i)) x += ChildSpacing;
    }
}

}  // namespace Jexora
