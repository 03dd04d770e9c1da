#pragma once
// The game measures in the framework's art pixels.
#include "adventure/objects/ArtPixels.h"

namespace Brollo {

using Questrel::Px;
using Questrel::WholePx;

}  // namespace Brollo
