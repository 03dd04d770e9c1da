/*
 * Flows children into rows, measuring in one pass and placing in another. Both passes repeat the
 * same wrap test and share one row height, so a change to the rule in one must be made in the
 * other, or the measured height no longer fits the placed rows.
 */
#include "engine/ui/HorizontalWrapPanel.h"

#include <algorithm>

namespace Jexora {

// The tallest child sets the height of all rows, not just its own.
float HorizontalWrapPanel::RowHeight() {
    float rowHeight = 0;
    for (std::size_t i = 0; i < Children().size(); ++i) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        rowHeight = std::max(rowHeight, h);
    }
    return rowHeight;
}

void HorizontalWrapPanel::GetContentSize(float& width, float& height) {
    float rowHeight = RowHeight();
    width = Width;
    height = 0;
    float x = 0;
    for (std::size_t i = 0; i < Children().size(); ++i) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        // With a width of 100, spacing of 10 and children 40 wide, the second ends at 90 and
        // stays; the third would end at 140 and wraps. The test on x keeps an oversized first
        // child from leaving an empty row above it.
        if (x > 0 && x + w > Width) {
            height += rowHeight + RowSpacing;
            x = 0;
        }
        x += w + ChildSpacing;
    }
    // Closes the last row, with RowSpacing below it too: two rows of 20 with spacing 5 measure 50.
    height += rowHeight + RowSpacing;
}

void HorizontalWrapPanel::UpdateContentLayout() {
    const UILayout& cl = contentLayout;
    float rowHeight = RowHeight();
    float x = 0;
    float y = 0;
    for (std::size_t i = 0; i < Children().size(); ++i) {
        std::shared_ptr<UIElement> child = ChildAt(i);
        if (!child) continue;
        float w = 0, h = 0;
        child->GetSize(w, h);
        if (x > 0 && x + w > cl.Width) {
            y += rowHeight + RowSpacing;
            x = 0;
        }
        // The child keeps its own width but is given the full row height, so its vertical
        // alignment works within the row.
        child->SetLayout(UILayout({cl.Offset.X + x, cl.Offset.Y + y}, w, rowHeight, cl.Alpha * alpha));
        x += w + ChildSpacing;
    }
}

}  // namespace Jexora
