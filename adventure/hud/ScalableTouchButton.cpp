/*
 * Centres one image in the button and fades that image, not the whole button, on a press. The
 * scale is read once at construction, so a later ScalableUI::SetScale doesn't reach existing
 * buttons.
 */
#include "adventure/hud/ScalableTouchButton.h"

#include "adventure/hud/ScalableUI.h"
#include "engine/ui/ImageElement.h"

namespace Questrel {

ScalableTouchButton::ScalableTouchButton(std::string name, const std::string& imageName)
    : TouchButton(std::move(name)), image(std::make_shared<Jexora::ImageElement>(imageName)) {
    image->HorizontalAlignment = Jexora::EHorizontalAlignment::Center;
    image->VerticalAlignment = Jexora::EVerticalAlignment::Center;
    image->Scale = ScalableUI::Scale();
    image->SetAlpha(UnpressedAlpha);
    AllowMultiTouch = true;
    SetChild(image);
}

void ScalableTouchButton::PressedChanged() {
    TouchButton::PressedChanged();
    image->SetAlpha(Pressed ? PressedAlpha : UnpressedAlpha);
}

}  // namespace Questrel
