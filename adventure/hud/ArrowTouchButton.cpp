/*
 * Ties the button's opacity to its pressed state, 0.8 at rest and 1.0 while pressed, and lays its
 * content out again after each change.
 */
#include "adventure/hud/ArrowTouchButton.h"

namespace Questrel {

ArrowTouchButton::ArrowTouchButton(std::string name) : TouchButton(std::move(name)) { SetAlpha(0.8f); }

ArrowTouchButton::ArrowTouchButton(std::string name, std::shared_ptr<Jexora::UIElement> child)
    : ArrowTouchButton(std::move(name)) {
    SetChild(std::move(child));
}

void ArrowTouchButton::PressedChanged() {
    TouchButton::PressedChanged();
    SetAlpha(Pressed ? 1.0f : 0.8f);
    UpdateContentLayout();
}

}  // namespace Questrel
