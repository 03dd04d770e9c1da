/*
 * Keeps textures, meshes, materials, render targets and cameras under numeric ids, and turns a
 * frame's submissions into ordered draws. Submit queues a draw that shares the mesh contents and
 * material settings of that moment; a later edit replaces shared data with a separate instance
 * rather than altering it. EndFrame orders the cameras, passes each its draws through DrawCamera,
 * empties the queue and presents if a screen camera took part. Functions such as TextureChanged
 * and TargetDestroyed are told of changes along the way. Using an unknown id mostly throws
 * std::out_of_range, but destroying one does nothing.
 */
#include "platform/common/GraphicsState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/common/CameraMath.h"

namespace Platform {
namespace {

std::string Named(const char* kind, std::uint32_t id) { return std::string(kind) + " " + std::to_string(id); }

[[noreturn]] void Unknown(const char* kind, std::uint32_t id) { throw std::out_of_range("unknown " + Named(kind, id)); }

// Accepts either no pixels or exactly four bytes per pixel: a 2 x 3 texture takes 0 or 24 bytes.
// The sides are widened before multiplying so that the product is not computed in int.
void CheckPixels(const TextureDesc& desc, std::span<const std::uint8_t> rgba, const char* what) {
    std::size_t expected = static_cast<std::size_t>(desc.Width) * static_cast<std::size_t>(desc.Height) * 4;
    if (!rgba.empty() && rgba.size() != expected) {
        throw std::invalid_argument(std::string(what) + ": " + std::to_string(rgba.size()) + " bytes for a " +
                                    std::to_string(desc.Width) + " x " + std::to_string(desc.Height) + " texture");
    }
}

MeshBounds BoundsOf(const std::vector<Float3>& positions) {
    if (positions.empty()) return {};
    // Both corners start at a real position, not at zero, so the box of a mesh far from the origin
    // is not stretched to include the origin.
    MeshBounds b{positions[0], positions[0]};
    for (const Float3& p : positions) {
        b.Min = {std::min(b.Min.X, p.X), std::min(b.Min.Y, p.Y), std::min(b.Min.Z, p.Z)};
        b.Max = {std::max(b.Max.X, p.X), std::max(b.Max.Y, p.Y), std::max(b.Max.Z, p.Z)};
    }
    return b;
}

// Overwrites in place when the name is known, so a name occurs at most once in a list and Tint's
// first match is the current value.
template <typename T>
void SetNamed(std::vector<std::pair<std::string, T>>& list, std::string_view name, const T& value) {
    for (auto& [key, stored] : list) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    list.emplace_back(std::string(name), value);
}

}  // namespace

Float4 GraphicsState::Material::Tint() const {
    for (const auto& [key, value] : Vectors) {
        if (key == "_Color") return value;
    }
    // Opaque white stands in until a "_Color" vector is set.
    return {1, 1, 1, 1};
}

// Textures.

TextureId GraphicsState::CreateTexture(const TextureDesc& desc, std::span<const std::uint8_t> rgba) {
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > MaxTextureSide || desc.Height > MaxTextureSide) {
        throw std::invalid_argument("texture size " + std::to_string(desc.Width) + " x " + std::to_string(desc.Height) +
                                    " is outside 1.." + std::to_string(MaxTextureSide));
    }
    // Both checks come before an id is taken, so a refused texture leaves no entry behind.
    CheckPixels(desc, rgba, "CreateTexture");
    TextureId id = nextTexture++;
    Texture& t = textures[id];
    t.Desc = desc;
    if (rgba.empty()) {
        t.Pixels.assign(static_cast<std::size_t>(desc.Width) * static_cast<std::size_t>(desc.Height) * 4, 0);
    } else {
        t.Pixels.assign(rgba.begin(), rgba.end());
    }
    TextureChanged(id, t);
    return id;
}

GraphicsState::Texture& GraphicsState::TextureAt(TextureId texture) {
    auto it = textures.find(texture);
    if (it == textures.end()) Unknown("texture", texture);
    return it->second;
}

const GraphicsState::Texture* GraphicsState::FindTexture(TextureId texture) const {
    auto it = textures.find(texture);
    return it == textures.end() ? nullptr : &it->second;
}

