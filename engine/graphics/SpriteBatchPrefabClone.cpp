#include "engine/graphics/SpriteBatchPrefabClone.h"

#include "engine/core/Errors.h"

namespace Jexora {

SpriteBatchPrefabClone::SpriteBatchPrefabClone(const SpriteBatchPrefab& underlying) {
    if (underlying.PrefabMesh == nullptr)
        throw InvalidOperation("SpriteBatchPrefabClone: the underlying prebaked batch has been destroyed");
    const SpriteBatchMesh& shared = *underlying.PrefabMesh;
    // The mesh the base made is never used: it gives way to the shared one.
    PrefabMesh->Destroy();
    PrefabMesh->Mesh = shared.Mesh;
    PrefabMesh->Material = shared.Material;
    PrefabMesh->Layer = shared.Layer;
    PrefabMesh->Texture = shared.Texture;
    PrefabMesh->IsPrefab = true;
    // A clone of a clone follows the batch that records, not the clone between: that one's
    // layer and texture are only brought up to date when it is itself drawn.
    std::shared_ptr<const SpriteBatchMesh> recording = shared.Recording.lock();
    PrefabMesh->Recording = recording != nullptr ? recording : underlying.PrefabMesh;
}

}  // namespace Jexora
