/*
 * Collects quads during a pass and turns them into as few meshes as the drawing order allows.
 * Begin fixes sorting, layer and view height, the draw calls fill reusable item slots, and End
 * sorts them, groups equal textures, builds the meshes and empties the pass. The meshes wait in a
 * used list shared by all batches: DrawAll submits that list, and Reset then clears it and returns
 * the reusable meshes to the pool. A Reset before DrawAll would drop what End has built.
 */
#include "engine/graphics/SpriteBatch.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatchMesh.h"
#include "engine/host/EngineExtentions.h"
#include "engine/host/EngineHost.h"
#include "platform/Platform.h"

namespace Jexora {

using JexMath::Rectangle;
using JexMath::SpriteEffects;

namespace {

constexpr std::size_t InitialMeshes = 10;
constexpr std::size_t InitialItems = 100;

/// The meshes of the frame and the pool they come from, shared by every batch.
struct MeshLists {
    // List order is drawing order, since DrawAll numbers the render queue along it.
    std::vector<std::shared_ptr<SpriteBatchMesh>> used;
    std::vector<std::shared_ptr<SpriteBatchMesh>> pool;
    bool filled = false;
};

MeshLists& Meshes() {
    static MeshLists lists;
    return lists;
}

// A reused mesh is initialised again before it is handed out. An empty pool is no error: a new
// mesh is made, and it joins the pool at the next Reset.
std::shared_ptr<SpriteBatchMesh> TakeMesh() {
    MeshLists& lists = Meshes();
    if (lists.pool.empty()) return std::make_shared<SpriteBatchMesh>();
    std::shared_ptr<SpriteBatchMesh> mesh = std::move(lists.pool.back());
    lists.pool.pop_back();
    mesh->Initialize();
    return mesh;
}

/// Float order as unsigned order; both zeros are one key, as they compare equal.
std::uint32_t AscendingKey(float value) {
    // The comparison is also true for negative zero, and the assignment drops its sign bit.
    if (value == 0) value = 0;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Negative floats grow in bit pattern as they fall in value, so all their bits are inverted;
    // the others only get the top bit set. -1 becomes 0x407FFFFF and 1 becomes 0xBF800000, which
    // sort correctly as unsigned numbers.
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

Platform::Float2 TexelCentre(const JexImage& image, int x, int y) {
    const auto aw = static_cast<float>(image.ActualWidth());
    const auto ah = static_cast<float>(image.ActualHeight());
    const float u = (static_cast<float>(static_cast<std::int64_t>(image.XOffset) + x) + 0.5f) / aw;
    const float v =
        (static_cast<float>(static_cast<std::int64_t>(image.ActualHeight()) - image.YOffset - y) - 0.5f) / ah;
    return {u, v};
}

// Added in 64 bits, so a position near the integer limit plus a width cannot overflow before the
// conversion.
float Sum(std::int32_t a, std::int32_t b) { return static_cast<float>(static_cast<std::int64_t>(a) + b); }

/// The corners of an unrotated quad, in the order the mesh builder reads them.
void SetCorners(SpriteBatchItem& item, float left, float right, float top, float bottom, float z) {
    // Right bottom, right top, left bottom, left top. SetSourceUVs, the flips in DrawMesh and the
    // triangle indices all rely on this order.
    item.Vertices[0] = {right, bottom, z};
    item.Vertices[1] = {right, top, z};
    item.Vertices[2] = {left, bottom, z};
    item.Vertices[3] = {left, top, z};
}

/// What an image item holds besides its corners and texture coordinates.
void SetLook(SpriteBatchItem& item, const JexImage& image, JexColor color, SpriteEffects spriteEffects, float z) {
    item.Color = color.ToNativeColor();
    item.SpriteEffects = spriteEffects;
    item.TextureID = image.Texture();
    item.Depth = z;
}

}  // namespace

SpriteBatch::SpriteBatch() {
    items.resize(InitialItems);
    MeshLists& lists = Meshes();
    // The lists are shared, so only the first batch fills the pool; after ReleasePools the next
    // batch constructed fills it again.
    if (!lists.filled) {
        lists.filled = true;
        for (std::size_t i = 0; i < InitialMeshes; ++i) lists.pool.push_back(std::make_shared<SpriteBatchMesh>());
    }
}

SpriteBatch::~SpriteBatch() = default;

void SpriteBatch::Begin(bool sortByDepth_, int layer_, int viewWidth_, int viewHeight_) {
    sortByDepth = sortByDepth_;
    layer = layer_;
    viewWidth = viewWidth_;
    viewHeight = viewHeight_;
    // Without a host or a main camera the planes keep their earlier values.
    if (EngineHost* host = JexGame::CurrentHost(); host != nullptr && host->MainCamera() != 0) {
        const Platform::CameraState& camera = host->PlatformServices().Graphics().Camera(host->MainCamera());
        nearPlane = camera.Near;
        farPlane = camera.Far;
    }
}

// The returned reference holds only until the next NewItem, because growing the vector can move
// every item. A full list of 100 grows to 201. The drawing order is marked stale, since it does
// not cover the new item.
SpriteBatchItem& SpriteBatch::NewItem() {
    if (itemCount == items.size()) items.resize(items.size() * 2 + 1);
    SpriteBatchItem& item = items[itemCount++];
    item.Initialize();
    orderValid = false;
    return item;
}

const SpriteBatchItem& SpriteBatch::Item(std::size_t index) const {
    // Checked against the items of this pass and not the vector's size, as slots past itemCount
    // are spare or left from earlier passes.
    if (index >= itemCount) throw ArgumentError("sprite batch item " + std::to_string(index) + " is out of range");
    return items[index];
}

float SpriteBatch::DepthToZ(float depth) const {
    // Without depth sorting every item lies at z 0 and draw order alone decides what covers what.
    if (!sortByDepth) return 0;
    const float span = farPlane - nearPlane;
    const float scaled = span * depth;
    // With planes at 1 and 1001, depth 0.5 gives 496 and depth 1 gives 991; the 0.99 keeps the
    // deepest items in front of the far plane.
    return nearPlane + scaled * 0.99f;
}

void SpriteBatch::SetSourceUVs(SpriteBatchItem& item, const JexImage& image, Rectangle srcRect) const {
    if (srcRect.Width == 0 && srcRect.Height == 0) {
        // An empty source (a filled rectangle through the white image) samples one texel's centre,
        // never its corner, which in a sheet would pick up the neighbour.
        item.UVs.fill(TexelCentre(image, srcRect.X, srcRect.Y));
        return;
    }
    const std::int64_t aw = image.ActualWidth();
    const std::int64_t ah = image.ActualHeight();
    const std::int64_t xo = image.XOffset;
    const std::int64_t yo = image.YOffset;
    const std::int64_t l = srcRect.X;
    const std::int64_t r = l + srcRect.Width;
    const std::int64_t t = srcRect.Y;
    const std::int64_t b = t + srcRect.Height;
    // Coordinates fall on pixel edges, and v is turned over because it runs upward. For an image
    // at offset 32, 16 in a 256 x 128 sheet, the source 0, 0, 64, 32 spans u 0.125 to 0.375 and v
    // 0.875 at the top to 0.625 at the bottom.
    const auto u = [&](std::int64_t px) { return static_cast<float>(xo + px) / static_cast<float>(aw); };
    const auto v = [&](std::int64_t py) { return static_cast<float>(ah - yo - py) / static_cast<float>(ah); };
    item.UVs[0] = {u(r), v(b)};
    item.UVs[1] = {u(r), v(t)};
    item.UVs[2] = {u(l), v(b)};
    item.UVs[3] = {u(l), v(t)};
}

void SpriteBatch::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                            SpriteEffects spriteEffects) {
    DrawImage(image, x, y, depth, Rectangle(0, 0, image.Width, image.Height), color, scale, spriteEffects);
}

void SpriteBatch::DrawImage(const JexImage& image, float x, float y, float depth, Rectangle srcRect, JexColor color,
                            float scale, SpriteEffects spriteEffects) {
    SpriteBatchItem& item = NewItem();
    const float z = DepthToZ(depth);
    SetSourceUVs(item, image, srcRect);
    const auto vh = static_cast<float>(viewHeight);
    const float w = static_cast<float>(srcRect.Width) * scale;
    const float h = static_cast<float>(srcRect.Height) * scale;
    const float right = x + w;
    // Callers count y downward and the mesh upward. In a view 600 high, a 32 pixel source at y 100
    // with scale 2 has its top at 500 and its bottom at 436; scaling leaves the top-left corner in
    // place.
    const float top = vh - y;
    const float bottom = top - h;
    SetCorners(item, x, right, top, bottom, z);
    SetLook(item, image, color, spriteEffects, z);
}

void SpriteBatch::DrawImage(const JexImage& image, float depth, Rectangle srcRect, Rectangle destRect, JexColor color,
                            SpriteEffects spriteEffect) {
    SpriteBatchItem& item = NewItem();
    const float z = DepthToZ(depth);
    SetSourceUVs(item, image, srcRect);
    const auto vh = static_cast<std::int64_t>(viewHeight);
    const float right = Sum(destRect.X, destRect.Width);
    const float left = static_cast<float>(destRect.X);
    const auto top = static_cast<float>(vh - destRect.Y);
    // Subtracted as 64-bit integers and converted once, so extreme rectangles neither overflow nor
    // gather rounding errors.
    const auto bottom = static_cast<float>(vh - destRect.Y - destRect.Height);
    SetCorners(item, left, right, top, bottom, z);
    SetLook(item, image, color, spriteEffect, z);
}

void SpriteBatch::DrawRectangle(Rectangle destRect, float depth, JexColor color) {
    const JexGame* game = JexGame::Instance;
    if (game == nullptr || game->SingleWhitePixelImage == nullptr)
        throw InvalidOperation("DrawRectangle needs the game's SingleWhitePixelImage");
    DrawImage(*game->SingleWhitePixelImage, depth, emptySrc, destRect, color, SpriteEffects::None);
}

void SpriteBatch::DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float rotation,
                            JexMath::Vector2 origin, SpriteEffects spriteEffects) {
    DrawImage(image, x, y, Rectangle(0, 0, image.Width, image.Height), depth, color, rotation, origin, spriteEffects);
}

