/*
 * Counts an outgoing state's transition time down; at exactly zero seconds left the hook still
 * runs.
 */
#include "engine/core/JexGameState.h"

namespace Jexora {

bool JexGameState::UpdateTransitionInternal(float secondsElapsed) {
    transitionSecondsSoFar -= secondsElapsed;
    if (transitionSecondsSoFar < 0) return false;
    return UpdateTransition(transitionSecondsSoFar * 2.0f);
}

}  // namespace Jexora
