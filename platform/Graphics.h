#pragma once
// The graphics seam: textures, meshes, materials, render targets and cameras, in the manner of a
// retained scene renderer. The engine submits meshes during a frame; the back end draws them per
// camera when the frame ends.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using TextureId = std::uint32_t;   ///< 0 is "no texture"; live ids are stable and positive.
using MeshId = std::uint32_t;      ///< 0 is "no mesh".
using MaterialId = std::uint32_t;  ///< 0 is "no material".
using TargetId = std::uint32_t;    ///< 0 is the screen.
using CameraId = std::uint32_t;    ///< 0 is "no camera".

enum class Filter : std::uint8_t { Point, Linear };
enum class Wrap : std::uint8_t { Clamp, Repeat };

/// Eight-bit RGBA, straight alpha.
struct Rgba8 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Float2 {
    float X = 0, Y = 0;
};
struct Float3 {
    float X = 0, Y = 0, Z = 0;
};
struct Float4 {
    float X = 0, Y = 0, Z = 0, W = 0;
};

/// Sixteen floats, column by column (element [c * 4 + r] is row r, column c), acting on column vectors.
using Matrix4 = std::array<float, 16>;
constexpr Matrix4 IdentityMatrix4 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// Vertex streams of a mesh. Every stream but positions may be empty; a non-empty stream has one
/// entry per position. Indices form triangles and must be below the vertex count.
struct MeshData {
    std::span<const Float3> Positions;
    std::span<const Rgba8> Colors;
    std::span<const Float2> UVs;
    std::span<const Float3> Normals;
    std::span<const std::uint32_t> Indices;
};

enum class CameraClear : std::uint8_t { None, Depth, Color };

/// Everything a camera needs to draw one view. Orthographic cameras look along +z from Position;
/// OrthoSize is half the view height in world units. Explicit View/Projection matrices win over
/// the derived ones when present: View maps world space to the camera's own (x right, y up,
/// looking along +z), Projection maps that to clip space with z from -w at Near to w at Far.
/// The viewport also clips: a camera clears and draws only inside it.
struct CameraState {
    bool Enabled = true;
    float Order = 0;              ///< lower draws first
    std::uint32_t LayerMask = 0;  ///< bit n draws submissions on layer n (0 to 31)
    CameraClear Clear = CameraClear::Color;
    Rgba8 ClearColor{0, 0, 0, 255};
    bool Orthographic = true;
    float OrthoSize = 5;
    float FieldOfViewDegrees = 60;
    Float3 Position{0, 0, -1};
    Float4 Rotation{0, 0, 0, 1};  ///< quaternion (x, y, z, w); identity looks along +z with y up
    float Near = 0.3f;
    float Far = 1000;
    /// Normalised viewport (x, y, width, height), origin bottom left; (0, 0, 1, 1) is the whole target.
    Float4 Viewport{0, 0, 1, 1};
    TargetId Target = 0;
    std::optional<Matrix4> View;
    std::optional<Matrix4> Projection;
};

/// The product a * b of column-major matrices: b is applied first.
Matrix4 Multiply(const Matrix4& a, const Matrix4& b);
/// Camera space to clip space from the camera's own settings (its Projection is not consulted),
/// for a view of the given width / height; an aspect that is not a positive number counts as 1.
Matrix4 DerivedProjection(const CameraState& camera, float aspect);

/// The box around a mesh's positions (all zero for an empty mesh).
struct MeshBounds {
    Float3 Min, Max;
};

/// Where a texture's pixels come from: RGBA8 rows, the first row at the bottom.
struct TextureDesc {
    int Width = 0;
    int Height = 0;
    Filter Filtering = Filter::Point;
    Wrap Wrapping = Wrap::Clamp;
};

class IGraphics {
public:
    virtual ~IGraphics() = default;

    // Unknown ids: Destroy calls ignore them, every other call throws std::out_of_range; bad sizes,
    // streams and indices throw std::invalid_argument and change nothing.

