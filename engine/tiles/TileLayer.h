#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/tiles/ETileLayerType.h"
#include "engine/tiles/TileGrid.h"

namespace Jexora {

class Jex2DCollidableObject;
class JexMask;
class TileContext;
class TileSet;

/// One layer of a tile level: a grid of one byte per cell over the level's shared context, its
/// stored Base64 form, drawing through a tile set, gradient sampling and tile and pixel collision
/// queries. Cell value n (1..255) shows atlas tile n - 1; 0 is empty.
class TileLayer {
public:
    using CollideAction = std::function<void(int tile)>;

    std::string Name;
    TileGrid Tiles;
    /// The stored form of the cells: row by row, one byte per cell, in Base64.
    std::string TileData;
    std::shared_ptr<Jexora::TileContext> TileContext;
    int XOffset = 0;
    float YOffset = 0;
    /// Empty means the level's default tile set.
    std::string TileSetName;
    std::shared_ptr<Jexora::TileSet> TileSet;
    float Depth = 0;
    /// Every cell is drawn, empty ones included.
    bool IsBaseLayer = false;
    ETileLayerType LayerType = ETileLayerType::Decoration;
    bool Visible = true;

    int LayerWidth() const;
    int LayerHeight() const;

    /// Binds the layer to the context, rebuilds the grid from TileData and finds the tile set. A
    /// bad context size, or TileData that is not Base64 or too short, throws before anything is
    /// allocated and leaves the layer as it was.
    void Initialize(const std::string& defaultTileSetName, std::shared_ptr<Jexora::TileContext> tileContext);
    /// Writes TileData from the grid.
    void PreSave();
    /// A new grid of the new size keeping what fits; the caller then sets the context's size.
    void Resize(int newWidth, int newHeight);

    /// The cell under a position in layer pixels; 0 outside the grid.
    int GetTileFromWorldPosition(float x, float y) const;
    /// 0 to 1, sampled between cell centres; cells beyond the grid read as the nearest edge cell.
    float GetInterpolatedGradientValue(float x, float y) const;

    bool CollidesWithTile(const Jex2DCollidableObject& entity, int tile) const;
    bool CollidesWithTile(const JexMath::Rectangle& box, int tile) const;
    bool CollidesOnlyWithTile(const Jex2DCollidableObject& entity, int tile) const;
    bool CollidesOnlyWithTile(const JexMath::Rectangle& box, int tile) const;
    void CheckTileCollision(const Jex2DCollidableObject& entity, const CollideAction& collideAction) const;

    /// Whether a solid pixel of the entity (its whole box without a mask) meets a drawn pixel of a
    /// non-empty cell. Throws InvalidOperation without a tile set.
    bool CheckCollision(const Jex2DCollidableObject& entity, const JexMask* mask) const;
    /// The mean of the overlapping pixels; not-a-number when there is none.
    void GetCollisionCenter(const Jex2DCollidableObject& entity, const JexMask* mask, float& centerX,
                            float& centerY) const;
    void AccumulateCollisionCenter(const Jex2DCollidableObject& entity, const JexMask* mask, float& centerX,
                                   float& centerY, int& numPixels) const;

    /// Draws the cells of a rectangle of cells (clipped to the grid).
    void Draw(JexColor tint, float scale, JexMath::Rectangle drawRectangle) const;
    void Draw(JexColor tint, float scale) const;
    /// Draws another grid with this layer's tile set, tile size and base-layer flag.
    void DrawTiles(const TileGrid& tiles, int xOffset, float yOffset, float depth, JexColor tint, float scale,
                   JexMath::Rectangle drawRectangle) const;

private:
    struct CellRange {
        int FirstX, LastX, FirstY, LastY;
        bool Empty() const { return LastX < FirstX || LastY < FirstY; }
    };
    int TileSizeChecked() const;
    /// The cells under a box, clipped to the grid.
    CellRange RangeOf(const JexMath::Rectangle& box) const;
    JexMath::Rectangle Shifted(const JexMath::Rectangle& box) const;
    const JexMask& MaskFor(std::uint8_t value) const;

    std::shared_ptr<JexMask> mask;
};

}  // namespace Jexora
