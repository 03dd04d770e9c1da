#pragma once
#include <array>
#include <memory>

#include "engine/math/SpriteEffects.h"
#include "platform/Graphics.h"

namespace Jexora {

class SpriteBatchMesh;

/// One queued draw of a sprite pass: a textured, tinted quad, or the placement of a prebaked mesh.
struct SpriteBatchItem {
    /// The prebaked mesh this item places instead of a quad; null for a quad.
    std::shared_ptr<SpriteBatchMesh> PrefabData;
    /// The root texture of the image drawn; 0 for a prebaked item.
    Platform::TextureId TextureID = 0;
    /// The z value after conversion, not the 0..1 depth.
    float Depth = 0;
    /// Corners right-bottom, right-top, left-bottom, left-top.
    std::array<Platform::Float2, 4> UVs{};
    std::array<Platform::Float3, 4> Vertices{};
    Platform::Rgba8 Color;
    JexMath::SpriteEffects SpriteEffects = JexMath::SpriteEffects::None;

    /// Called whenever the item is reused for a new draw.
    void Initialize() { PrefabData.reset(); }
    bool IsPrefab() const { return PrefabData != nullptr; }
    /// Negative, zero or positive by Depth, then by TextureID.
    int CompareDepthTexture(const SpriteBatchItem& other) const;
};

}  // namespace Jexora
