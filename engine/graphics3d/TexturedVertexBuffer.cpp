/*
 * Keeps UV and normal arrays beside the base class's positions and moves whole vertex records in
 * and out of them. SetSize must leave every array as long as the positions, because one
 * CheckedVertex result indexes them all. Edits stay in these arrays until UpdateMesh finds a dirty
 * flag set and uploads them.
 */
#include "engine/graphics3d/TexturedVertexBuffer.h"

#include "engine/host/EngineExtentions.h"

namespace Jexora {

using JexMath::Vector2;
using JexMath::Vector3;

TexturedVertexBuffer::TexturedVertexBuffer() { SetSize(4, 6); }

void TexturedVertexBuffer::SetSize(int numVertices, int numIndices) {
    CheckSize(numVertices, numIndices);
    ResizeBase(numVertices, numIndices);
    meshUVs.resize(meshVertices.size());
    meshNormals.resize(meshVertices.size());
}

VertexPositionNormalTexture TexturedVertexBuffer::GetVertex(int vertexOffset) const {
    const std::size_t i = CheckedVertex(vertexOffset);
    const Platform::Float3 p = meshVertices[i];
    const Platform::Float3 n = meshNormals[i];
    const Platform::Float2 uv = meshUVs[i];
    return {Vector3(p.X, p.Y, p.Z), Vector3(n.X, n.Y, n.Z), Vector2(uv.X, uv.Y)};
}

void TexturedVertexBuffer::SetVertex(int vertexOffset, const VertexPositionNormalTexture& vertex) {
    const std::size_t i = CheckedVertex(vertexOffset);
    meshVertices[i] = EngineExtentions::ToEngineVector3(vertex.Position);
    meshNormals[i] = EngineExtentions::ToEngineVector3(vertex.Normal);
    meshUVs[i] = {vertex.TextureCoordinate.X, vertex.TextureCoordinate.Y};
}

void TexturedVertexBuffer::SetVertex(int vertexOffset, const VertexPositionNormalTexture& vertex,
                                     const JexMath::Matrix& transform) {
    // Under a transform that doubles sizes, a normal of (0, 1, 0) is stored as (0, 2, 0).
    SetVertex(vertexOffset, {Vector3::Transform(vertex.Position, transform),
                             Vector3::TransformNormal(vertex.Normal, transform), vertex.TextureCoordinate});
}

void TexturedVertexBuffer::UpdateMesh() {
    if (VerticesDirty || IndicesDirty) {
        Platform::MeshData data;
        data.UVs = meshUVs;
        data.Normals = meshNormals;
        Upload(data);
    }
    // Comes last, so the dirty flags are tested above before the base class acts on them.
    JexVertexBuffer::UpdateMesh();
}

}  // namespace Jexora
