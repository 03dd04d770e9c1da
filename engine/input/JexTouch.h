#pragma once
#include "engine/math/Vector2.h"

namespace Platform {
struct Touch;
}

namespace Jexora {

enum class EJexTouchState { Pressed = 0, Moved = 1, Held = 2, Released = 3, Invalid = 4 };

/// One finger (or the mouse, as id 0) in logical screen pixels, origin top left, y downward.
struct JexTouch {
    JexMath::Vector2 Position;
    EJexTouchState TouchState = EJexTouchState::Pressed;
    int TouchID = 0;

    JexTouch() = default;
    JexTouch(JexMath::Vector2 position, EJexTouchState touchState, int touchID)
        : Position(position), TouchState(touchState), TouchID(touchID) {}

    /// Device pixels with y up become logical pixels with y down; phases become states.
    static JexTouch FromEngineTouch(const Platform::Touch& touch);
    /// A platform position (device pixels, y up) in logical screen pixels, y down.
    static JexMath::Vector2 FromDevicePosition(float x, float y);
};

}  // namespace Jexora
