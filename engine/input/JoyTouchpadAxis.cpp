/*
 * Reads the chosen axis from the shared pad at each call, negated when inverted.
 */
#include "engine/input/JoyTouchpadAxis.h"

#include "engine/input/JoyTouchpad.h"

namespace Jexora {

float JoyTouchpadAxis::GetValue(JexInputManager&) {
    float value = axisType == EJoyToucpadAxisType::Horizontal ? pad->XAxis : pad->YAxis;
    return invert ? -value : value;
}

}  // namespace Jexora