void GraphicsState::UpdateTexture(TextureId texture, std::span<const std::uint8_t> rgba) {
    Texture& t = TextureAt(texture);
    CheckPixels(t.Desc, rgba, "UpdateTexture");
    if (rgba.empty()) {
        std::fill(t.Pixels.begin(), t.Pixels.end(), std::uint8_t{0});
    } else {
        t.Pixels.assign(rgba.begin(), rgba.end());
    }
    // The new pixels replace whatever a camera drew into this texture, so nothing remains to be
    // read back.
    t.PixelsStale = false;
    TextureChanged(texture, t);
}

void GraphicsState::SetTextureSampling(TextureId texture, Filter filter, Wrap wrap) {
    Texture& t = TextureAt(texture);
    // PixelsStale means a camera has drawn into the target since Pixels was last filled. The copy
    // is refreshed first because TextureChanged receives it, and would otherwise be handed the old
    // image.
    if (t.PixelsStale) ReadBackTarget(texture, t), t.PixelsStale = false;
    t.Desc.Filtering = filter;
    t.Desc.Wrapping = wrap;
    TextureChanged(texture, t);
}

TextureDesc GraphicsState::DescribeTexture(TextureId texture) const {
    auto it = textures.find(texture);
    if (it == textures.end()) Unknown("texture", texture);
    return it->second.Desc;
}

std::vector<std::uint8_t> GraphicsState::ReadTexture(TextureId texture) {
    Texture& t = TextureAt(texture);
    // The read back is put off until someone asks: EndFrame only sets the flag, the first read
    // afterwards fetches the pixels, and further reads return the stored copy until the target is
    // drawn again.
    if (t.PixelsStale) {
        ReadBackTarget(texture, t);
        t.PixelsStale = false;
    }
    return t.Pixels;
}

void GraphicsState::DestroyTexture(TextureId texture) {
    auto it = textures.find(texture);
    if (it == textures.end()) return;
    // A target's colour cannot outlive the target.
    if (it->second.Target != 0) {
        // This also erases the texture and reports it destroyed, so `it` must not be used
        // afterwards.
        DestroyRenderTarget(it->second.Target);
        return;
    }
    textures.erase(it);
    TextureDestroyed(texture);
}

// Meshes.

MeshId GraphicsState::CreateMesh() {
    MeshId id = nextMesh++;
    // Starting with an empty snapshot means a known mesh has a slot that is not null, which the
    // counting and bounds functions rely on.
    meshes[id] = std::make_shared<MeshSnapshot>();
    return id;
}

// Returns the slot itself, not a copy of the pointer: Writable may put another snapshot in it, and
// an extra copy would raise the use count that Writable tests.
std::shared_ptr<const GraphicsState::MeshSnapshot>& GraphicsState::MeshAt(MeshId mesh) {
    auto it = meshes.find(mesh);
    if (it == meshes.end()) Unknown("mesh", mesh);
    return it->second;
}

std::shared_ptr<const GraphicsState::MeshSnapshot> GraphicsState::MeshContents(MeshId mesh) const {
    auto it = meshes.find(mesh);
    return it == meshes.end() ? nullptr : it->second;
}

// Checks everything before touching the mesh, so a refused call leaves the earlier contents in
// place. Colours, texture coordinates and normals may each be empty, but otherwise need one entry
// per position: 3 colours for 4 positions are refused.
void GraphicsState::SetMeshData(MeshId mesh, const MeshData& data) {
    auto& slot = MeshAt(mesh);
    const std::size_t n = data.Positions.size();
    auto checkStream = [&](std::size_t size, const char* name) {
        if (size != 0 && size != n) {
            throw std::invalid_argument(Named("mesh", mesh) + ": " + name + " has " + std::to_string(size) +
                                        " entries for " + std::to_string(n) + " positions");
        }
    };
    checkStream(data.Colors.size(), "colours");
    checkStream(data.UVs.size(), "texture coordinates");
    checkStream(data.Normals.size(), "normals");
    if (data.Indices.size() % 3 != 0) {
        throw std::invalid_argument(Named("mesh", mesh) + ": " + std::to_string(data.Indices.size()) +
                                    " indices do not make whole triangles");
    }
    // RecalculateNormals indexes positions and normals without a check of its own, relying on this
    // one. With 4 positions the highest index allowed is 3, and with none no index is.
    for (std::size_t i = 0; i < data.Indices.size(); ++i) {
        if (data.Indices[i] >= n) {
            throw std::invalid_argument(Named("mesh", mesh) + ": index " + std::to_string(data.Indices[i]) + " at " +
                                        std::to_string(i) + " is not below the vertex count " + std::to_string(n));
        }
    }
    // The old contents need not be copied, since every stream and the box are replaced below.
    MeshSnapshot& next = Writable(slot, false);
    next.Positions.assign(data.Positions.begin(), data.Positions.end());
    next.Colors.assign(data.Colors.begin(), data.Colors.end());
    next.UVs.assign(data.UVs.begin(), data.UVs.end());
    next.Normals.assign(data.Normals.begin(), data.Normals.end());
    next.Indices.assign(data.Indices.begin(), data.Indices.end());
    next.Box = BoundsOf(next.Positions);
}

