#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Matrix.h"
#include "platform/Platform.h"

namespace Jexora {

/// Geometry built once and drawn many times: vertex records of type T kept in CPU arrays with a
/// 16-bit index list, mirrored into one platform mesh when the caller marks them dirty. The base
/// holds the positions and indices; a concrete buffer adds the record's other streams.
template <typename T>
class JexVertexBuffer {
public:
    /// Makes the mesh. A concrete buffer then sizes itself for one quad (4 vertices, 6 indices).
    JexVertexBuffer() : mesh(Platform::Current().Graphics().CreateMesh()) {}
    JexVertexBuffer(const JexVertexBuffer&) = delete;
    JexVertexBuffer& operator=(const JexVertexBuffer&) = delete;
    virtual ~JexVertexBuffer() = default;

    /// Set by the caller after changing vertices; the next upload clears it.
    bool VerticesDirty = false;
    /// Set by the caller after changing indices; the next upload clears it.
    bool IndicesDirty = false;
    /// For the caller's bookkeeping; the buffer does not read it.
    int QuadOffset = 0;

    Platform::MeshId Mesh() const { return mesh; }
    int NumVertices() const { return static_cast<int>(meshVertices.size()); }
    int NumIndices() const { return static_cast<int>(indices.size()); }

    /// Does not mark the buffer dirty.
    std::uint16_t GetIndex(int indexOffset) const {
        return static_cast<std::uint16_t>(indices[CheckedIndex(indexOffset)]);
    }
    void SetIndex(int indexOffset, std::uint16_t index) { indices[CheckedIndex(indexOffset)] = index; }

    /// Destroys the mesh.
    void Free() {
        if (mesh != 0) Platform::Current().Graphics().DestroyMesh(mesh);
        mesh = 0;
    }
    /// Uploads when dirty, then has the platform recompute normals and bounds. optimize is not used.
    void Recalculate(bool optimize) {
        UpdateMesh();
        Platform::IGraphics& graphics = Platform::Current().Graphics();
        graphics.RecalculateNormals(LiveMesh());
        graphics.RecalculateBounds(LiveMesh());
    }

    virtual void SetSize(int numVertices, int numIndices) {}
    virtual T GetVertex(int vertexOffset) const { throw NotSupported("JexVertexBuffer::GetVertex is not implemented"); }
    virtual void SetVertex(int vertexOffset, const T& vertex) {
        throw NotSupported("JexVertexBuffer::SetVertex is not implemented");
    }
    virtual void SetVertex(int vertexOffset, const T& vertex, const JexMath::Matrix& transform) {
        throw NotSupported("JexVertexBuffer::SetVertex is not implemented");
    }
    /// Uploads the arrays when a dirty flag is set, then clears both flags.
    virtual void UpdateMesh() {
        VerticesDirty = false;
        IndicesDirty = false;
    }
    /// Uploads with only the first numIndices indices as the triangle list. A count other than the
    /// one last uploaded is always applied, dirty or not.
    virtual void Draw(int numIndices) {
        if (numIndices < 0 || numIndices > NumIndices())
            throw ArgumentError("JexVertexBuffer::Draw: " + std::to_string(numIndices) + " indices of " +
                                std::to_string(NumIndices()));
        if (static_cast<std::size_t>(numIndices) != uploadedIndices) IndicesDirty = true;
        presentedIndices = static_cast<std::size_t>(numIndices);
        try {
            UpdateMesh();
        } catch (...) {
            presentedIndices = indices.size();
            throw;
        }
        presentedIndices = indices.size();
    }

protected:
    std::size_t CheckedVertex(int vertexOffset) const {
        if (vertexOffset < 0 || vertexOffset >= NumVertices())
            throw ArgumentError("vertex " + std::to_string(vertexOffset) + " is outside the buffer of " +
                                std::to_string(NumVertices()));
        return static_cast<std::size_t>(vertexOffset);
    }
    std::size_t CheckedIndex(int indexOffset) const {
        if (indexOffset < 0 || indexOffset >= NumIndices())
            throw ArgumentError("index " + std::to_string(indexOffset) + " is outside the buffer of " +
                                std::to_string(NumIndices()));
        return static_cast<std::size_t>(indexOffset);
    }
    static void CheckSize(int numVertices, int numIndices) {
        if (numVertices < 0 || numIndices < 0)
            throw ArgumentError("vertex buffer size " + std::to_string(numVertices) + ", " +
                                std::to_string(numIndices) + " is negative");
    }
    Platform::MeshId LiveMesh() const {
        if (mesh == 0) throw InvalidOperation("the vertex buffer's mesh has been freed");
        return mesh;
    }
    /// Resizes the base arrays, keeping what fits.
    void ResizeBase(int numVertices, int numIndices) {
        meshVertices.resize(static_cast<std::size_t>(numVertices));
        indices.resize(static_cast<std::size_t>(numIndices));
        presentedIndices = indices.size();
    }
    /// The index list as the next upload shows it.
    std::span<const std::uint32_t> PresentedIndices() const {
        return std::span<const std::uint32_t>(indices).first(presentedIndices);
    }
    /// Clears the mesh and loads the streams (positions and the presented indices filled in here).
    void Upload(Platform::MeshData data) {
        Platform::IGraphics& graphics = Platform::Current().Graphics();
        data.Positions = meshVertices;
        data.Indices = PresentedIndices();
        graphics.ClearMesh(LiveMesh());
        graphics.SetMeshData(mesh, data);
        uploadedIndices = presentedIndices;
    }

    std::vector<Platform::Float3> meshVertices;
    /// 16-bit vertex indices, widened to the platform's index type.
    std::vector<std::uint32_t> indices;
    Platform::MeshId mesh = 0;

private:
    std::size_t presentedIndices = 0;
    /// How many indices the mesh holds now; none are uploaded at first.
    std::size_t uploadedIndices = static_cast<std::size_t>(-1);
};

}  // namespace Jexora