void SpriteBatch::DrawImage(const JexImage& image, float x, float y, Rectangle srcRect, float depth, JexColor color,
                            float rotation, JexMath::Vector2 origin, SpriteEffects spriteEffects) {
    SpriteBatchItem& item = NewItem();
    const float z = DepthToZ(depth);
    SetSourceUVs(item, image, srcRect);
    // RotatePoint reads these two members, so they must be set before the corners are computed.
    s = std::sin(rotation);
    c = std::cos(rotation);
    const auto w = static_cast<float>(srcRect.Width);
    const auto h = static_cast<float>(srcRect.Height);
    const float yUp = static_cast<float>(viewHeight) - y;
    // Corners are given relative to the image's top-left with y upward, so the bottom edge is at
    // -h and the top at 0.
    item.Vertices[0] = RotatePoint(x, w, yUp, -h, z, origin);
    item.Vertices[1] = RotatePoint(x, w, yUp, 0, z, origin);
    item.Vertices[2] = RotatePoint(x, 0, yUp, -h, z, origin);
    item.Vertices[3] = RotatePoint(x, 0, yUp, 0, z, origin);
    SetLook(item, image, color, spriteEffects, z);
}

// Moves the corner so that origin becomes the pivot, turns it, then places the pivot at the
// offset. Origin counts downward from the image's top, hence the addition to y. With origin 16, 16
// and no rotation the top-left corner lands 16 left of and 16 above the draw position. Positive
// angles turn counter-clockwise with y upward.
Platform::Float3 SpriteBatch::RotatePoint(float xOffset, float x, float yOffset, float y, float depth,
                                          JexMath::Vector2 origin) const {
    const float px = x - origin.X;
    const float py = origin.Y + y;
    return {px * c - py * s + xOffset, py * c + px * s + yOffset, depth};
}

