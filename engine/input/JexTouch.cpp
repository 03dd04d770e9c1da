/*
 * Builds engine touches from platform ones: the phase picks the state, the id is carried over, and
 * the position is scaled and flipped.
 */
#include "engine/input/JexTouch.h"

#include "engine/core/JexGame.h"
#include "platform/Input.h"

namespace Jexora {

JexMath::Vector2 JexTouch::FromDevicePosition(float x, float y) {
    // The height is already in logical pixels, so only the device values are divided by the scale:
    // height 320, scale 2 and device y 100 give 270. With no game instance it is 0 and y comes out
    // negated.
    float height = JexGame::Instance ? static_cast<float>(JexGame::Instance->ScreenHeight()) : 0.0f;
    return {x / JexGame::ScreenScale, height - y / JexGame::ScreenScale};
}

JexTouch JexTouch::FromEngineTouch(const Platform::Touch& touch) {
    EJexTouchState state;
    switch (touch.Phase) {
        case Platform::TouchPhase::Began:
            state = EJexTouchState::Pressed;
            break;
        case Platform::TouchPhase::Moved:
            state = EJexTouchState::Moved;
            break;
        case Platform::TouchPhase::Stationary:
            state = EJexTouchState::Held;
            break;
        case Platform::TouchPhase::Ended:
            state = EJexTouchState::Released;
            break;
        default:
            state = EJexTouchState::Invalid;
            break;
    }
    return JexTouch(FromDevicePosition(touch.X, touch.Y), state, touch.Id);
}

}  // namespace Jexora
