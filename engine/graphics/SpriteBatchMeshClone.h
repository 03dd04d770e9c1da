#pragma once
#include "engine/graphics/SpriteBatchMesh.h"

namespace Jexora {

/// A sprite batch mesh made with the default material "TextureMaterial".
class SpriteBatchMeshClone : public SpriteBatchMesh {
public:
    SpriteBatchMeshClone();
};

}  // namespace Jexora
