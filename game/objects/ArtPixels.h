#pragma once
#include "engine/core/JexGame.h"

namespace Brollo {

/// Screen pixels of a length in art pixels.
inline float Px(float artPixels) { return artPixels * static_cast<float>(Jexora::JexGame::PixelScale); }

}  // namespace Brollo
