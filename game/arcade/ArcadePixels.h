#pragma once
#include "adventure/arcade/ArcadeGameState.h"

namespace Brollo {

/// Arcade-scene pixels of a length in arcade pixels.
inline float Ap(float arcadePixels) {
    return arcadePixels * static_cast<float>(Questrel::ArcadeGameState::ArcadePixelScale);
}

}  // namespace Brollo
