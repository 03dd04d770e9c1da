/*
 * Turns a pad side and an axis kind into a platform axis name and reads that axis afresh on each
 * call, independent of the samples GamePadManager::Update takes.
 */
#include "engine/input/GamePadAxis.h"

#include <string_view>

#include "engine/input/GamePadManager.h"

namespace Jexora {

float GamePadAxis::GetValue(JexInputManager&) {
    bool left = gamePad == EGamePad::Left;
    std::string_view name;
    switch (gamePadAxis) {
        case EGamePadAxis::LeftRight:
            name = left ? "Axis Stick Horizontal" : "Axis Right Stick Horizontal";
            break;
        case EGamePadAxis::UpDown:
            name = left ? "Axis Stick Vertical" : "Axis Right Stick Vertical";
            break;
        case EGamePadAxis::Trigger:
            name = left ? "Axis Trigger Left" : "Axis Trigger Right";
            break;
    }
    float value = GamePadManager::HostAxis(name);
    // The fallback applies only while the chosen axis reads exactly 0: a stick at 0.01 hides the
    // d-pad.
    if (includeDPad && value == 0) {
        return GamePadManager::HostAxis(gamePadAxis == EGamePadAxis::LeftRight ? "Axis DPad Horizontal"
                                                                               : "Axis DPad Vertical");
    }
    return value;
}

}  // namespace Jexora
