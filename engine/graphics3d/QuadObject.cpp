/*
 * Keeps a quad's corners, coordinates and colours on the CPU and reloads the whole mesh when one
 * of them is set. Initialize comes first; coordinates and colours may be set before the corners,
 * but nothing is loaded or drawn until SetVertices has run. After Destroy, Initialize can start
 * the object again.
 */
#include "engine/graphics3d/QuadObject.h"

#include "engine/core/Errors.h"
#include "engine/graphics/JexColor.h"
#include "platform/Platform.h"

namespace Jexora {

void QuadObject::Initialize() {
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    const Platform::MaterialId packaged = graphics.LoadMaterial("TextureMaterialTransparent");
    // Checked before anything is created, so a missing material leaves the object without a new
    // mesh.
    if (packaged == 0) throw LookupError("no material named \"TextureMaterialTransparent\"");
    mesh = graphics.CreateMesh();
    material = graphics.CopyMaterial(packaged);
    vertices = {};
    uvs = {};
    colors = {};
}

void QuadObject::SetTexture(Platform::TextureId texture) {
    if (material == 0) throw InvalidOperation("QuadObject::SetTexture before Initialize");
    Platform::Current().Graphics().SetMaterialTexture(material, texture);
}

void QuadObject::Load() {
    if (mesh == 0) throw InvalidOperation("QuadObject used before Initialize");
    if (!setTriangles) return;  // a mesh without its index list shows nothing yet
    std::array<Platform::Rgba8, 4> bytes{};
    for (std::size_t i = 0; i < 4; ++i) {
        const JexMath::Vector4& c = colors[i];
        bytes[i] = JexColor(c.X, c.Y, c.Z, c.W).ToNativeColor();
    }
    Platform::MeshData data;
    data.Positions = vertices;
    data.UVs = uvs;
    data.Colors = bytes;
    data.Indices = Triangles;
    Platform::Current().Graphics().SetMeshData(mesh, data);
}

void QuadObject::SetVertices(JexMath::Vector3 topLeft, JexMath::Vector3 topRight, JexMath::Vector3 bottomLeft,
                             JexMath::Vector3 bottomRight) {
    vertices = {Platform::Float3{topLeft.X, topLeft.Y, topLeft.Z}, Platform::Float3{topRight.X, topRight.Y, topRight.Z},
                Platform::Float3{bottomLeft.X, bottomLeft.Y, bottomLeft.Z},
                Platform::Float3{bottomRight.X, bottomRight.Y, bottomRight.Z}};
    if (!setTriangles) {
        // Load returns early while this is false, so it has to be set first for the corners, and
        // any coordinates or colours stored earlier, to reach the mesh.
        setTriangles = true;
        Load();
    } else {
        Load();
        // Load does not ask for new bounds itself, and moved corners can fall outside the old
        // ones.
        Platform::Current().Graphics().RecalculateBounds(mesh);
    }
}

void QuadObject::SetUVs(JexMath::Vector2 topLeft, JexMath::Vector2 topRight, JexMath::Vector2 bottomLeft,
                        JexMath::Vector2 bottomRight) {
    uvs = {Platform::Float2{topLeft.X, topLeft.Y}, Platform::Float2{topRight.X, topRight.Y},
           Platform::Float2{bottomLeft.X, bottomLeft.Y}, Platform::Float2{bottomRight.X, bottomRight.Y}};
    Load();
}

void QuadObject::SetColors(JexMath::Vector4 topLeft, JexMath::Vector4 topRight, JexMath::Vector4 bottomLeft,
                           JexMath::Vector4 bottomRight) {
    colors = {topLeft, topRight, bottomLeft, bottomRight};
    Load();
}

void QuadObject::Draw() {
    if (mesh == 0 || !setTriangles) return;
    Platform::Current().Graphics().Submit(mesh, material, Transform, Layer);
}

void QuadObject::Destroy() {
    // The ids are zeroed below, so a second call does nothing.
    if (mesh == 0 && material == 0) return;
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    graphics.DestroyMesh(mesh);
    graphics.DestroyMaterial(material);
    mesh = 0;
    material = 0;
    // Makes a quad that is initialised again wait for SetVertices, as a new one does.
    setTriangles = false;
}

}  // namespace Jexora