// Returns a snapshot that no submission shares, under a new version number. Without `keepContents`
// it may still hold streams from an earlier use, so the caller must then overwrite or clear all of
// them and the box.
GraphicsState::MeshSnapshot& GraphicsState::Writable(std::shared_ptr<const MeshSnapshot>& slot, bool keepContents) {
    // A queued or recorded submission keeps the streams it was made with; otherwise change them in
    // place, so a mesh rebuilt every frame keeps its storage.
    if (slot.use_count() != 1) {
        std::shared_ptr<MeshSnapshot> next = SpareSnapshot();
        // Must come before the slot is replaced, while it still points to the old contents.
        if (keepContents) *next = *slot;
        // Kept to be reused once the submissions holding it are gone.
        if (spareSnapshots.size() < MaxSpareSnapshots)
            spareSnapshots.push_back(std::const_pointer_cast<MeshSnapshot>(slot));
        // For a mesh submitted once, the count was 2: slot and draw. The old snapshot is now held
        // by the draw and, if there was room, the spare list; when the draw goes, the list is its
        // sole holder and SpareSnapshot can hand it out.
        slot = std::move(next);
    }
    // Snapshots are created as non-const objects and only pointed to as const, so the cast is well
    // defined.
    auto& snapshot = const_cast<MeshSnapshot&>(*slot);
    // An edit in place leaves the address unchanged, so the number is what tells new contents from
    // old.
    snapshot.Version = nextVersion++;
    return snapshot;
}

std::shared_ptr<GraphicsState::MeshSnapshot> GraphicsState::SpareSnapshot() {
    for (auto& spare : spareSnapshots) {
        // A count above 1 means some submission still reads this snapshot.
        if (spare.use_count() != 1) continue;
        std::shared_ptr<MeshSnapshot> taken = std::move(spare);
        // The last entry fills the gap, which avoids shifting the others; the order of spares does
        // not matter.
        spare = std::move(spareSnapshots.back());
        spareSnapshots.pop_back();
        return taken;
    }
    return std::make_shared<MeshSnapshot>();
}

