#pragma once
#include "engine/graphics/SpriteBatchPrefab.h"

namespace Jexora {

/// A second placement handle on another prebaked batch's recording: it shares that batch's mesh
/// and material (and so whatever that batch records later, on the layer it records for) and has a
/// Transform of its own.
class SpriteBatchPrefabClone : public SpriteBatchPrefab {
public:
    /// Throws InvalidOperation when the underlying batch has been destroyed.
    explicit SpriteBatchPrefabClone(const SpriteBatchPrefab& underlying);

    /// The mesh and material stay with the underlying batch.
    void Destroy() override {}
};

}  // namespace Jexora
