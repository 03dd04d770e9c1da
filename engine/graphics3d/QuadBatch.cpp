/*
 * Collects a frame's quads into parallel lists, one registered batch per texture, and sends each
 * batch to the platform as a single mesh. A frame runs BeginAll, then GetQuadBatch and DrawQuad
 * for its quads, then DrawAll; without the first step the quads of the frame before are drawn
 * again. Normals, colours and, once a batch has a texture, coordinates hold one entry per vertex,
 * and each way of adding a quad has to keep it so.
 */
#include "engine/graphics3d/QuadBatch.h"

#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/EngineExtentions.h"
#include "platform/Platform.h"

namespace Jexora {

using JexMath::Vector3;

namespace {

/// The batches by texture, in the order they were made.
struct Registry {
    std::vector<std::shared_ptr<QuadBatch>> batches;
    // Maps a texture to its position in batches; positions stay valid because the list only grows
    // until ReleaseAll clears both.
    std::unordered_map<Platform::TextureId, std::size_t> byTexture;
};

Registry& Batches() {
    static Registry registry;
    return registry;
}

constexpr int SceneLayer = 8;

}  // namespace

QuadBatch& QuadBatch::GetQuadBatch(const JexImage& image) {
    Registry& registry = Batches();
    const Platform::TextureId texture = image.Texture();
    if (auto found = registry.byTexture.find(texture); found != registry.byTexture.end())
        return *registry.batches[found->second];
    // Made before the registry changes, so a missing material throws without leaving an entry that
    // points at no batch.
    std::shared_ptr<QuadBatch> batch = CreateQuadBatch(texture);
    registry.byTexture.emplace(texture, registry.batches.size());
    registry.batches.push_back(batch);
    return *batch;
}

std::shared_ptr<QuadBatch> QuadBatch::CreateQuadBatch(Platform::TextureId texture) {
    auto batch = std::make_shared<QuadBatch>();
    // SetTexture writes into the material, so Initialize has to make it first.
    batch->Initialize();
    batch->SetTexture(texture);
    return batch;
}

void QuadBatch::BeginAll() {
    const std::vector<std::shared_ptr<QuadBatch>> batches = Batches().batches;
    for (const std::shared_ptr<QuadBatch>& batch : batches) batch->Begin();
}

void QuadBatch::DrawAll() {
    const std::vector<std::shared_ptr<QuadBatch>> batches = Batches().batches;
    for (const std::shared_ptr<QuadBatch>& batch : batches) batch->Draw();
}

void QuadBatch::ReleaseAll() {
    Registry& registry = Batches();
    // Takes the list out first, so the registry is already empty while the batches are torn down.
    // Only a shared_ptr held elsewhere keeps a batch alive after this, so a reference from
    // GetQuadBatch must not be kept past the call.
    std::vector<std::shared_ptr<QuadBatch>> batches = std::move(registry.batches);
    registry.batches.clear();
    registry.byTexture.clear();
    if (batches.empty()) return;
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    for (const std::shared_ptr<QuadBatch>& batch : batches) {
        graphics.DestroyMesh(batch->mesh);
        graphics.DestroyMaterial(batch->material);
        batch->mesh = 0;
        batch->material = 0;
    }
}

void QuadBatch::Initialize() {
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    const Platform::MaterialId packaged = graphics.LoadMaterial("TextureMaterialTextured");
    if (packaged == 0) throw LookupError("no material named \"TextureMaterialTextured\"");
    // A copy, because SetTexture changes the material and each batch needs its own texture in it.
    Initialize(graphics.CopyMaterial(packaged));
}

void QuadBatch::Initialize(Platform::MaterialId newMaterial) {
    mesh = Platform::Current().Graphics().CreateMesh();
    material = newMaterial;
    vertices.clear();
    normals.clear();
    colors.clear();
    triangles.clear();
    uvs.clear();
    hasUVs = texture != 0;
}

void QuadBatch::SetTexture(Platform::TextureId value) {
    texture = value;
    Platform::Current().Graphics().SetMaterialTexture(material, value);
    // Skipped once coordinates are kept, so changing the texture later leaves those already
    // gathered alone, and setting texture 0 does not drop them.
    if (texture != 0 && !hasUVs) {
        hasUVs = true;
        // Quads already in the frame had no coordinates; they get zeros so the lists stay parallel.
        uvs.assign(vertices.size(), Platform::Float2{});
    }
}

void QuadBatch::Begin() {
    // The lists grow together, so empty vertices means the rest are empty too, and ClearMesh is
    // saved.
    if (vertices.empty()) return;
    Platform::Current().Graphics().ClearMesh(mesh);
    vertices.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    triangles.clear();
}

Vector3 QuadBatch::ComputeNormal(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight) {
    // For corners (0, 0, 0), (0, 1, 0) and (1, 1, 0) the cross product is (0, 0, 1) and the result
    // (0, 0, -1). The bottom-right corner plays no part, so a bent quad gets the normal of its
    // other three corners.
    return Vector3::Normalize(-Vector3::Cross(bottomLeft - topLeft, topRight - topLeft));
}

void QuadBatch::AddCorners(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight, Vector3 normal,
                           JexColor blColor, JexColor tlColor, JexColor trColor, JexColor brColor) {
    // Taken before the corners go in: the second quad has s = 4 and its triangles are 6, 4, 5 and
    // 7, 6, 5, both wound the same way.
    const auto s = static_cast<std::uint32_t>(vertices.size());
    for (const Vector3& corner : {topRight, bottomRight, topLeft, bottomLeft})
        vertices.push_back(EngineExtentions::ToEngineVector3(corner));
    const Platform::Float3 n = EngineExtentions::ToEngineVector3(normal);
    normals.insert(normals.end(), {n, n, n, n});
    colors.insert(colors.end(),
                  {trColor.ToNativeColor(), brColor.ToNativeColor(), tlColor.ToNativeColor(), blColor.ToNativeColor()});
    triangles.insert(triangles.end(), {s + 2, s, s + 1, s + 3, s + 2, s + 1});
}

void QuadBatch::AddUVs(float left, float right, float top, float bottom) {
    uvs.insert(uvs.end(), {Platform::Float2{right, top}, Platform::Float2{right, bottom}, Platform::Float2{left, top},
                           Platform::Float2{left, bottom}});
}

void QuadBatch::DrawQuad(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight, Vector3 normal,
                         JexColor color) {
    AddCorners(bottomLeft, topLeft, topRight, bottomRight, normal, color, color, color, color);
    // A quad without an image on a textured batch still needs coordinates, or the lists part ways.
    if (hasUVs) AddUVs(0, 0, 0, 0);
}

void QuadBatch::DrawQuad(Vector3 bottomLeft, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight, JexColor color) {
    DrawQuad(bottomLeft, topLeft, topRight, bottomRight, ComputeNormal(bottomLeft, topLeft, topRight), color);
}

void QuadBatch::DrawQuad(const JexImage& image, JexMath::Rectangle srcRectangle, Vector3 bottomLeft, JexColor blColor,
                         Vector3 topLeft, JexColor tlColor, Vector3 topRight, JexColor trColor, Vector3 bottomRight,
                         JexColor brColor) {
    AddCorners(bottomLeft, topLeft, topRight, bottomRight, ComputeNormal(bottomLeft, topLeft, topRight), blColor,
               tlColor, trColor, brColor);
    // AddCorners has run by now, so an untextured batch still gets the quad's geometry and
    // colours.
    if (!hasUVs) return;
    const std::int64_t aw = image.ActualWidth();
    const std::int64_t ah = image.ActualHeight();
    const std::int64_t xo = image.XOffset;
    const std::int64_t yo = image.YOffset;
    // Image rows count down from the top while v counts up from the bottom. With a 256 x 128
    // texture, offsets 32 and 16 and a rectangle from (0, 0) to (64, 32), u runs from 32/256 =
    // 0.125 to 96/256 = 0.375, and v from 112/128 = 0.875 at the top to 80/128 = 0.625.
    const auto u = [&](std::int64_t x) { return static_cast<float>(xo + x) / static_cast<float>(aw); };
    const auto v = [&](std::int64_t y) { return static_cast<float>(ah - yo - y) / static_cast<float>(ah); };
    AddUVs(u(srcRectangle.Left()), u(srcRectangle.Right()), v(srcRectangle.Top()), v(srcRectangle.Bottom()));
}

void QuadBatch::DrawQuad(const JexImage& image, Vector3 bottomLeft, JexColor blColor, Vector3 topLeft, JexColor tlColor,
                         Vector3 topRight, JexColor trColor, Vector3 bottomRight, JexColor brColor) {
    DrawQuad(image, JexMath::Rectangle(0, 0, image.Width, image.Height), bottomLeft, blColor, topLeft, tlColor,
             topRight, trColor, bottomRight, brColor);
}

// Leaves the lists filled, so a second call submits the same quads again until Begin.
void QuadBatch::Draw() {
    if (vertices.empty()) return;
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    Platform::MeshData data;
    data.Positions = vertices;
    data.Normals = normals;
    data.Colors = colors;
    if (hasUVs) data.UVs = uvs;
    data.Indices = triangles;
    graphics.SetMeshData(mesh, data);
    graphics.Submit(mesh, material, Platform::IdentityMatrix4, SceneLayer, CreatesShadows, ReceivesShadows);
}

}  // namespace Jexora
