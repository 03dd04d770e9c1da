/*
 * Puts a stretched black bar behind the base slider's children and gives up the width the base
 * asks for, so that the width comes from the layout.
 */
#include "engine/ui/HorizontalMultiSlider.h"

#include "engine/ui/JexUI.h"

namespace Jexora {

HorizontalMultiSlider::HorizontalMultiSlider(const std::string& imageName, int numSliders)
    : MultiSlider(imageName, numSliders, true) {
    auto track = std::make_shared<UIElement>();
    track->BackgroundColor = JexColor::Black;
    track->HorizontalAlignment = EHorizontalAlignment::Stretch;
    track->VerticalAlignment = EVerticalAlignment::Center;
    track->Height = JexUI::DefaultScale() * 4;
    // Inserting at the front places the track ahead of children the base constructor has already
    // added; appending would put it after them.
    children.insert(children.begin(), track);
}

void HorizontalMultiSlider::GetContentSize(float& width, float& height) {
    MultiSlider::GetContentSize(width, height);
    // The base call is still needed for the height; only the width is dropped.
    width = 0;
}

}  // namespace Jexora
