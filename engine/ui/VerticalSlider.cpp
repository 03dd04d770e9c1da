/*
 * Builds a slider over a black track and lengthens its touch area past both ends of the content.
 * The constructor pads by half the scaled height of the level image, and SetLayout adds that same
 * half to the touch area at each end.
 */
#include "engine/ui/VerticalSlider.h"

#include "engine/graphics/JexImage.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

VerticalSlider::VerticalSlider() : Slider("VerticalSlider", false) {
    const float s = JexUI::DefaultScale();
    auto track = std::make_shared<UIElement>();
    track->BackgroundColor = JexColor::Black;
    track->HorizontalAlignment = EHorizontalAlignment::Center;
    track->VerticalAlignment = EVerticalAlignment::Stretch;
    track->Width = static_cast<float>(levelImage->Width) * 0.25f;
    children.insert(children.begin(), track);
    VerticalPadding = s * static_cast<float>(levelImage->Height) * 0.5f;
    levelImageElement->HorizontalAlignment = EHorizontalAlignment::Center;
}

void VerticalSlider::SetLayout(const UILayout& layout) {
    Slider::SetLayout(layout);
    const float lengthen = JexUI::DefaultScale() * static_cast<float>(levelImage->Height) * 0.5f;
    const UILayout& cl = contentLayout;
    // A content height of 200 at offset 50 with lengthen 10 gives 40 to 260.
    Slider::SetInputLayout(UILayout({cl.Offset.X, cl.Offset.Y - lengthen}, cl.Width, cl.Height + 2 * lengthen, 1));
}

void VerticalSlider::GetContentSize(float& width, float& height) {
    Slider::GetContentSize(width, height);
    height = 0;
}

}  // namespace Jexora
