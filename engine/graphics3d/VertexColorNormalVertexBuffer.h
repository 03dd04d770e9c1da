#pragma once
#include "engine/graphics3d/JexVertexBuffer.h"
#include "engine/graphics3d/VertexPositionColorNormal.h"

namespace Jexora {

/// A vertex buffer of vertices with a position, colour and normal.
class VertexColorNormalVertexBuffer : public JexVertexBuffer<VertexPositionColorNormal> {
public:
    /// Room for one quad: 4 vertices and 6 indices, all zero.
    VertexColorNormalVertexBuffer();

    /// Resizes every array, keeping what fits.
    void SetSize(int numVertices, int numIndices) override;
    VertexPositionColorNormal GetVertex(int vertexOffset) const override;
    /// Does not mark the buffer dirty.
    void SetVertex(int vertexOffset, const VertexPositionColorNormal& vertex) override;
    /// The position goes through the transform first, the normal through its rotation part (not
    /// renormalised).
    void SetVertex(int vertexOffset, const VertexPositionColorNormal& vertex,
                   const JexMath::Matrix& transform) override;
    void UpdateMesh() override;

private:
    std::vector<Platform::Rgba8> meshColors;
    std::vector<Platform::Float3> meshNormals;
};

}  // namespace Jexora
