#pragma once
#include "engine/graphics/JexColor.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// A vertex with a position, a colour and a normal.
struct VertexPositionColorNormal {
    JexMath::Vector3 Position;
    JexColor Color;
    JexMath::Vector3 Normal;
};

}  // namespace Jexora
