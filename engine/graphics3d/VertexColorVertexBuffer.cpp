/*
 * Pairs each base-class position with a native colour, converting on the way in and on the way
 * out.
 */
#include "engine/graphics3d/VertexColorVertexBuffer.h"

#include "engine/host/EngineExtentions.h"

namespace Jexora {

using JexMath::Vector3;

VertexColorVertexBuffer::VertexColorVertexBuffer() { SetSize(4, 6); }

void VertexColorVertexBuffer::SetSize(int numVertices, int numIndices) {
    CheckSize(numVertices, numIndices);
    if (numVertices == NumVertices() && numIndices == NumIndices()) return;
    ResizeBase(numVertices, numIndices);
    // Sized from the positions rather than numVertices, so one index fits both arrays. Growing
    // from 4 to 8 keeps colours 0 to 3.
    meshColors.resize(meshVertices.size());
}

VertexPositionColor VertexColorVertexBuffer::GetVertex(int vertexOffset) const {
    const std::size_t i = CheckedVertex(vertexOffset);
    const Platform::Float3 p = meshVertices[i];
    return {Vector3(p.X, p.Y, p.Z), JexColor::FromNativeColor(meshColors[i])};
}

void VertexColorVertexBuffer::SetVertex(int vertexOffset, const VertexPositionColor& vertex) {
    const std::size_t i = CheckedVertex(vertexOffset);
    meshVertices[i] = EngineExtentions::ToEngineVector3(vertex.Position);
    meshColors[i] = vertex.Color.ToNativeColor();
}

void VertexColorVertexBuffer::SetVertex(int vertexOffset, const VertexPositionColor& vertex,
                                        const JexMath::Matrix& transform) {
    SetVertex(vertexOffset, {Vector3::Transform(vertex.Position, transform), vertex.Color});
}

void VertexColorVertexBuffer::UpdateMesh() {
    // A colour written by SetVertex reaches the mesh only once one of these flags is set; either
    // flag sends the whole colour array.
    if (VerticesDirty || IndicesDirty) {
        Platform::MeshData data;
        data.Colors = meshColors;
        Upload(data);
    }
    JexVertexBuffer::UpdateMesh();
}

}  // namespace Jexora
