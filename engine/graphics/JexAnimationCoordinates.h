#pragma once
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/math/Point.h"

namespace Jexora {

/// The positions of one marker colour, in art pixels of the whole sprite image.
class JexAnimationCoordinates {
public:
    JexColor Color;
    std::vector<JexMath::Point> Coordinates;
};

}  // namespace Jexora
