/*
 * Paces auto-repeat by adding up the time an input is held.
 */
#include "engine/input/InputMappingBase.h"

namespace Jexora {

bool InputMappingBase::CheckRepeat(JexInputManager& inputManager, float secondsElapsed) {
    if (!doRepeat) return false;
    if (!IsDown(inputManager)) {
        // Letting go restarts the cycle, so the next hold waits for the initial delay again.
        secondsSinceRepeat = 0;
        inInitialRepeat = true;
        return false;
    }
    secondsSinceRepeat += secondsElapsed;
    if (inInitialRepeat) {
        if (secondsSinceRepeat > InitialDelay) {
            inInitialRepeat = false;
            // Subtracting keeps the overshoot: at 0.52 seconds 0.02 carries over, so by default
            // the next repeat is due after about 0.08 more.
            secondsSinceRepeat -= InitialDelay;
            return true;
        }
    } else if (secondsSinceRepeat > repeatDelay) {
        secondsSinceRepeat -= repeatDelay;
        return true;
    }
    return false;
}

}  // namespace Jexora
