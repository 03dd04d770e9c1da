/*
 * Widens the slider's input area leftwards and leaves its height to the layout.
 */
#include "engine/ui/VerticalMultiSlider.h"

#include "engine/graphics/JexImage.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

VerticalMultiSlider::VerticalMultiSlider(const std::string& imageName, int numSliders)
    : MultiSlider(imageName, numSliders, false) {}

void VerticalMultiSlider::SetLayout(const UILayout& layout) {
    MultiSlider::SetLayout(layout);
    const float extend = JexUI::DefaultScale() * static_cast<float>(levelImage->Width);
    // Offset 100, width 40 and extend 30 give 70 and 70; the right edge stays at 140.
    SetInputLayout(UILayout({layout.Offset.X - extend, layout.Offset.Y}, layout.Width + extend, layout.Height, 1));
}

void VerticalMultiSlider::GetContentSize(float& width, float& height) {
    MultiSlider::GetContentSize(width, height);
    // Zero reports no height of its own.
    height = 0;
}

}  // namespace Jexora
