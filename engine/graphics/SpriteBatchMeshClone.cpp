/*
 * Fixes the material name and leaves all setup to the base.
 */
#include "engine/graphics/SpriteBatchMeshClone.h"

namespace Jexora {

SpriteBatchMeshClone::SpriteBatchMeshClone() : SpriteBatchMesh("TextureMaterial") {}

}  // namespace Jexora