void SpriteBatch::AddPrefab(std::shared_ptr<SpriteBatchMesh> prefabMesh, float depth) {
    // Checked before a slot is taken, so a failed call leaves the pass unchanged.
    if (prefabMesh == nullptr) throw ArgumentError("AddPrefab needs a prebaked mesh");
    SpriteBatchItem& item = NewItem();
    item.Depth = DepthToZ(depth);
    item.TextureID = 0;
    item.PrefabData = std::move(prefabMesh);
}

void SpriteBatch::SortItems() {
    const std::size_t n = itemCount;
    // The buffers only grow, so after a larger pass they are longer than n and only their first n
    // entries are meaningful.
    if (order.size() < n) {
        order.resize(n);
        orderScratch.resize(n);
        sortKeys.resize(n);
        sortKeysScratch.resize(n);
    }
    orderValid = true;
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
    // The identity order set above is already the answer for an unsorted pass or a single item.
    if (!sortByDepth || n < 2) return;

    // Farthest first, then the larger texture id; a stable radix sort keeps draw order at ties and
    // needs no memory beyond the reused buffers.
    for (std::size_t i = 0; i < n; ++i) {
        const SpriteBatchItem& item = items[i];
        // Depth fills the upper half and so decides first; the texture id only separates equal
        // depths, which brings equal textures together.
        const std::uint64_t key = (static_cast<std::uint64_t>(AscendingKey(item.Depth)) << 32) | item.TextureID;
        // Inverting the key makes the ascending sort below deliver the largest depth and texture
        // first.
        sortKeys[i] = ~key;
    }
    // One pass can count all eight digits, because reordering the keys does not change how often
    // each digit value occurs.
    std::uint32_t counts[8][256] = {};
    for (std::size_t i = 0; i < n; ++i)
        for (int digit = 0; digit < 8; ++digit) ++counts[digit][(sortKeys[i] >> (digit * 8)) & 0xFF];

    std::uint64_t* keys = sortKeys.data();
    std::uint64_t* keysOut = sortKeysScratch.data();
    std::uint32_t* indices = order.data();
    std::uint32_t* indicesOut = orderScratch.data();
    bool swapped = false;
    for (int digit = 0; digit < 8; ++digit) {
        std::uint32_t* count = counts[digit];
        const std::uint32_t first = (keys[0] >> (digit * 8)) & 0xFF;
        if (count[first] == n) continue;  // every key shares this digit
        // Counts become starting slots: 2, 0, 3 turn into 0, 2, 2.
        std::uint32_t sum = 0;
        for (int bucket = 0; bucket < 256; ++bucket) {
            const std::uint32_t here = count[bucket];
            count[bucket] = sum;
            sum += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            // Items are placed from front to back and each takes the next slot of its bucket. This
            // keeps equal digits in their earlier order, which the later digits depend on.
            const std::uint32_t slot = count[(keys[i] >> (digit * 8)) & 0xFF]++;
            keysOut[slot] = keys[i];
            indicesOut[slot] = indices[i];
        }
        std::swap(keys, keysOut);
        std::swap(indices, indicesOut);
        swapped = !swapped;
    }
    // After an odd number of passes the result lies in the scratch buffer. The sorted keys are not
    // copied, as only the order is used afterwards.
    if (swapped) std::copy(orderScratch.begin(), orderScratch.begin() + static_cast<std::ptrdiff_t>(n), order.begin());
}

