/*
 * Keeps an on-screen stick that follows one finger. HandleTouch takes hold of a finger through
 * Capture, turns its moves into XAxis and YAxis, and on release zeroes both and starts a timer.
 * Capture reads that timer to decide whether a new touch keeps the old centre. HandleGesture uses
 * none of this state and turns vertical flicks into named presses.
 */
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

namespace {

// Along one axis: the finger's farthest point on the side it leans to is kept, and once the finger
// comes back more than the reset zone from it, the pad's centre moves there.
void FollowAxis(float offset, float position, float resetZone, float& farthest, float& center) {
    // With centre 100 and reset zone 4, a finger that goes out to 130 and back to 125 moves the
    // centre to 130; a further move to 124 then gives -6 / 50 = -0.12.
    if (offset > 0) {
        if (position > farthest)
            farthest = position;
        else if (farthest - position > resetZone)
            center = farthest;
    } else {
        if (position < farthest)
            farthest = position;
        else if (farthest - position < -resetZone)
            center = farthest;
    }
}

}  // namespace

double JoyTouchpad::Now() {
    auto now = Platform::Current().Services().Now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

void JoyTouchpad::SetPadAlpha(float value) {
    if (PadImage) PadImage->SetAlpha(value);
}

bool JoyTouchpad::HandleTouch(const JexTouch& touch) {
    // While one finger holds the pad, touches with another id go to the base class.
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
            // A move may come while no finger is held, so it captures as a press does.
            if (!haveTouch) Capture(touch);
            if (touch.TouchID != touchID) return true;
            JexMath::Vector2 offset = touch.Position - padCenter;
            if (std::fabs(offset.X) < DeadZone) offset.X = 0;
            if (std::fabs(offset.Y) < DeadZone) offset.Y = 0;
            // The offset was taken before the centre can shift here, so a new centre first counts
            // at the next move.
            FollowAxis(offset.X, touch.Position.X, ResetZone, maxX, padCenter.X);
            FollowAxis(offset.Y, touch.Position.Y, ResetZone, maxY, padCenter.Y);
            XAxis = JexUtil::Clamp(offset.X / MaxPixelScale, -1.0f, 1.0f);
            // Screen y grows downward, so the sign is turned to make up positive.
            YAxis = JexUtil::Clamp(-offset.Y / MaxPixelScale, -1.0f, 1.0f);
            return true;
        }
        case EJexTouchState::Pressed:
            Capture(touch);
            // Cleared only after Capture, which still needs the timer to see how recent the
            // release was.
            timerRunning = false;
            return true;
        case EJexTouchState::Held:
            return true;
    }
    return true;
}

void JoyTouchpad::Capture(const JexTouch& touch) {
    CaptureTouch(touch.TouchID);
    // A touch within 0.1 seconds of the last release keeps the old centre and extremes, so a brief
    // lift does not recentre the stick.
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
    // Flicks that are mainly horizontal, or whose action is unset or empty, fall through to the
    // base class.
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
