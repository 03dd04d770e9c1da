#pragma once
#include "engine/graphics3d/JexVertexBuffer.h"
#include "engine/graphics3d/VertexPositionColor.h"

namespace Jexora {

/// A vertex buffer of vertices with a position, colour.
class VertexColorVertexBuffer : public JexVertexBuffer<VertexPositionColor> {
public:
    /// Room for one quad: 4 vertices and 6 indices, all zero.
    VertexColorVertexBuffer();

    /// Resizes every array, keeping what fits.
    void SetSize(int numVertices, int numIndices) override;
    VertexPositionColor GetVertex(int vertexOffset) const override;
    /// Does not mark the buffer dirty.
    void SetVertex(int vertexOffset, const VertexPositionColor& vertex) override;
    /// The position goes through the transform first.
    void SetVertex(int vertexOffset, const VertexPositionColor& vertex, const JexMath::Matrix& transform) override;
    void UpdateMesh() override;

private:
    std::vector<Platform::Rgba8> meshColors;
};

}  // namespace Jexora
