/*
 * Sets up a horizontal slider whose content is narrower than its touch area. The padding leaves
 * half a knob free at both ends, and SetLayout adds that space back for input alone.
 */
#include "engine/ui/HorizontalSlider.h"

#include "engine/graphics/JexImage.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

HorizontalSlider::HorizontalSlider() : Slider("HorizontalSlider", true) {
    const float s = JexUI::DefaultScale();
    auto track = std::make_shared<UIElement>();
    track->BackgroundColor = JexColor::Black;
    track->HorizontalAlignment = EHorizontalAlignment::Stretch;
    track->VerticalAlignment = EVerticalAlignment::Center;
    // The track is a quarter of the knob image's height: 16 gives 4.
    track->Height = static_cast<float>(levelImage->Height) * 0.25f;
    children.insert(children.begin(), track);
    // With a scale of 2 and a knob image 16 wide, the padding is 16.
    HorizontalPadding = s * static_cast<float>(levelImage->Width) * 0.5f;
}

// The base call comes first because the input area is derived from contentLayout. With a widening
// of 16, content at 116 and 268 wide gives input from 100 and 300 wide, so the knob's outer half
// can be touched at either end.
void HorizontalSlider::SetLayout(const UILayout& layout) {
    Slider::SetLayout(layout);
    const float widen = JexUI::DefaultScale() * static_cast<float>(levelImage->Width) * 0.5f;
    const UILayout& cl = contentLayout;
    Slider::SetInputLayout(UILayout({cl.Offset.X - widen, cl.Offset.Y}, cl.Width + 2 * widen, cl.Height, 1));
}

void HorizontalSlider::GetContentSize(float& width, float& height) {
    Slider::GetContentSize(width, height);
    width = 0;
}

}  // namespace Jexora
