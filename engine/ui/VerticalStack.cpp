#include "engine/ui/VerticalStack.h"

#include <algorithm>

namespace Jexora {

void VerticalStack::GetContentSize(float& width, float& height) {
    width = 0;
    height = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        width = std::max(width, w);
        height += h;
        if (IsNotLast(i)) height += ChildSpacing;
    }
}

void VerticalStack::UpdateContentLayout() {
    const UILayout& cl = contentLayout;
    float sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        sum += h;
        if (IsNotLast(i)) sum += ChildSpacing;
        if (ChildrenEqualSize || child->Greedy || child->VerticalAlignment == EVerticalAlignment::Stretch) ++count;
    }
    if (children.empty()) return;
    // With no sharing child there is no share to compute.
    float extra = count > 0 ? (cl.Height - sum) / static_cast<float>(count) : 0.0f;
    float y = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::shared_ptr<UIElement> child = StoredChildAt(i);
        if (!child || !child->Visible()) continue;
        float height;
        bool spaced = true;
        if (ChildrenEqualSize) {
            height = cl.Height / static_cast<float>(count);
            spaced = false;
        } else {
            float w = 0;
            child->GetSize(w, height);
            if (child->Greedy || child->VerticalAlignment == EVerticalAlignment::Stretch) height += extra;
        }
        child->SetLayout(UILayout({cl.Offset.X, cl.Offset.Y + y}, cl.Width, height, cl.Alpha * alpha));
        y += height;
        if (spaced && IsNotLast(i)) y += ChildSpacing;
    }
}

}  // namespace Jexora
