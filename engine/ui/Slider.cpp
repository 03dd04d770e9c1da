#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"

namespace Jexora {

Slider::Slider(const std::string& imageName, bool isHorizontal) : isHorizontal(isHorizontal) {
    levelImage = JexGame::Instance ? JexGame::Instance->GetImage(imageName) : nullptr;
    if (!levelImage) throw LookupError("Slider: no image " + imageName);
    levelImageElement = std::make_shared<ImageElement>(levelImage);
    levelImageElement->Scale = JexUI::DefaultScale();
    levelImageElement->HorizontalAlignment = EHorizontalAlignment::Left;
    levelImageElement->VerticalAlignment = isHorizontal ? EVerticalAlignment::Center : EVerticalAlignment::Top;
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

float Slider::Start() const { return isHorizontal ? contentLayout.Offset.X : contentLayout.Offset.Y; }

float Slider::Length() const { return isHorizontal ? contentLayout.Width : contentLayout.Height; }

void Slider::UpdateContentLayout() {
    const float s = JexUI::DefaultScale();
    const float knobLength = static_cast<float>(isHorizontal ? levelImage->Width : levelImage->Height);
    const float padding = Length() * level - std::ceil(s * knobLength * 0.5f);
    if (isHorizontal)
        levelImageElement->HorizontalPadding = padding;
    else
        levelImageElement->VerticalPadding = padding;
    Dock::UpdateContentLayout();
}

bool Slider::HandleTouch(const JexTouch& touch) {
    if (touch.TouchState == EJexTouchState::Pressed) {
        CaptureTouch(touch.TouchID);
        captureTouchID = touch.TouchID;
        haveCapture = true;
        UpdateLevel((Along(touch.Position) - Start()) / Length(), true);
        startLevel = level;
        startOffset = Along(touch.Position);
        return true;
    }
    // A touch the platform lost ends the drag like a release, so later drags leave the knob.
    bool ended = touch.TouchState == EJexTouchState::Released || touch.TouchState == EJexTouchState::Invalid;
    if (ended && haveCapture && touch.TouchID == captureTouchID) {
        ReleaseTouch(touch.TouchID);
        haveCapture = false;
        return true;
    }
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