// Sums the face normals around each vertex, then scales the sums to unit length. Positions and
// indices are the input, so the contents must be kept when Writable switches snapshots.
void GraphicsState::RecalculateNormals(MeshId mesh) {
    MeshSnapshot& m = Writable(MeshAt(mesh), true);
    const auto& p = m.Positions;
    m.Normals.assign(p.size(), Float3{});
    auto& normals = m.Normals;
    for (std::size_t i = 0; i + 2 < m.Indices.size(); i += 3) {
        std::uint32_t a = m.Indices[i], b = m.Indices[i + 1], c = m.Indices[i + 2];
        // Corners (0,0,0), (2,0,0), (0,2,0) give u = (2,0,0), v = (0,2,0) and f = (0,0,4), twice
        // the triangle's area of 2. Swapping two corners flips the sign, so the winding decides
        // which way the normal points.
        Float3 u{p[b].X - p[a].X, p[b].Y - p[a].Y, p[b].Z - p[a].Z};
        Float3 v{p[c].X - p[a].X, p[c].Y - p[a].Y, p[c].Z - p[a].Z};
        // Unnormalised cross products weight each face by its area.
        Float3 f{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
        for (std::uint32_t k : {a, b, c}) normals[k] = {normals[k].X + f.X, normals[k].Y + f.Y, normals[k].Z + f.Z};
    }
    for (Float3& nrm : normals) {
        float len = std::sqrt(nrm.X * nrm.X + nrm.Y * nrm.Y + nrm.Z * nrm.Z);
        // A vertex that no triangle uses, or whose faces cancel out or have no area, keeps a zero
        // normal instead of being divided by zero.
        if (len > 0) nrm = {nrm.X / len, nrm.Y / len, nrm.Z / len};
    }
}

void GraphicsState::RecalculateBounds(MeshId mesh) {
    MeshSnapshot& m = Writable(MeshAt(mesh), true);
    m.Box = BoundsOf(m.Positions);
}

// Each stream is cleared explicitly because the snapshot may be a reused spare with old data in
// it. Clearing a vector keeps its capacity for the next SetMeshData.
void GraphicsState::ClearMesh(MeshId mesh) {
    MeshSnapshot& m = Writable(MeshAt(mesh), false);
    m.Positions.clear();
    m.Colors.clear();
    m.UVs.clear();
    m.Normals.clear();
    m.Indices.clear();
    m.Box = {};
}

void GraphicsState::DestroyMesh(MeshId mesh) {
    // Draws already queued hold the snapshot themselves, so they still have their data after the
    // mesh is gone.
    if (meshes.erase(mesh) != 0) MeshDestroyed(mesh);
}

std::size_t GraphicsState::MeshVertexCount(MeshId mesh) const {
    auto it = meshes.find(mesh);
    if (it == meshes.end()) Unknown("mesh", mesh);
    return it->second->Positions.size();
}

MeshBounds GraphicsState::Bounds(MeshId mesh) const {
    auto it = meshes.find(mesh);
    if (it == meshes.end()) Unknown("mesh", mesh);
    return it->second->Box;
}

// Materials.

MaterialId GraphicsState::LoadMaterial(std::string_view name) {
    for (const auto& [known, id] : packagedMaterials) {
        // DestroyMaterial leaves the name listed here, so the id must also be looked up; a
        // destroyed material is built afresh under a new id.
        if (known == name && materials.count(id) != 0) return id;
    }
    auto m = std::make_shared<Material>();
    m->Name = std::string(name);
    if (name == "TextureMaterial") {
        m->Kind = Shader::Texture;
        m->Queue = 3000;
    } else if (name == "TextureMaterialTransparent") {
        m->Kind = Shader::Transparent;
        m->Queue = 3000;
    } else if (name == "TextureMaterialTextured") {
        m->Kind = Shader::Textured;
        m->Queue = 2000;
    } else {
        return 0;
    }
    MaterialId id = nextMaterial++;
    materials[id] = std::move(m);
    // Drops the entry of a destroyed predecessor, keeping one id per name.
    std::erase_if(packagedMaterials, [&](const auto& entry) { return entry.first == name; });
    packagedMaterials.emplace_back(std::string(name), id);
    return id;
}

const std::shared_ptr<GraphicsState::Material>& GraphicsState::MaterialAt(MaterialId material) const {
    auto it = materials.find(material);
    if (it == materials.end()) Unknown("material", material);
    return it->second;
}

GraphicsState::Material& GraphicsState::MutableMaterial(MaterialId material) {
    auto it = materials.find(material);
    if (it == materials.end()) Unknown("material", material);
    auto& slot = it->second;
    // Submissions keep the settings they were made with.
    if (slot.use_count() > 1) slot = std::make_shared<Material>(*slot);
    return *slot;
}

// The copy takes over the settings of the moment and is not listed in packagedMaterials, so
// LoadMaterial does not return it.
MaterialId GraphicsState::CopyMaterial(MaterialId material) {
    auto copy = std::make_shared<Material>(*MaterialAt(material));
    MaterialId id = nextMaterial++;
    materials[id] = std::move(copy);
    return id;
}

void GraphicsState::SetMaterialTexture(MaterialId material, TextureId texture) {
    MutableMaterial(material).MainTexture = texture;
}

TextureId GraphicsState::MaterialTexture(MaterialId material) const { return MaterialAt(material)->MainTexture; }

void GraphicsState::SetMaterialRenderQueue(MaterialId material, int queue) { MutableMaterial(material).Queue = queue; }

int GraphicsState::MaterialRenderQueue(MaterialId material) const { return MaterialAt(material)->Queue; }

void GraphicsState::SetMaterialInt(MaterialId material, std::string_view name, int value) {
    MaterialAt(material);
    SetNamed(MutableMaterial(material).Ints, name, value);
}

void GraphicsState::SetMaterialFloat(MaterialId material, std::string_view name, float value) {
    MaterialAt(material);
    SetNamed(MutableMaterial(material).Floats, name, value);
}

void GraphicsState::SetMaterialVector(MaterialId material, std::string_view name, Float4 value) {
    MaterialAt(material);
    SetNamed(MutableMaterial(material).Vectors, name, value);
}

void GraphicsState::SetMaterialMatrix(MaterialId material, std::string_view name, const Matrix4& value) {
    MaterialAt(material);
    SetNamed(MutableMaterial(material).Matrices, name, value);
}

void GraphicsState::DestroyMaterial(MaterialId material) { materials.erase(material); }

// Render targets.

TargetId GraphicsState::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || width > MaxTextureSide || height > MaxTextureSide) {
        throw std::invalid_argument("render target size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is outside 1.." + std::to_string(MaxTextureSide));
    }
    TargetId id = nextTarget++;
    TextureId texture = CreateTexture({width, height, Filter::Point, Wrap::Clamp}, {});
    // The link runs both ways: DestroyTexture finds the target through this field, and the target
    // finds its texture through ColorTexture. It is set after CreateTexture, so TextureChanged has
    // already run by then without it.
    textures[texture].Target = id;
    Target& t = targets[id];
    t = {width, height, texture};
    TargetCreated(id, t);
    return id;
}

