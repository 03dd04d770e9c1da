#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/SpriteBatchItem.h"
#include "engine/math/Vector2.h"
#include "platform/Graphics.h"

namespace Jexora {

class SpriteBatchMesh;

/// The graphics context that actually draws. Each draw of a pass queues one quad; End sorts the
/// pass by depth when asked, cuts it into runs of one texture and writes each run into one pooled
/// dynamic mesh; DrawAll submits the frame's meshes in the order the passes made them. A quad joins
/// an earlier run of its texture when it overlaps nothing drawn after that run, which saves draw
/// calls and leaves the picture as it was: only overlapping quads depend on their order. So runs
/// are not only neighbours in drawing order: a pass whose textures go A, A, B, A makes two meshes
/// (A, A, A and B) when the last A overlaps no B, where cutting at each change would make three;
/// the furniture and the characters standing among it interleave like that in every room. A
/// prebaked item always cuts a run. Items, vertex arrays, sort buffers and meshes are all reused,
/// so a steady frame allocates nothing.
class SpriteBatch : public Jex2DGraphicsContext {
public:
    SpriteBatch();
    ~SpriteBatch() override;

    using Jex2DGraphicsContext::DrawImage;

    void Begin(bool sortByDepth, int layer, int viewWidth, int viewHeight);
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float scale,
                   JexMath::SpriteEffects spriteEffects) override;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale, JexMath::SpriteEffects spriteEffects) override;
    void DrawImage(const JexImage& image, float depth, JexMath::Rectangle srcRect, JexMath::Rectangle destRect,
                   JexColor color, JexMath::SpriteEffects spriteEffect) override;
    void DrawRectangle(JexMath::Rectangle destRect, float depth, JexColor color) override;
    /// Rotated about origin (a point of the image in its own pixels that lands on (x, y)); a
    /// positive rotation turns counter-clockwise on the screen. There is no scale.
    void DrawImage(const JexImage& image, float x, float y, float depth, JexColor color, float rotation,
                   JexMath::Vector2 origin, JexMath::SpriteEffects spriteEffects);
    void DrawImage(const JexImage& image, float x, float y, JexMath::Rectangle srcRect, float depth, JexColor color,
                   float rotation, JexMath::Vector2 origin, JexMath::SpriteEffects spriteEffects);
    /// Places a prebaked batch's mesh as one item of this pass.
    void AddPrefab(std::shared_ptr<SpriteBatchMesh> prefabMesh, float depth);
    /// Closes the pass: sorts, builds meshes and appends them to the frame's mesh list.
    virtual void End();
    /// Drops the items of the open pass without building anything (after a failed draw).
    void Abandon() { itemCount = 0; }

    /// Writes the items [startPos, endPos) of the pass, in drawing order (sorted first when the pass
    /// is sorted), into the mesh.
    void DrawMesh(SpriteBatchMesh& mesh, std::size_t startPos, std::size_t endPos);
    Platform::Float3 RotatePoint(float xOffset, float x, float yOffset, float y, float depth,
                                 JexMath::Vector2 origin) const;

    std::size_t ItemCount() const { return itemCount; }
    const SpriteBatchItem& Item(std::size_t index) const;
    bool SortByDepth() const { return sortByDepth; }
    int Layer() const { return layer; }

    /// Starts a frame: last frame's pooled meshes go back to the pool, emptied and untextured.
    static void Reset();
    /// Submits every mesh of the frame, render queues rising in submission order.
    static void DrawAll();
    /// The meshes of this frame in submission order.
    static const std::vector<std::shared_ptr<SpriteBatchMesh>>& UsedMeshes();
    static std::size_t PooledMeshCount();
    /// Destroys every pooled and used mesh; called before the platform goes away.
    static void ReleasePools();
    /// The first newSize elements of the array, in place; past its length the failure is logged and
    /// the array stays as it is.
    static std::span<std::uint32_t> ChangeArraySize(std::span<std::uint32_t> array, std::size_t newSize);

protected:
    SpriteBatchItem& NewItem();
    float DepthToZ(float depth) const;
    void SetSourceUVs(SpriteBatchItem& item, const JexImage& image, JexMath::Rectangle srcRect) const;
    /// Fills `order` with the item indices in drawing order.
    void SortItems();
    /// Reorders `order` so that quads of one texture that may be drawn together are adjacent.
    void GroupRuns();
    bool orderValid = false;

    std::vector<SpriteBatchItem> items;
    std::size_t itemCount = 0;
    int layer = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    bool sortByDepth = false;
    float nearPlane = 0.3f;
    float farPlane = 1000;

    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> orderScratch;
    std::vector<std::uint64_t> sortKeys;
    std::vector<std::uint64_t> sortKeysScratch;

    /// A run of one texture being gathered, with the bounds of its quads; a prebaked item is a run
    /// of its own that nothing moves past.
    struct Run {
        Platform::TextureId Texture;
        bool Prefab;
        std::uint32_t First, Last;
        float Left, Right, Bottom, Top;
    };
    std::vector<Run> runs;
    /// The next item of an item's run.
    std::vector<std::uint32_t> runNext;

    std::vector<Platform::Float3> vertices;
    std::vector<Platform::Float2> uvs;
    std::vector<Platform::Rgba8> colors;
    std::vector<std::uint32_t> triangles;

    float s = 0;
    float c = 1;
};

}  // namespace Jexora