    // Textures. Pixels are RGBA8, rows bottom-up, Width * Height * 4 bytes (empty = transparent).
    virtual TextureId CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> rgba) = 0;
    virtual void UpdateTexture(TextureId texture, std::span<const std::uint8_t> rgba) = 0;
    virtual void SetTextureSampling(TextureId texture, Filter filter, Wrap wrap) = 0;
    virtual TextureDesc DescribeTexture(TextureId texture) const = 0;
    /// The texture's pixels as last uploaded or rendered; kept on the CPU, so it survives a lost context.
    virtual std::vector<std::uint8_t> ReadTexture(TextureId texture) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual int MaxTextureSize() const = 0;

    // Meshes.
    virtual MeshId CreateMesh() = 0;
    /// Replaces the mesh's streams. Meshes over 65535 vertices use 32-bit indices.
    virtual void SetMeshData(MeshId mesh, const MeshData& data) = 0;
    virtual void RecalculateNormals(MeshId mesh) = 0;
    virtual void RecalculateBounds(MeshId mesh) = 0;
    virtual void ClearMesh(MeshId mesh) = 0;
    virtual void DestroyMesh(MeshId mesh) = 0;
    virtual std::size_t MeshVertexCount(MeshId mesh) const = 0;
    /// Kept up to date by SetMeshData; RecalculateBounds recomputes it.
    virtual MeshBounds Bounds(MeshId mesh) const = 0;

    // Materials. "TextureMaterial" and "TextureMaterialTransparent" multiply texture by vertex
    // colour with straight alpha and no depth write or culling; "TextureMaterialTextured" is lit
    // and depth-tested. Loading an unknown name gives 0.
    virtual MaterialId LoadMaterial(std::string_view name) = 0;
    virtual MaterialId CopyMaterial(MaterialId material) = 0;
    virtual void SetMaterialTexture(MaterialId material, TextureId texture) = 0;
    virtual TextureId MaterialTexture(MaterialId material) const = 0;
    virtual void SetMaterialRenderQueue(MaterialId material, int queue) = 0;
    virtual int MaterialRenderQueue(MaterialId material) const = 0;
    virtual void SetMaterialInt(MaterialId material, std::string_view name, int value) = 0;
    virtual void SetMaterialFloat(MaterialId material, std::string_view name, float value) = 0;
    virtual void SetMaterialVector(MaterialId material, std::string_view name, Float4 value) = 0;
    virtual void SetMaterialMatrix(MaterialId material, std::string_view name, const Matrix4& value) = 0;
    virtual void DestroyMaterial(MaterialId material) = 0;

    // Render targets: colour plus 16-bit depth; the colour is usable as a texture.
    virtual TargetId CreateRenderTarget(int width, int height) = 0;
    virtual TextureId RenderTargetTexture(TargetId target) const = 0;
    virtual void DestroyRenderTarget(TargetId target) = 0;

    // Cameras, found or created by name in the manner of scene objects.
    virtual CameraId CreateCamera(std::string_view name) = 0;
    virtual CameraId FindCamera(std::string_view name) const = 0;
    virtual CameraState& Camera(CameraId camera) = 0;
    virtual void DestroyCamera(CameraId camera) = 0;
    /// The projection derived from the camera's settings and its target's aspect ratio, ignoring an
    /// explicit Projection (a clipped view is built on top of it).
    virtual Matrix4 DefaultProjection(CameraId camera) const = 0;

    /// Queues a mesh for this frame: drawn by every enabled camera whose mask has the layer, ordered
    /// by the material's render queue, then by call order. The mesh's streams and the material's
    /// settings are captured now. Cameras drawing into render targets draw before those drawing to
    /// the screen, each group by Order.
    virtual void Submit(MeshId mesh, MaterialId material, const Matrix4& transform, int layer, bool castShadows = false,
                        bool receiveShadows = false) = 0;

    /// Draws the queued meshes through the cameras and presents the frame. A frame with nothing
    /// submitted and no colour-clearing camera, or one without a camera on the screen, keeps the
    /// previous picture and does not present.
    /// The loop calls it after IApp::OnFrame unless the app already did in that frame.
    virtual void EndFrame() = 0;
    /// Number of draw calls issued by the last EndFrame.
    virtual int LastFrameDrawCalls() const = 0;
    /// The last presented frame, RGBA8, rows top-down, width x height of the drawable.
    virtual std::vector<std::uint8_t> ReadScreen(int& width, int& height) = 0;

    virtual std::string DeviceVendor() const = 0;
    virtual std::string DeviceVersion() const = 0;
};

}  // namespace Platform