// Moves a quad back to an earlier run of its texture when nothing drawn between them overlaps it,
// which saves meshes without changing the picture. Takes the order from SortItems and rewrites it
// in place.
void SpriteBatch::GroupRuns() {
    const std::size_t n = itemCount;
    // A pass of one texture and no prebaked items is one run already (the common case of a big
    // scene drawn from one sheet); the check reads the items in order, which the grouping does not.
    bool oneTexture = true;
    for (std::size_t i = 0; i < n && oneTexture; ++i)
        oneTexture = !items[i].IsPrefab() && items[i].TextureID == items[0].TextureID;
    if (oneTexture) return;
    runs.clear();
    // Chains items by index within a run. Old entries need no clearing, because each walk stops at
    // the run's Last.
    runNext.resize(std::max(runNext.size(), n));
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t index = order[k];
        const SpriteBatchItem& item = items[index];
        Run here{item.TextureID, item.IsPrefab(), index, index, 0, 0, 0, 0};
        if (!here.Prefab) {
            // The box around all four corners also covers rotated quads. It can be larger than the
            // quad, which at worst refuses a harmless join.
            here.Left = here.Right = item.Vertices[0].X;
            here.Bottom = here.Top = item.Vertices[0].Y;
            for (const Platform::Float3& corner : item.Vertices) {
                here.Left = std::min(here.Left, corner.X);
                here.Right = std::max(here.Right, corner.X);
                here.Bottom = std::min(here.Bottom, corner.Y);
                here.Top = std::max(here.Top, corner.Y);
            }
        }
        // The latest run of the same texture, unless something drawn since lies under this quad.
        Run* join = nullptr;
        for (std::size_t r = runs.size(); r-- > 0 && !here.Prefab;) {
            Run& run = runs[r];
            // A prebaked mesh carries no bounds here, so nothing is moved back across it.
            if (run.Prefab) break;
            if (run.Texture == here.Texture) {
                join = &run;
                break;
            }
            // Strict comparisons let quads that only share an edge pass each other. With texture 1
            // at x 0 to 10 and texture 2 at 20 to 30 on one row, a texture 1 quad at 5 to 15 joins
            // the first run; were texture 2 at 8 to 18, it would start a new one.
            if (here.Left < run.Right && run.Left < here.Right && here.Bottom < run.Top && run.Bottom < here.Top) break;
        }
        if (join == nullptr) {
            runs.push_back(here);
            continue;
        }
        runNext[join->Last] = index;
        join->Last = index;
        // The run's box grows with each member, so later quads are tested against everything drawn
        // in it.
        join->Left = std::min(join->Left, here.Left);
        join->Right = std::max(join->Right, here.Right);
        join->Bottom = std::min(join->Bottom, here.Bottom);
        join->Top = std::max(join->Top, here.Top);
    }
    std::size_t k = 0;
    for (const Run& run : runs) {
        for (std::uint32_t index = run.First;; index = runNext[index]) {
            order[k++] = index;
            if (index == run.Last) break;
        }
    }
}