TextureId GraphicsState::RenderTargetTexture(TargetId target) const {
    auto it = targets.find(target);
    if (it == targets.end()) Unknown("render target", target);
    return it->second.ColorTexture;
}

const GraphicsState::Target* GraphicsState::FindTarget(TargetId target) const {
    auto it = targets.find(target);
    return it == targets.end() ? nullptr : &it->second;
}

// The texture id is taken out first because erasing the target invalidates `it`. Each entry is
// erased before its destruction is reported, the target ahead of its texture.
void GraphicsState::DestroyRenderTarget(TargetId target) {
    auto it = targets.find(target);
    if (it == targets.end()) return;
    TextureId texture = it->second.ColorTexture;
    targets.erase(it);
    TargetDestroyed(target);
    textures.erase(texture);
    TextureDestroyed(texture);
}

// Cameras.

CameraId GraphicsState::CreateCamera(std::string_view name) {
    // Each record is allocated separately, so a reference from Camera stays valid when more
    // cameras are added, until that camera is destroyed.
    auto camera = std::make_unique<CameraRecord>();
    camera->Id = nextCamera++;
    camera->Name = std::string(name);
    cameras.push_back(std::move(camera));
    return cameras.back()->Id;
}

// If several cameras share a name, the one created first is found; 0 means none has it.
CameraId GraphicsState::FindCamera(std::string_view name) const {
    for (const auto& camera : cameras) {
        if (camera->Name == name) return camera->Id;
    }
    return 0;
}

std::size_t GraphicsState::CameraIndex(CameraId camera) const {
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (cameras[i]->Id == camera) return i;
    }
    Unknown("camera", camera);
}

CameraState& GraphicsState::Camera(CameraId camera) { return cameras[CameraIndex(camera)]->State; }

void GraphicsState::DestroyCamera(CameraId camera) {
    std::erase_if(cameras, [&](const auto& c) { return c->Id == camera; });
}

Matrix4 GraphicsState::DefaultProjection(CameraId camera) const {
    const CameraState& state = cameras[CameraIndex(camera)]->State;
    float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
    if (state.Target != 0) {
        // A target that no longer exists leaves the screen's size in use.
        if (const Target* target = FindTarget(state.Target))
            w = static_cast<float>(target->Width), h = static_cast<float>(target->Height);
    }
    // The viewport scales each side before dividing: 1600 x 900 with Z = 0.5 and W = 1 gives 800 /
    // 900, about 0.89. The height test avoids dividing by a zero-height screen.
    float aspect = h > 0 ? (w * state.Viewport.Z) / (h * state.Viewport.W) : 1;
    return DerivedProjection(state, aspect);
}

// The frame.

