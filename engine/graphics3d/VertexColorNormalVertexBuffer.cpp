/*
 * Splits each position, colour and normal record across three parallel arrays and joins them again
 * on reading. SetSize gives all three the same length, which lets one checked index serve them.
 * UpdateMesh hands over colours and normals when either dirty flag is set.
 */
#include "engine/graphics3d/VertexColorNormalVertexBuffer.h"

#include "engine/host/EngineExtentions.h"

namespace Jexora {

using JexMath::Vector3;

// Inside a constructor this virtual call resolves to this class's own SetSize.
VertexColorNormalVertexBuffer::VertexColorNormalVertexBuffer() { SetSize(4, 6); }

void VertexColorNormalVertexBuffer::SetSize(int numVertices, int numIndices) {
    CheckSize(numVertices, numIndices);
    // With both counts unchanged the colour and normal arrays already match, so nothing is
    // resized.
    if (numVertices == NumVertices() && numIndices == NumIndices()) return;
    ResizeBase(numVertices, numIndices);
    meshColors.resize(meshVertices.size());
    meshNormals.resize(meshVertices.size());
}

VertexPositionColorNormal VertexColorNormalVertexBuffer::GetVertex(int vertexOffset) const {
    const std::size_t i = CheckedVertex(vertexOffset);
    const Platform::Float3 p = meshVertices[i];
    const Platform::Float3 n = meshNormals[i];
    return {Vector3(p.X, p.Y, p.Z), JexColor::FromNativeColor(meshColors[i]), Vector3(n.X, n.Y, n.Z)};
}

void VertexColorNormalVertexBuffer::SetVertex(int vertexOffset, const VertexPositionColorNormal& vertex) {
    const std::size_t i = CheckedVertex(vertexOffset);
    meshVertices[i] = EngineExtentions::ToEngineVector3(vertex.Position);
    meshColors[i] = vertex.Color.ToNativeColor();
    meshNormals[i] = EngineExtentions::ToEngineVector3(vertex.Normal);
}

void VertexColorNormalVertexBuffer::SetVertex(int vertexOffset, const VertexPositionColorNormal& vertex,
                                              const JexMath::Matrix& transform) {
    // The colour passes through untouched; only the position and the normal meet the matrix.
    SetVertex(vertexOffset, {Vector3::Transform(vertex.Position, transform), vertex.Color,
                             Vector3::TransformNormal(vertex.Normal, transform)});
}

void VertexColorNormalVertexBuffer::UpdateMesh() {
    if (VerticesDirty || IndicesDirty) {
        Platform::MeshData data;
        data.Colors = meshColors;
        data.Normals = meshNormals;
        Upload(data);
    }
    JexVertexBuffer::UpdateMesh();
}

}  // namespace Jexora
