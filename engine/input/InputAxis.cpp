/*
 * Combines two named inputs into one axis value, optionally only while a third is held.
 */
#include "engine/input/InputAxis.h"

#include "engine/input/JexInputManager.h"

namespace Jexora {

float InputAxis::GetValue(JexInputManager& inputManager) {
    // Without a modifier the axis is always live.
    if (inputModifier && !inputManager.IsDown(*inputModifier)) return 0;
    return (inputManager.IsDown(upName) ? 1.0f : 0.0f) - (inputManager.IsDown(downName) ? 1.0f : 0.0f);
}

}  // namespace Jexora