void GraphicsState::Submit(MeshId mesh, MaterialId material, const Matrix4& transform, int layer, bool castShadows,
                           bool receiveShadows) {
    // EndFrame shifts the camera's layer mask by this number, hence the range. This check and both
    // lookups come before the queue grows, so a refused submission adds no half-filled draw.
    if (layer < 0 || layer > 31) throw std::invalid_argument("layer " + std::to_string(layer) + " is outside 0..31");
    auto& data = MeshAt(mesh);
    const auto& settings = MaterialAt(material);
    Draw& d = queue.emplace_back();
    d.Mesh = mesh;
    d.MaterialRef = material;
    // Copying these pointers raises their use counts, which is how Writable and MutableMaterial
    // know to leave this draw's data alone.
    d.Data = data;
    d.Settings = settings;
    d.Transform = transform;
    d.Layer = layer;
    d.CastShadows = castShadows;
    d.ReceiveShadows = receiveShadows;
    // The position in the queue, starting at 0 each frame, which EndFrame uses to break ties.
    d.Sequence = queue.size() - 1;
}

void GraphicsState::EndFrame() {
    endedThisFrame = true;
    lastDrawCalls = 0;
    bool clears = false;
    for (const auto& camera : cameras) {
        if (camera->State.Enabled && camera->State.Clear == CameraClear::Color) clears = true;
    }
    // With nothing queued, a frame still matters if an enabled camera clears to a colour;
    // otherwise it ends here with zero draw calls and no Present.
    if (queue.empty() && !clears) return;

    cameraOrder.clear();
    for (const auto& camera : cameras) {
        if (!camera->State.Enabled) continue;
        // Skipping cameras whose target is gone is also what lets the drawing loop use
        // FindTarget's result without a null check.
        if (camera->State.Target != 0 && FindTarget(camera->State.Target) == nullptr) continue;
        cameraOrder.push_back(camera.get());
    }
    // Insertion sort: stable, and without the buffer a library stable sort may allocate each frame.
    auto before = [](const CameraRecord* a, const CameraRecord* b) {
        bool aScreen = a->State.Target == 0, bScreen = b->State.Target == 0;
        // Cameras drawing into targets go first, whatever their order, so that screen cameras can
        // show the result in the same frame. Target order 5, screen 0 and screen -1 run as target
        // 5, screen -1, screen 0.
        if (aScreen != bScreen) return !aScreen;
        return a->State.Order < b->State.Order;
    };
    for (std::size_t i = 1; i < cameraOrder.size(); ++i) {
        // Only a strictly earlier camera moves forward, so equal ones stay in order of creation.
        for (std::size_t j = i; j > 0 && before(cameraOrder[j], cameraOrder[j - 1]); --j) {
            std::swap(cameraOrder[j], cameraOrder[j - 1]);
        }
    }

    for (const CameraRecord* camera : cameraOrder) {
        cameraDraws.clear();
        for (const Draw& d : queue) {
            // Layer 3 is drawn when bit 3 is set: a mask of 8 shifted by 3 leaves 1. The list
            // points into the queue, which must not change while cameras are drawing.
            if ((camera->State.LayerMask >> d.Layer) & 1u) cameraDraws.push_back(&d);
        }
        std::sort(cameraDraws.begin(), cameraDraws.end(), [](const Draw* a, const Draw* b) {
            if (a->Settings->Queue != b->Settings->Queue) return a->Settings->Queue < b->Settings->Queue;
            // std::sort does not keep the order of equal elements, so the sequence settles it:
            // within one render queue, draws stay in the order submitted, and queue 2000 comes
            // before 3000.
            return a->Sequence < b->Sequence;
        });
        int w = ScreenWidth(), h = ScreenHeight();
        if (camera->State.Target != 0) {
            const Target* target = FindTarget(camera->State.Target);
            w = target->Width;
            h = target->Height;
            // Makes the next ReadTexture or SetTextureSampling fetch what this camera is about to
            // draw.
            TextureAt(target->ColorTexture).PixelsStale = true;
        }
        lastDrawCalls += DrawCamera(*camera, w, h, cameraDraws);
    }
    cameraDraws.clear();
    // Releases the queue's hold on snapshots and settings, so the next edits can reuse their
    // storage. The pointers in cameraDraws are dropped first, as they refer to these draws.
    queue.clear();
    // Only a camera on the screen changes what is shown.
    if (std::any_of(cameraOrder.begin(), cameraOrder.end(),
                    [](const CameraRecord* c) { return c->State.Target == 0; })) {
        Present();
    }
}

}  // namespace Platform
