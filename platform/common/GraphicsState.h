#pragma once
// The part of a graphics back end that lives on the CPU: ids, textures with their pixel copies,
// meshes, materials, render targets, cameras and the frame's queue. A back end derives from it
// and draws each camera's sorted list.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Graphics.h"

namespace Platform {

class GraphicsState : public IGraphics {
public:
    struct Texture {
        TextureDesc Desc;
        std::vector<std::uint8_t> Pixels;
        TargetId Target = 0;
        bool PixelsStale = false;  ///< a camera drew into it since the copy was taken
    };
    struct MeshSnapshot {
        std::vector<Float3> Positions;
        std::vector<Rgba8> Colors;
        std::vector<Float2> UVs;
        std::vector<Float3> Normals;
        std::vector<std::uint32_t> Indices;
        MeshBounds Box;
        std::uint64_t Version = 0;  ///< differs after every change, for caches of uploaded streams
    };
    enum class Shader : std::uint8_t { Texture, Transparent, Textured };
    struct Material {
        std::string Name;
        Shader Kind = Shader::Texture;
        TextureId MainTexture = 0;
        int Queue = 3000;
        std::vector<std::pair<std::string, int>> Ints;
        std::vector<std::pair<std::string, float>> Floats;
        std::vector<std::pair<std::string, Float4>> Vectors;
        std::vector<std::pair<std::string, Matrix4>> Matrices;

        /// The "_Color" tint, white when unset.
        Float4 Tint() const;
    };
    struct Target {
        int Width = 0, Height = 0;
        TextureId ColorTexture = 0;
    };
    struct CameraRecord {
        CameraId Id = 0;
        std::string Name;
        CameraState State;
    };
    /// One submission as captured by Submit.
    struct Draw {
        MeshId Mesh = 0;
        MaterialId MaterialRef = 0;
        std::shared_ptr<const MeshSnapshot> Data;
        std::shared_ptr<const Material> Settings;
        Matrix4 Transform = IdentityMatrix4;
        int Layer = 0;
        bool CastShadows = false, ReceiveShadows = false;
        std::size_t Sequence = 0;
    };

    TextureId CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> rgba) override;
    void UpdateTexture(TextureId texture, std::span<const std::uint8_t> rgba) override;
    void SetTextureSampling(TextureId texture, Filter filter, Wrap wrap) override;
    TextureDesc DescribeTexture(TextureId texture) const override;
    std::vector<std::uint8_t> ReadTexture(TextureId texture) override;
    void DestroyTexture(TextureId texture) override;

    MeshId CreateMesh() override;
    void SetMeshData(MeshId mesh, const MeshData& data) override;
    void RecalculateNormals(MeshId mesh) override;
    void RecalculateBounds(MeshId mesh) override;
    void ClearMesh(MeshId mesh) override;
    void DestroyMesh(MeshId mesh) override;
    std::size_t MeshVertexCount(MeshId mesh) const override;
    MeshBounds Bounds(MeshId mesh) const override;

    MaterialId LoadMaterial(std::string_view name) override;
    MaterialId CopyMaterial(MaterialId material) override;
    void SetMaterialTexture(MaterialId material, TextureId texture) override;
    TextureId MaterialTexture(MaterialId material) const override;
    void SetMaterialRenderQueue(MaterialId material, int queue) override;
    int MaterialRenderQueue(MaterialId material) const override;
    void SetMaterialInt(MaterialId material, std::string_view name, int value) override;
    void SetMaterialFloat(MaterialId material, std::string_view name, float value) override;
    void SetMaterialVector(MaterialId material, std::string_view name, Float4 value) override;
    void SetMaterialMatrix(MaterialId material, std::string_view name, const Matrix4& value) override;
    void DestroyMaterial(MaterialId material) override;

    TargetId CreateRenderTarget(int width, int height) override;
    TextureId RenderTargetTexture(TargetId target) const override;
    void DestroyRenderTarget(TargetId target) override;

    CameraId CreateCamera(std::string_view name) override;
    CameraId FindCamera(std::string_view name) const override;
    CameraState& Camera(CameraId camera) override;
    void DestroyCamera(CameraId camera) override;
    Matrix4 DefaultProjection(CameraId camera) const override;

    void Submit(MeshId mesh, MaterialId material, const Matrix4& transform, int layer, bool castShadows = false,
                bool receiveShadows = false) override;
    void EndFrame() override;
    int LastFrameDrawCalls() const override { return lastDrawCalls; }

    /// Begins a loop frame: the loop ends the frame itself only when the app did not.
    void BeginLoopFrame() { endedThisFrame = false; }
    bool EndedThisFrame() const { return endedThisFrame; }

    const Texture* FindTexture(TextureId texture) const;
    const Target* FindTarget(TargetId target) const;
    std::shared_ptr<const MeshSnapshot> MeshContents(MeshId mesh) const;
    const std::vector<Draw>& Queued() const { return queue; }

protected:
    /// The size of the screen's drawable in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // Back-end hooks, called after the CPU state changed.
    virtual void TextureChanged(TextureId id, const Texture& texture) {}
    virtual void TextureDestroyed(TextureId id) {}
    virtual void TargetCreated(TargetId id, const Target& target) {}
    virtual void TargetDestroyed(TargetId id) {}
    virtual void MeshDestroyed(MeshId id) {}
    /// Clears and draws one camera's view; returns the number of draw calls issued.
    virtual int DrawCamera(const CameraRecord& camera, int targetWidth, int targetHeight,
                           const std::vector<const Draw*>& draws) = 0;
    /// Shows the drawn frame.
    virtual void Present() = 0;
    /// Brings a render target texture's CPU copy up to date.
    virtual void ReadBackTarget(TextureId id, Texture& texture) {}
    /// Largest texture side the device takes.
    int MaxTextureSide = 8192;

    Texture& TextureAt(TextureId texture);

private:
    std::shared_ptr<const MeshSnapshot>& MeshAt(MeshId mesh);
    /// The mesh's snapshot, ready to change: a new one when a submission still holds the current
    /// one, with the current contents when asked to keep them.
    MeshSnapshot& Writable(std::shared_ptr<const MeshSnapshot>& slot, bool keepContents);
    /// A snapshot that nothing holds any more, whose storage can be reused, else a new one.
    std::shared_ptr<MeshSnapshot> SpareSnapshot();
    Material& MutableMaterial(MaterialId material);
    const std::shared_ptr<Material>& MaterialAt(MaterialId material) const;
    std::size_t CameraIndex(CameraId camera) const;

    std::uint32_t nextTexture = 1, nextMesh = 1, nextMaterial = 1, nextTarget = 1, nextCamera = 1;
    std::unordered_map<TextureId, Texture> textures;
    std::unordered_map<MeshId, std::shared_ptr<const MeshSnapshot>> meshes;
    std::unordered_map<MaterialId, std::shared_ptr<Material>> materials;
    std::vector<std::pair<std::string, MaterialId>> packagedMaterials;
    std::unordered_map<TargetId, Target> targets;
    std::vector<std::unique_ptr<CameraRecord>> cameras;  // creation order
    std::vector<Draw> queue;
    /// Snapshots replaced while submissions held them; each is reused once it is let go.
    std::vector<std::shared_ptr<MeshSnapshot>> spareSnapshots;
    static constexpr std::size_t MaxSpareSnapshots = 1024;
    std::vector<const Draw*> cameraDraws;
    std::vector<const CameraRecord*> cameraOrder;
    std::uint64_t nextVersion = 1;
    int lastDrawCalls = 0;
    bool endedThisFrame = false;
};

}  // namespace Platform
