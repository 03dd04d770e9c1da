/*
 * Widens a slider's touch area to the left by one scaled image width and reports no content
 * height.
 */
#include "engine/ui/VerticalPointer.h"

#include "engine/graphics/JexImage.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

VerticalPointer::VerticalPointer() : Slider("VerticalPointer", false) {}

void VerticalPointer::SetLayout(const UILayout& layout) {
    Slider::SetLayout(layout);
    const float extend = JexUI::DefaultScale() * static_cast<float>(levelImage->Width);
    // Offset 100, width 30 and extend 20 give 80 to 130, the right edge unmoved.
    Slider::SetInputLayout(
        UILayout({layout.Offset.X - extend, layout.Offset.Y}, layout.Width + extend, layout.Height, 1));
}

void VerticalPointer::GetContentSize(float& width, float& height) {
    Slider::GetContentSize(width, height);
    height = 0;
}

}  // namespace Jexora
