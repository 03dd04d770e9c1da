#pragma once
#include <memory>
#include <string_view>

#include "engine/graphics/SpriteBatch.h"
#include "engine/graphics/SpriteBatchMesh.h"
#include "platform/Graphics.h"

namespace Jexora {

/// Records a pass of draw calls once into a mesh of its own, then places that mesh into any later
/// frame, at a transform and a depth, as often as wanted. A recording holds one texture: every
/// item is drawn with the texture of the first one.
class SpriteBatchPrefab : public SpriteBatch {
public:
    explicit SpriteBatchPrefab(std::string_view materialName = "TextureMaterial");

    /// Never pooled; survives frame resets. None after Destroy.
    std::shared_ptr<SpriteBatchMesh> PrefabMesh;
    /// Placement of the recording, applied after the host's camera transform.
    Platform::Matrix4 Transform = Platform::IdentityMatrix4;

    /// The material of PrefabMesh; 0 after Destroy.
    Platform::MaterialId Material() const { return PrefabMesh != nullptr ? PrefabMesh->Material : 0; }

    /// Writes the pass into PrefabMesh; appends nothing to the frame. An empty pass keeps the
    /// previous recording.
    void End() override;
    /// Places the recording as one item of the pass open on the host's sprite batch.
    void Draw(float depth);
    /// Releases the mesh and its material; a second call finds nothing.
    virtual void Destroy();
};

}  // namespace Jexora
