/*
 * Bakes a pass of queued quads into one lasting mesh and queues that mesh as a single item of the
 * host's batch. End refills the same platform mesh in place, so a new recording keeps its handles.
 * Draw needs a running game whose 2D context is a SpriteBatch.
 */
#include "engine/graphics/SpriteBatchPrefab.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/host/EngineExtentions.h"
#include "engine/host/EngineHost.h"
#include "platform/Platform.h"

namespace Jexora {

SpriteBatchPrefab::SpriteBatchPrefab(std::string_view materialName)
    : PrefabMesh(std::make_shared<SpriteBatchMesh>(materialName)) {
    PrefabMesh->IsPrefab = true;
}

void SpriteBatchPrefab::End() {
    if (itemCount == 0) return;
    if (PrefabMesh == nullptr) {
        // Empties the pass before throwing, so its items do not leak into the next one.
        Abandon();
        throw InvalidOperation("SpriteBatchPrefab::End: the prebaked batch has been destroyed");
    }
    SortItems();
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    SpriteBatchMesh& mesh = *PrefabMesh;
    graphics.ClearMesh(mesh.Mesh);
    // First in drawing order, not first queued: if order starts 2, 0, 1, the texture of items[2]
    // covers the whole recording.
    mesh.Texture = items[order[0]].TextureID;
    graphics.SetMaterialTexture(mesh.Material, mesh.Texture);
    mesh.Layer = layer;
    DrawMesh(mesh, 0, ItemCount());
    // Lets go of any prefab meshes the items hold now, not when a slot is next reused.
    for (std::size_t i = 0; i < itemCount; ++i) items[i].Initialize();
    itemCount = 0;
}

void SpriteBatchPrefab::Draw(float depth) {
    if (PrefabMesh == nullptr) throw InvalidOperation("SpriteBatchPrefab::Draw: the prebaked batch has been destroyed");
    EngineHost* host = JexGame::Instance != nullptr ? JexGame::Instance->GameHost() : nullptr;
    if (host == nullptr) throw InvalidOperation("SpriteBatchPrefab::Draw needs the running game's host");
    auto* batch = dynamic_cast<SpriteBatch*>(host->GraphicsContext2D.get());
    if (batch == nullptr)
        throw InvalidOperation("SpriteBatchPrefab::Draw: the host's 2D graphics context is not a SpriteBatch");
    PrefabMesh->Transform =
        EngineExtentions::Multiply(Transform, EngineExtentions::ToEngineMatrix(host->CameraTransform));
    batch->AddPrefab(PrefabMesh, depth);
}

void SpriteBatchPrefab::Destroy() {
    if (PrefabMesh == nullptr) return;
    // Zeroes the ids inside the shared object first, so other holders of the pointer see 0.
    PrefabMesh->Destroy();
    PrefabMesh.reset();
}

}  // namespace Jexora
