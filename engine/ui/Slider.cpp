#include "engine/ui/Slider.h"

#include "engine/core/JexUtil.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/ImageElement.h"

namespace Jexora {

Slider::Slider(const std::string& imageName, bool isHorizontal)
    : SliderTrack(FindKnobImage("Slider", imageName), isHorizontal),
      levelImageElement(MakeKnob(isHorizontal ? EVerticalAlignment::Center : EVerticalAlignment::Top)) {
    children.push_back(levelImageElement);
}

void Slider::SetLevel(float value) { UpdateLevel(InvertLevel ? 1 - value : value, false); }

void Slider::UpdateLevel(float value, bool sendChange) {
    level = JexUtil::Clamp(value, 0.0f, 1.0f);
    if (sendChange && ChangeAction) {
        LevelAction action = ChangeAction;
        action(Level());
    }
    UpdateContentLayout();
}

UILayout Slider::InputLayout() const { return InputElement ? InputElement->InputLayout() : ownInputLayout; }

void Slider::UpdateContentLayout() {
    PlaceKnob(*levelImageElement, level);
    Dock::UpdateContentLayout();
}

bool Slider::HandleTouch(const JexTouch& touch) {
    if (touch.TouchState == EJexTouchState::Pressed) {
        BeginCapture(touch);
        UpdateLevel((Along(touch.Position) - Start()) / Length(), true);
        startLevel = level;
        return true;
    }
    if (EndCapture(touch)) return true;
    return Dock::HandleTouch(touch);
}

bool Slider::HandleGesture(const JexGesture& gesture) {
    if (haveCapture && gesture.GestureType == EJexGestureType::Drag) {
        UpdateLevel(startLevel + (Along(gesture.Position) - startOffset) / Length(), true);
        return true;
    }
    return Dock::HandleGesture(gesture);
}

}  // namespace Jexora
