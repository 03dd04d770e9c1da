#pragma once
#include "engine/graphics/JexColor.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// A vertex with a position and a colour.
struct VertexPositionColor {
    JexMath::Vector3 Position;
    JexColor Color;
};

}  // namespace Jexora
