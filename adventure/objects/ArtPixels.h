#pragma once
// Lengths of the framework and the game are whole art pixels, each JexGame::PixelScale screen pixels.
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"

namespace Questrel {

/// Screen pixels of a length in art pixels.
inline float Px(float artPixels) { return artPixels * static_cast<float>(Jexora::JexGame::PixelScale); }

/// Whole screen pixels of a length in art pixels, the fraction cut off.
inline int WholePx(float artPixels) { return Jexora::TruncateToInt(Px(artPixels)); }

}  // namespace Questrel
