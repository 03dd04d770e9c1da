#pragma once
#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "platform/Graphics.h"

namespace Jexora {

/// One coloured, textured quad kept as a persistent mesh with its own transparent material. The
/// mesh stays loaded between frames; Draw places it into the current frame.
class QuadObject {
public:
    QuadObject() = default;
    QuadObject(const QuadObject&) = delete;
    QuadObject& operator=(const QuadObject&) = delete;

    /// The index list every quad object uses: (bottom-left, top-right, top-left) and
    /// (bottom-right, top-right, bottom-left).
    static constexpr std::array<std::uint32_t, 6> Triangles{2, 1, 0, 3, 1, 2};

    /// Where the quad is placed in the world.
    Platform::Matrix4 Transform = Platform::IdentityMatrix4;
    int Layer = 8;

    /// Makes the mesh and a copy of the packaged material "TextureMaterialTransparent".
    void Initialize();
    void SetTexture(Platform::TextureId texture);
    /// The first call also gives the mesh its index list; later ones recompute the bounds.
    void SetVertices(JexMath::Vector3 topLeft, JexMath::Vector3 topRight, JexMath::Vector3 bottomLeft,
                     JexMath::Vector3 bottomRight);
    void SetUVs(JexMath::Vector2 topLeft, JexMath::Vector2 topRight, JexMath::Vector2 bottomLeft,
                JexMath::Vector2 bottomRight);
    /// Colours as red, green, blue and alpha fractions from 0 to 1; all 0 (transparent) until set.
    void SetColors(JexMath::Vector4 topLeft, JexMath::Vector4 topRight, JexMath::Vector4 bottomLeft,
                   JexMath::Vector4 bottomRight);
    /// Submits the quad for this frame; nothing before its vertices are set.
    void Draw();
    /// Releases the mesh and material.
    void Destroy();

    Platform::MeshId Mesh() const { return mesh; }
    Platform::MaterialId Material() const { return material; }
    bool TrianglesSet() const { return setTriangles; }

private:
    void Load();

    Platform::MeshId mesh = 0;
    Platform::MaterialId material = 0;
    // Corners in the order top-left, top-right, bottom-left, bottom-right.
    std::array<Platform::Float3, 4> vertices{};
    std::array<JexMath::Vector4, 4> colors{};
    std::array<Platform::Float2, 4> uvs{};
    bool setTriangles = false;
};

}  // namespace Jexora
