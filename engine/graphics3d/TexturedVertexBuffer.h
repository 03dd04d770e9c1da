#pragma once
#include "engine/graphics3d/JexVertexBuffer.h"
#include "engine/graphics3d/VertexPositionNormalTexture.h"

namespace Jexora {

/// A vertex buffer of vertices with a position, normal and texture coordinate.
class TexturedVertexBuffer : public JexVertexBuffer<VertexPositionNormalTexture> {
public:
    /// Room for one quad: 4 vertices and 6 indices, all zero.
    TexturedVertexBuffer();

    /// Resizes every array, keeping what fits.
    void SetSize(int numVertices, int numIndices) override;
    VertexPositionNormalTexture GetVertex(int vertexOffset) const override;
    /// Does not mark the buffer dirty.
    void SetVertex(int vertexOffset, const VertexPositionNormalTexture& vertex) override;
    /// The position goes through the transform first, the normal through its rotation part (not
    /// renormalised).
    void SetVertex(int vertexOffset, const VertexPositionNormalTexture& vertex,
                   const JexMath::Matrix& transform) override;
    void UpdateMesh() override;

private:
    std::vector<Platform::Float2> meshUVs;
    std::vector<Platform::Float3> meshNormals;
};

}  // namespace Jexora
