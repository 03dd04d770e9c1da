/*
 * Accumulates elapsed time and flags a frame step, carrying the remainder into later updates.
 */
#include "engine/tiles/TileAnimation.h"

namespace Jexora {

void TileAnimation::Update(float secondsElapsed) {
    Dirty = false;
    secondsInFrame += secondsElapsed;
    if (secondsInFrame > SecondsPerFrame) {
        secondsInFrame -= SecondsPerFrame;
        Dirty = true;
    }
}

}  // namespace Jexora