void SpriteBatch::End() {
    const std::size_t n = itemCount;
    if (n == 0) return;
    SortItems();
    GroupRuns();

    EngineHost* host = JexGame::CurrentHost();
    const Platform::Matrix4 transform =
        host != nullptr ? EngineExtentions::ToEngineMatrix(host->CameraTransform) : Platform::IdentityMatrix4;
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    MeshLists& lists = Meshes();

    SpriteBatchMesh* current = nullptr;
    std::size_t startPos = 0;
    for (std::size_t endPos = 0; endPos < n; ++endPos) {
        SpriteBatchItem& item = items[order[endPos]];
        // A mesh has one texture, so another texture or a prebaked item closes the open one.
        // Whenever no mesh is open, startPos equals the position being looked at. The order A, A,
        // prebaked, B gives a mesh over 0 to 2, the prebaked mesh, and a mesh over 3 to 4.
        if (current != nullptr && (item.IsPrefab() || item.TextureID != current->Texture)) {
            DrawMesh(*current, startPos, endPos);
            startPos = endPos;
            current = nullptr;
        }
        if (item.IsPrefab()) {
            // The item gives up its reference, and the prebaked mesh takes its place among the
            // batched ones in drawing order.
            lists.used.push_back(std::move(item.PrefabData));
            ++startPos;
        } else if (current == nullptr) {
            std::shared_ptr<SpriteBatchMesh> mesh = TakeMesh();
            current = mesh.get();
            // The used list now owns the mesh, which keeps the raw pointer in current valid.
            lists.used.push_back(std::move(mesh));
            current->Transform = transform;
            current->Texture = item.TextureID;
            graphics.SetMaterialTexture(current->Material, item.TextureID);
            current->Layer = layer;
        }
    }
    if (current != nullptr && startPos < n) DrawMesh(*current, startPos, n);
    // Only the count is reset; the slots stay allocated for the next pass.
    itemCount = 0;
}

