#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/math/Vector3.h"
#include "platform/Graphics.h"

namespace Jexora {

class JexImage;

/// The quads of one texture in a frame, gathered into one dynamic mesh and submitted once on the
/// scene layer with the lit, depth-tested material. A registry keeps one batch per texture, so a
/// 3D frame costs one submission per texture used. Every quad stores its corners top-right,
/// bottom-right, top-left, bottom-left and adds the triangles (tl, tr, br) and (bl, tl, br).
class QuadBatch {
public:
    QuadBatch() = default;
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool CreatesShadows = false;
    bool ReceivesShadows = true;

    /// The batch of the image's root texture, made and registered on first use.
    static QuadBatch& GetQuadBatch(const JexImage& image);
    /// A new batch over the texture, not registered.
    static std::shared_ptr<QuadBatch> CreateQuadBatch(Platform::TextureId texture);
    static void BeginAll();
    /// Draw on every registered batch, in the order they were registered.
    static void DrawAll();
    /// Destroys every registered batch's mesh and material and empties the registry; for when the
    /// platform is about to go away.
    static void ReleaseAll();

    /// With a copy of the packaged material "TextureMaterialTextured".
    void Initialize();
    void Initialize(Platform::MaterialId material);

    Platform::TextureId Texture() const { return texture; }
    void SetTexture(Platform::TextureId value);
    Platform::MeshId Mesh() const { return mesh; }
    Platform::MaterialId Material() const { return material; }

    /// Empties the mesh and the lists when they hold anything.
    void Begin();
    void DrawQuad(JexMath::Vector3 bottomLeft, JexMath::Vector3 topLeft, JexMath::Vector3 topRight,
                  JexMath::Vector3 bottomRight, JexMath::Vector3 normal, JexColor color);
    void DrawQuad(JexMath::Vector3 bottomLeft, JexMath::Vector3 topLeft, JexMath::Vector3 topRight,
                  JexMath::Vector3 bottomRight, JexColor color);
    void DrawQuad(const JexImage& image, JexMath::Rectangle srcRectangle, JexMath::Vector3 bottomLeft, JexColor blColor,
                  JexMath::Vector3 topLeft, JexColor tlColor, JexMath::Vector3 topRight, JexColor trColor,
                  JexMath::Vector3 bottomRight, JexColor brColor);
    void DrawQuad(const JexImage& image, JexMath::Vector3 bottomLeft, JexColor blColor, JexMath::Vector3 topLeft,
                  JexColor tlColor, JexMath::Vector3 topRight, JexColor trColor, JexMath::Vector3 bottomRight,
                  JexColor brColor);
    /// Loads the frame's quads into the mesh and submits it on layer 8; nothing without a quad.
    void Draw();

    const std::vector<Platform::Float3>& Vertices() const { return vertices; }
    const std::vector<Platform::Float3>& Normals() const { return normals; }
    const std::vector<Platform::Rgba8>& Colors() const { return colors; }
    /// Empty for a batch without a texture.
    const std::vector<Platform::Float2>& UVs() const { return uvs; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }

    /// -(Cross(bottomLeft - topLeft, topRight - topLeft)), normalised.
    static JexMath::Vector3 ComputeNormal(JexMath::Vector3 bottomLeft, JexMath::Vector3 topLeft,
                                          JexMath::Vector3 topRight);

private:
    void AddCorners(JexMath::Vector3 bottomLeft, JexMath::Vector3 topLeft, JexMath::Vector3 topRight,
                    JexMath::Vector3 bottomRight, JexMath::Vector3 normal, JexColor blColor, JexColor tlColor,
                    JexColor trColor, JexColor brColor);
    void AddUVs(float left, float right, float top, float bottom);

    Platform::TextureId texture = 0;
    Platform::MeshId mesh = 0;
    Platform::MaterialId material = 0;
    std::vector<Platform::Float3> vertices;
    std::vector<Platform::Float3> normals;
    std::vector<Platform::Rgba8> colors;
    std::vector<Platform::Float2> uvs;
    /// Whether the batch keeps texture coordinates: it does once it has a texture.
    bool hasUVs = false;
    std::vector<std::uint32_t> triangles;
};

}  // namespace Jexora
