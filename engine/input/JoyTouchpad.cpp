#include "engine/input/JoyTouchpad.h"

#include <chrono>
#include <cmath>

#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/input/JexGesture.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/JexTouch.h"
#include "engine/ui/ImageElement.h"
#include "platform/Platform.h"

namespace Jexora {

double JoyTouchpad::Now() {
    auto now = Platform::Current().Services().Now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

void JoyTouchpad::SetPadAlpha(float value) {
    if (PadImage) PadImage->SetAlpha(value);
}

bool JoyTouchpad::HandleTouch(const JexTouch& touch) {
    if (haveTouch && touch.TouchID != touchID) return UIElement::HandleTouch(touch);
    switch (touch.TouchState) {
        case EJexTouchState::Released:
        case EJexTouchState::Invalid:
            ReleaseTouch(touch.TouchID);
            haveTouch = false;
            XAxis = 0;
            YAxis = 0;
            SetPadAlpha(0.25f);
            timerRunning = true;
            timerStart = Now();
            return true;
        case EJexTouchState::Moved: {
            if (!haveTouch) Capture(touch);
            if (touch.TouchID != touchID) return true;
            JexMath::Vector2 offset = touch.Position - padCenter;
            if (std::fabs(offset.X) < DeadZone) offset.X = 0;
            if (std::fabs(offset.Y) < DeadZone) offset.Y = 0;
            const float x = touch.Position.X;
            const float y = touch.Position.Y;
            if (offset.X > 0) {
                if (x > maxX)
                    maxX = x;
                else if (maxX - x > ResetZone)
                    padCenter.X = maxX;
            } else {
                if (x < maxX)
                    maxX = x;
                else if (maxX - x < -ResetZone)
                    padCenter.X = maxX;
            }
            if (offset.Y > 0) {
                if (y > maxY)
                    maxY = y;
                else if (maxY - y > ResetZone)
                    padCenter.Y = maxY;
            } else {
                if (y < maxY)
                    maxY = y;
                else if (maxY - y < -ResetZone)
                    padCenter.Y = maxY;
            }
            XAxis = JexUtil::Clamp(offset.X / MaxPixelScale, -1.0f, 1.0f);
            YAxis = JexUtil::Clamp(-offset.Y / MaxPixelScale, -1.0f, 1.0f);
            return true;
        }
        case EJexTouchState::Pressed:
            Capture(touch);
            timerRunning = false;
            return true;
        case EJexTouchState::Held:
            return true;
    }
    return true;
}

void JoyTouchpad::Capture(const JexTouch& touch) {
    CaptureTouch(touch.TouchID);
    if (!timerRunning || Now() - timerStart > 0.1) {
        padCenter = touch.Position;
        maxX = touch.Position.X;
        maxY = touch.Position.Y;
    }
    haveTouch = true;
    touchID = touch.TouchID;
    SetPadAlpha(0.5f);
}

bool JoyTouchpad::HandleGesture(const JexGesture& gesture) {
    if (gesture.GestureType == EJexGestureType::Flick && std::fabs(gesture.Delta.Y) > std::fabs(gesture.Delta.X)) {
        if (SwipeUpAction && !SwipeUpAction->empty() && gesture.Delta.Y < 0) {
            if (JexGame::InputManager) JexGame::InputManager->AddPressed(*SwipeUpAction);
            return true;
        }
        if (SwipeDownAction && !SwipeDownAction->empty() && gesture.Delta.Y > 0) {
            if (JexGame::InputManager) JexGame::InputManager->AddPressed(*SwipeDownAction);
            return true;
        }
    }
    return UIElement::HandleGesture(gesture);
}

}  // namespace Jexora