void SpriteBatch::DrawMesh(SpriteBatchMesh& mesh, std::size_t startPos, std::size_t endPos) {
    if (endPos > itemCount || startPos > endPos) throw ArgumentError("DrawMesh range is outside the pass");
    // Covers a call made without End. Within End the flag is still set, so the grouped order is
    // not sorted again and lost.
    if (!orderValid) SortItems();
    const std::size_t count = endPos - startPos;
    vertices.resize(count * 4);
    uvs.resize(count * 4);
    colors.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const SpriteBatchItem& item = items[order[startPos + i]];
        // Flips work on a copy and exchange texture coordinates only, so the corners, and with
        // them the triangle direction, stay as they are.
        std::array<Platform::Float2, 4> uv = item.UVs;
        if (JexMath::HasFlag(item.SpriteEffects, SpriteEffects::FlipHorizontally)) {
            std::swap(uv[0], uv[2]);
            std::swap(uv[1], uv[3]);
        }
        if (JexMath::HasFlag(item.SpriteEffects, SpriteEffects::FlipVertically)) {
            std::swap(uv[0], uv[1]);
            std::swap(uv[2], uv[3]);
        }
        const std::size_t o = i * 4;
        for (std::size_t k = 0; k < 4; ++k) {
            vertices[o + k] = item.Vertices[k];
            uvs[o + k] = uv[k];
            colors[o + k] = item.Color;
        }
    }
    // The triangle pattern never changes, so the list only ever grows.
    for (std::size_t quad = triangles.size() / 6; quad < count; ++quad) {
        const auto o = static_cast<std::uint32_t>(quad * 4);
        triangles.insert(triangles.end(), {o + 2, o + 1, o, o + 3, o + 1, o + 2});
    }
    Platform::MeshData data;
    data.Positions = vertices;
    data.UVs = uvs;
    data.Colors = colors;
    // The shared index list may be longer than this mesh needs: after a mesh of 100 quads it holds
    // 600 indices, and one of 3 quads passes the first 18.
    data.Indices = std::span<const std::uint32_t>(triangles.data(), count * 6);
    Platform::Current().Graphics().SetMeshData(mesh.Mesh, data);
}

void SpriteBatch::Reset() {
    const JexGame* game = JexGame::Instance;
    if (game == nullptr || game->SingleWhitePixelImage == nullptr)
        JexGame::Debug("*** single white is pixel image is null");
    MeshLists& lists = Meshes();
    if (!lists.used.empty()) {
        Platform::IGraphics& graphics = Platform::Current().Graphics();
        for (std::shared_ptr<SpriteBatchMesh>& mesh : lists.used) {
            // Prebaked meshes do not come from the pool, so clearing the list only drops this
            // reference to them and their contents stay intact.
            if (mesh->IsPrefab) continue;
            graphics.ClearMesh(mesh->Mesh);
            graphics.SetMaterialTexture(mesh->Material, 0);
            mesh->Texture = 0;
            lists.pool.push_back(std::move(mesh));
        }
        lists.used.clear();
    }
}

void SpriteBatch::DrawAll() {
    MeshLists& lists = Meshes();
    if (lists.used.empty()) return;
    Platform::IGraphics& graphics = Platform::Current().Graphics();
    // Numbers rise along the list so that later meshes draw over earlier ones: three meshes get
    // 3003, 3004 and 3005. The list is left as it is, so a second call submits the same meshes
    // again.
    int queue = 3000 + static_cast<int>(lists.used.size());
    for (const std::shared_ptr<SpriteBatchMesh>& mesh : lists.used) {
        // A mesh linked to a living recording takes over its current layer and texture before
        // being submitted; once the recording is gone, lock gives null and the last values stay.
        if (const std::shared_ptr<const SpriteBatchMesh> recording = mesh->Recording.lock()) {
            mesh->Layer = recording->Layer;
            mesh->Texture = recording->Texture;
        }
        graphics.SetMaterialRenderQueue(mesh->Material, queue++);
        graphics.Submit(mesh->Mesh, mesh->Material, mesh->Transform, mesh->Layer);
    }
}

// Refers to the live list, so its contents change with the next End, Reset or ReleasePools.
const std::vector<std::shared_ptr<SpriteBatchMesh>>& SpriteBatch::UsedMeshes() { return Meshes().used; }

std::size_t SpriteBatch::PooledMeshCount() { return Meshes().pool.size(); }

// Destroys the batch's own meshes, whether used or pooled, but not prebaked ones. Batches that
// live on still work, since TakeMesh makes new meshes when the pool is empty.
void SpriteBatch::ReleasePools() {
    MeshLists& lists = Meshes();
    for (auto& mesh : lists.used)
        if (!mesh->IsPrefab) mesh->Destroy();
    for (auto& mesh : lists.pool) mesh->Destroy();
    lists.used.clear();
    lists.pool.clear();
    lists.filled = false;
}

// Can only shorten the view: 10 elements cut to 4 give the first four of the same memory. A larger
// size is logged and the span comes back unchanged, so callers must check the size they got.
std::span<std::uint32_t> SpriteBatch::ChangeArraySize(std::span<std::uint32_t> array, std::size_t newSize) {
    if (newSize > array.size()) {
        JexGame::Debug("*** Error changing array size");
        return array;
    }
    return array.first(newSize);
}

}  // namespace Jexora
