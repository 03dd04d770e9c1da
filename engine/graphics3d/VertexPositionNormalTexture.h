#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// A vertex with a position, a normal and a texture coordinate.
struct VertexPositionNormalTexture {
    JexMath::Vector3 Position;
    JexMath::Vector3 Normal;
    JexMath::Vector2 TextureCoordinate;
};

}  // namespace Jexora
