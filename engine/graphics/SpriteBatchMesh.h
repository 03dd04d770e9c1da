#pragma once
#include <memory>
#include <string_view>

#include "platform/Graphics.h"

namespace Jexora {

/// One dynamic platform mesh of the sprite batch, with its own copy of a named material so that
/// texture and render queue can be set per mesh.
class SpriteBatchMesh {
public:
    explicit SpriteBatchMesh(std::string_view materialName = "TextureMaterial");
    SpriteBatchMesh(const SpriteBatchMesh&) = delete;
    SpriteBatchMesh& operator=(const SpriteBatchMesh&) = delete;

    Platform::TextureId Texture = 0;
    Platform::MaterialId Material = 0;
    Platform::Matrix4 Transform = Platform::IdentityMatrix4;
    Platform::MeshId Mesh = 0;
    int Layer = 0;
    /// The mesh of a prebaked batch: never returned to the pool.
    bool IsPrefab = false;
    /// Set on a prebaked clone's mesh: the mesh whose recording it places. Its Layer and Texture
    /// are taken at every submission, so the clone follows whatever that batch records later.
    std::weak_ptr<const SpriteBatchMesh> Recording;

    void Initialize() {}
    /// Releases the platform mesh and material; a second call finds nothing to release. Meshes do not
    /// release on destruction, because the platform may already be gone by then.
    void Destroy();
};

}  // namespace Jexora
