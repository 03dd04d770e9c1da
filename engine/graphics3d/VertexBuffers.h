#pragma once
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/graphics3d/JexVertexBuffer.h"
#include "engine/graphics3d/VertexPositionColor.h"
#include "engine/graphics3d/VertexPositionColorNormal.h"
#include "engine/graphics3d/VertexPositionNormalTexture.h"
#include "engine/host/EngineExtentions.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// A vertex buffer of one vertex record: beside the positions it keeps an array for each of the
/// record's colour, normal and texture coordinate, and uploads exactly those. One template serves
/// every record, so the buffers cannot drift apart in how they size, read, write or upload.
template <typename T>
class RecordVertexBuffer : public JexVertexBuffer<T> {
    static constexpr bool HasColor = requires(T vertex) { vertex.Color; };
    static constexpr bool HasNormal = requires(T vertex) { vertex.Normal; };
    static constexpr bool HasTexture = requires(T vertex) { vertex.TextureCoordinate; };
    using Base = JexVertexBuffer<T>;

public:
    /// Room for one quad: 4 vertices and 6 indices, all zero.
    RecordVertexBuffer() { SetSize(4, 6); }

    /// Resizes every array, keeping what fits.
    void SetSize(int numVertices, int numIndices) override {
        Base::CheckSize(numVertices, numIndices);
        if (numVertices == this->NumVertices() && numIndices == this->NumIndices()) return;
        this->ResizeBase(numVertices, numIndices);
        const std::size_t count = this->meshVertices.size();
        if constexpr (HasColor) meshColors.resize(count);
        if constexpr (HasNormal) meshNormals.resize(count);
        if constexpr (HasTexture) meshUVs.resize(count);
    }

    T GetVertex(int vertexOffset) const override {
        const std::size_t i = this->CheckedVertex(vertexOffset);
        T vertex{};
        vertex.Position = ToVector3(this->meshVertices[i]);
        if constexpr (HasColor) vertex.Color = JexColor::FromNativeColor(meshColors[i]);
        if constexpr (HasNormal) vertex.Normal = ToVector3(meshNormals[i]);
        if constexpr (HasTexture) vertex.TextureCoordinate = JexMath::Vector2(meshUVs[i].X, meshUVs[i].Y);
        return vertex;
    }

    /// Does not mark the buffer dirty.
    void SetVertex(int vertexOffset, const T& vertex) override {
        const std::size_t i = this->CheckedVertex(vertexOffset);
        this->meshVertices[i] = EngineExtentions::ToEngineVector3(vertex.Position);
        if constexpr (HasColor) meshColors[i] = vertex.Color.ToNativeColor();
        if constexpr (HasNormal) meshNormals[i] = EngineExtentions::ToEngineVector3(vertex.Normal);
        if constexpr (HasTexture) meshUVs[i] = {vertex.TextureCoordinate.X, vertex.TextureCoordinate.Y};
    }

    /// The position goes through the transform first, a normal through its rotation part (not
    /// renormalised).
    void SetVertex(int vertexOffset, const T& vertex, const JexMath::Matrix& transform) override {
        T moved = vertex;
        moved.Position = JexMath::Vector3::Transform(vertex.Position, transform);
        if constexpr (HasNormal) moved.Normal = JexMath::Vector3::TransformNormal(vertex.Normal, transform);
        SetVertex(vertexOffset, moved);
    }

    void UpdateMesh() override {
        if (this->VerticesDirty || this->IndicesDirty) {
            Platform::MeshData data;
            if constexpr (HasColor) data.Colors = meshColors;
            if constexpr (HasNormal) data.Normals = meshNormals;
            if constexpr (HasTexture) data.UVs = meshUVs;
            this->Upload(data);
        }
        Base::UpdateMesh();
    }

private:
    static JexMath::Vector3 ToVector3(Platform::Float3 p) { return JexMath::Vector3(p.X, p.Y, p.Z); }

    std::vector<Platform::Rgba8> meshColors;
    std::vector<Platform::Float3> meshNormals;
    std::vector<Platform::Float2> meshUVs;
};

/// Position and colour.
using VertexColorVertexBuffer = RecordVertexBuffer<VertexPositionColor>;
/// Position, colour and normal.
using VertexColorNormalVertexBuffer = RecordVertexBuffer<VertexPositionColorNormal>;
/// Position, normal and texture coordinate.
using TexturedVertexBuffer = RecordVertexBuffer<VertexPositionNormalTexture>;

}  // namespace Jexora
