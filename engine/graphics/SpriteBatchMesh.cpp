/*
 * Acquires and releases the platform handles behind one batch mesh.
 */
#include "engine/graphics/SpriteBatchMesh.h"

#include <string>

#include "engine/core/Errors.h"
#include "platform/Platform.h"

namespace Jexora {

SpriteBatchMesh::SpriteBatchMesh(std::string_view materialName) {
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    const Platform::MaterialId shared = graphics.LoadMaterial(materialName);
    if (shared == 0) throw LookupError("no material named \"" + std::string(materialName) + "\"");
    // Copied only after the lookup succeeded, so an unknown name throws before there is any handle
    // to release.
    Material = graphics.CopyMaterial(shared);
    Mesh = graphics.CreateMesh();
}

void SpriteBatchMesh::Destroy() {
    if (Mesh == 0 && Material == 0) return;
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    if (Mesh != 0) graphics.DestroyMesh(Mesh);
    if (Material != 0) graphics.DestroyMaterial(Material);
    // The early return above tests these zeros; without them a second call would destroy the same
    // ids again.
    Mesh = 0;
    Material = 0;
    Texture = 0;
}

}  // namespace Jexora
