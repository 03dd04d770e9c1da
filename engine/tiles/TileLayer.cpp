/*
 * Turns stored Base64 cells into a byte grid and back, and answers drawing, gradient and collision
 * queries on that grid. Initialize must come first: it binds the shared context, fills the grid
 * and, for layer types that use one, finds the tile set and builds the pixel mask. Collision
 * queries go through RangeOf, which maps a box in world pixels to a clipped range of cells; the
 * pixel tests then narrow each cell with a mask cut from the atlas. Saving and resizing depend on
 * the grid and the context agreeing on the level size.
 */
#include "engine/tiles/TileLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexMask.h"
#include "engine/graphics/PixelCollision.h"
#include "engine/tiles/Base64.h"
#include "engine/tiles/TileContext.h"
#include "engine/tiles/TileSet.h"

namespace Jexora {

namespace {

// Brings a coordinate computed in 64 bits back into rectangle range by pinning it to the nearest
// limit instead of wrapping.
std::int32_t Saturate32(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int TileLayer::LayerWidth() const { return TileContext ? TileContext->Width() : 0; }

int TileLayer::LayerHeight() const { return TileContext ? TileContext->Height() : 0; }

// TileSize is a public field of a shared context and may change after Initialize validated it, so
// the queries that divide by it check it again here.
int TileLayer::TileSizeChecked() const {
    if (!TileContext) throw InvalidOperation("TileLayer " + Name + ": not initialised with a tile context");
    if (TileContext->TileSize <= 0)
        throw InvalidOperation("TileLayer " + Name + ": tile size must be positive, not " +
                               std::to_string(TileContext->TileSize));
    return TileContext->TileSize;
}

// Everything that can fail works on locals, and the members are replaced only at the end. A throw
// therefore leaves the previous grid, context and tile set in use together.
void TileLayer::Initialize(const std::string& defaultTileSetName, std::shared_ptr<Jexora::TileContext> tileContext) {
    const std::string what = "TileLayer " + Name;
    if (!tileContext) throw ArgumentError(what + ": no tile context");
    try {
        tileContext->Validate();
    } catch (const ArgumentError& error) {
        throw ArgumentError(what + ": " + error.what());
    }
    const int width = tileContext->NumTilesX;
    const int height = tileContext->NumTilesY;
    const std::size_t needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Empty TileData is valid and leaves a grid of zeros. Data that is longer than needed passes
    // this check; shorter data is rejected before the grid is allocated.
    if (!TileData.empty()) {
        const std::size_t length = Base64::DecodedLength(TileData, what);
        if (length < needed)
            throw FormatError(what + ": tile data holds " + std::to_string(length) + " bytes where a " +
                              std::to_string(width) + " by " + std::to_string(height) + " level needs " +
                              std::to_string(needed));
    }

    TileGrid grid(width, height);
    if (!TileData.empty())
        Base64::Decode(TileData, what, needed, [&](std::size_t k, std::uint8_t value) {
            // Bytes are stored row by row: at width 10, byte 23 goes to column 3 of row 2.
            grid.Set(static_cast<int>(k % static_cast<std::size_t>(width)),
                     static_cast<int>(k / static_cast<std::size_t>(width)), value);
        });

    std::shared_ptr<Jexora::TileSet> found;
    std::shared_ptr<JexMask> foundMask;
    // Trigger and Gradient layers keep a null tile set, so drawing them or testing their pixels
    // throws InvalidOperation.
    if (LayerType != ETileLayerType::Trigger && LayerType != ETileLayerType::Gradient) {
        // An unregistered name gives null here and is not an error yet; the layer still loads and
        // answers cell queries, and throws once it has to draw or compare pixels.
        found = Jexora::TileContext::GetTileSet(TileSetName.empty() ? defaultTileSetName : TileSetName);
        if (found && found->TileImage) foundMask = std::make_shared<JexMask>(found->TileImage);
    }

    // The commit: only moves from here on. The parameter was needed until now for the size checks.
    TileContext = std::move(tileContext);
    Tiles = std::move(grid);
    TileSet = std::move(found);
    mask = std::move(foundMask);
}

void TileLayer::PreSave() {
    if (!TileContext) throw InvalidOperation("TileLayer " + Name + ": not initialised with a tile context");
    const int width = TileContext->NumTilesX;
    const int height = TileContext->NumTilesY;
    // Resize changes the grid but not the context, so saving between Resize and the caller's
    // update of the context stops here instead of storing cells under the wrong width.
    if (width != Tiles.Width() || height != Tiles.Height())
        throw InvalidOperation("TileLayer " + Name + ": the grid is " + std::to_string(Tiles.Width()) + " by " +
                               std::to_string(Tiles.Height()) + " but the context says " + std::to_string(width) +
                               " by " + std::to_string(height));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Same row order as the decoding in Initialize; the two must change together or levels load
    // scrambled.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width)] =
                Tiles.Get(x, y);
    TileData = Base64::Encode(bytes);
}

// Cells keep their column and row, so a level grows or shrinks at its right and bottom edges, and
// added cells are 0. TileData keeps the old form until PreSave.
void TileLayer::Resize(int newWidth, int newHeight) {
    if (!TileContext) throw InvalidOperation("TileLayer " + Name + ": not initialised with a tile context");
    try {
        TileContext->ValidateSize(newWidth, newHeight);
    } catch (const ArgumentError& error) {
        throw ArgumentError("TileLayer " + Name + ": cannot resize: " + error.what());
    }
    TileGrid grid(newWidth, newHeight);
    // The grid's own size is included because it can differ from the context's, and Get throws
    // outside it. With a new width of 20, a context of 30 and a grid of 15, 15 columns are copied.
    const int keepX = std::min({newWidth, TileContext->NumTilesX, Tiles.Width()});
    const int keepY = std::min({newHeight, TileContext->NumTilesY, Tiles.Height()});
    for (int x = 0; x < keepX; ++x)
        for (int y = 0; y < keepY; ++y) grid.Set(x, y, Tiles.Get(x, y));
    Tiles = std::move(grid);
}

int TileLayer::GetTileFromWorldPosition(float x, float y) const {
    const float s = static_cast<float>(TileSizeChecked());
    // GetOrZero is used because positions past the last column or row are ordinary input here,
    // where Get would throw.
    return Tiles.GetOrZero(TruncateToInt(x / s), TruncateToInt(y / s));
}

float TileLayer::GetInterpolatedGradientValue(float x, float y) const {
    const float s = static_cast<float>(TileSizeChecked());
    // Without cells the upper clamp bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (Tiles.Empty()) return 0;
    // Shifts by half a tile so that whole numbers fall on cell centres: with 16-pixel tiles, x =
    // 24 gives 1.0, the centre of column 1, and x = 32 gives 1.5, halfway to column 2.
    const float fx = (x - s * 0.5f) / s;
    const float fy = (y - s * 0.5f) / s;
    // The floor, not truncation toward zero: before the first centre the edge cell is read, where
    // truncation would extrapolate past 0..1.
    const int cx = TruncateToInt(std::floor(fx));
    const int cy = TruncateToInt(std::floor(fy));
    auto cell = [&](int cellX, int cellY) {
        return static_cast<float>(
            Tiles.Get(std::clamp(cellX, 0, Tiles.Width() - 1), std::clamp(cellY, 0, Tiles.Height() - 1)));
    };
    // At x = 4 with 16-pixel tiles, fx is -0.25, cx is -1 and tx is 0.75. Columns -1 and 0 both
    // clamp to 0, so the blend returns the edge cell's value.
    const float tx = fx - static_cast<float>(cx);
    const float top = JexUtil::Lerp(cell(cx, cy), cell(cx + 1, cy), tx);
    const float bottom = JexUtil::Lerp(cell(cx, cy + 1), cell(cx + 1, cy + 1), tx);
    // Cell values 0 to 15 map to 0 to 1; a larger cell value would give a result above 1.
    return JexUtil::Lerp(top, bottom, fy - static_cast<float>(cy)) / 15.0f;
}

// Moves a world box into layer coordinates, where cell (x, y) starts at (x * s, y * s). YOffset is
// truncated exactly as in RangeOf, so the cells visited and the pixels compared stay aligned.
JexMath::Rectangle TileLayer::Shifted(const JexMath::Rectangle& box) const {
    return JexMath::Rectangle(Saturate32(static_cast<long long>(box.X) - XOffset),
                              Saturate32(static_cast<long long>(box.Y) - TruncateToInt(YOffset)), box.Width,
                              box.Height);
}

// With 16-pixel tiles and no offset, a box at X 20 of width 12 runs from 20 / 16 = 1 to 32 / 16 =
// 2, so columns 1 and 2. A box from -40 to -20 ends at column -1 while the start is raised to 0,
// which makes the range empty. The offsets are subtracted in 64 bits so that extreme coordinates
// do not overflow.
TileLayer::CellRange TileLayer::RangeOf(const JexMath::Rectangle& box) const {
    const long long s = TileSizeChecked();
    const long long left = static_cast<long long>(box.X) - XOffset;
    const long long top = static_cast<long long>(box.Y) - TruncateToInt(YOffset);
    const long long right = left + box.Width;
    const long long bottom = top + box.Height;
    // Division truncates toward zero, so a box reaching just left of the grid still starts in
    // column 0; a box that ends on a cell border covers the next cell too.
    CellRange range;
    range.FirstX = static_cast<int>(std::max<long long>(left / s, 0));
    range.LastX = static_cast<int>(std::min<long long>(right / s, Tiles.Width() - 1LL));
    range.FirstY = static_cast<int>(std::max<long long>(top / s, 0));
    range.LastY = static_cast<int>(std::min<long long>(bottom / s, Tiles.Height() - 1LL));
    return range;
}

bool TileLayer::CollidesWithTile(const Jex2DCollidableObject& entity, int tile) const {
    return CollidesWithTile(entity.BoundingBox(), tile);
}

// Compares raw cell values, not atlas indices, so tile 0 asks whether the box touches an empty
// cell.
bool TileLayer::CollidesWithTile(const JexMath::Rectangle& box, int tile) const {
    const CellRange range = RangeOf(box);
    if (range.Empty()) return false;
    for (int x = range.FirstX; x <= range.LastX; ++x)
        for (int y = range.FirstY; y <= range.LastY; ++y)
            if (Tiles.Get(x, y) == tile) return true;
    return false;
}

bool TileLayer::CollidesOnlyWithTile(const Jex2DCollidableObject& entity, int tile) const {
    return CollidesOnlyWithTile(entity.BoundingBox(), tile);
}

bool TileLayer::CollidesOnlyWithTile(const JexMath::Rectangle& box, int tile) const {
    const CellRange range = RangeOf(box);
    // A box that covers no cell counts as true, the opposite of CollidesWithTile. Likewise, a box
    // partly outside the grid is judged by its inside cells alone.
    if (range.Empty()) return true;
    for (int x = range.FirstX; x <= range.LastX; ++x)
        for (int y = range.FirstY; y <= range.LastY; ++y)
            if (Tiles.Get(x, y) != tile) return false;
    return true;
}

// Calls the action once per non-empty cell, column by column, so a value that fills three covered
// cells is reported three times.
void TileLayer::CheckTileCollision(const Jex2DCollidableObject& entity, const CollideAction& collideAction) const {
    const CellRange range = RangeOf(entity.BoundingBox());
    if (range.Empty() || !collideAction) return;
    // The copy keeps the callable alive if the callback replaces or destroys the function object
    // that was passed by reference.
    CollideAction action = collideAction;
    for (int x = range.FirstX; x <= range.LastX; ++x)
        for (int y = range.FirstY; y <= range.LastY; ++y)
            if (const std::uint8_t value = Tiles.Get(x, y); value != 0) action(value);
}

// Points the layer's single mask at the atlas tile for a cell value, so value 5 selects tile 4.
// The returned reference is overwritten by the next call, so use it before asking for another
// cell. Callers must have ruled out 0 and tiles the set lacks, and have checked that the set and
// mask exist.
const JexMask& TileLayer::MaskFor(std::uint8_t value) const {
    const JexMath::Rectangle rect = TileSet->GetTileRectangle(static_cast<std::uint8_t>(value - 1));
    // The tile rectangle is relative to the image; adding the image's own offsets gives the
    // position the mask expects.
    mask->MaskRectangle = JexMath::Rectangle(rect.X + TileSet->TileImage->XOffset, rect.Y + TileSet->TileImage->YOffset,
                                             rect.Width, rect.Height);
    return *mask;
}

bool TileLayer::CheckCollision(const Jex2DCollidableObject& entity, const JexMask* entityMask) const {
    if (!TileSet || !mask) throw InvalidOperation("TileLayer " + Name + ": no tile set to test pixels against");
    const int s = TileSizeChecked();
    const JexMath::Rectangle box = Shifted(entity.BoundingBox());
    // Takes the unshifted box, because RangeOf subtracts the layer offsets itself; passing the
    // shifted one would apply them twice.
    const CellRange range = RangeOf(entity.BoundingBox());
    if (range.Empty()) return false;
    for (int x = range.FirstX; x <= range.LastX; ++x) {
        for (int y = range.FirstY; y <= range.LastY; ++y) {
            const std::uint8_t value = Tiles.Get(x, y);
            // A cell beyond the atlas has no pixels to meet.
            if (value == 0 || !TileSet->HasTile(value - 1)) continue;
            const JexMask& cellMask = MaskFor(value);
            const JexMath::Rectangle cell(x * s, y * s, s, s);
            // Both boxes are in layer coordinates here. Without an entity mask the cell is the
            // only masked side, so it moves to the front of the argument list.
            const bool hit = entityMask ? PixelCollision::IntersectPixels(box, *entityMask, cell, cellMask)
                                        : PixelCollision::IntersectPixels(cell, cellMask, box);
            if (hit) return true;
        }
    }
    return false;
}

// Adds to the caller's sums and does not reset or divide them, so several layers can be gathered
// into one total before taking the mean.
void TileLayer::AccumulateCollisionCenter(const Jex2DCollidableObject& entity, const JexMask* entityMask,
                                          float& centerX, float& centerY, int& numPixels) const {
    if (!TileSet || !mask) throw InvalidOperation("TileLayer " + Name + ": no tile set to test pixels against");
    const int s = TileSizeChecked();
    const JexMath::Rectangle box = entity.BoundingBox();
    const CellRange range = RangeOf(box);
    if (range.Empty()) return;
    const int yOffset = TruncateToInt(YOffset);
    for (int x = range.FirstX; x <= range.LastX; ++x) {
        for (int y = range.FirstY; y <= range.LastY; ++y) {
            const std::uint8_t value = Tiles.Get(x, y);
            if (value == 0 || !TileSet->HasTile(value - 1)) continue;
            const JexMask& cellMask = MaskFor(value);
            // Here the cell is moved into world coordinates and the entity's box stays put, the
            // reverse of CheckCollision, because the summed positions must come out in world
            // pixels.
            const JexMath::Rectangle cell(Saturate32(static_cast<long long>(XOffset) + x * s),
                                          Saturate32(static_cast<long long>(yOffset) + y * s), s, s);
            if (entityMask)
                PixelCollision::AccumulateIntersectionCenter(box, *entityMask, cell, cellMask, centerX, centerY,
                                                             numPixels);
            else
                PixelCollision::AccumulateIntersectionCenter(cell, cellMask, box, centerX, centerY, numPixels);
        }
    }
}

void TileLayer::GetCollisionCenter(const Jex2DCollidableObject& entity, const JexMask* entityMask, float& centerX,
                                   float& centerY) const {
    centerX = 0;
    centerY = 0;
    int numPixels = 0;
    AccumulateCollisionCenter(entity, entityMask, centerX, centerY, numPixels);
    // Reports a miss as not-a-number, since (0, 0) could be a real centre. Such a value compares
    // unequal even to itself, so callers need std::isnan to detect it.
    if (numPixels == 0) {
        centerX = std::numeric_limits<float>::quiet_NaN();
        centerY = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // Turns the sums into a mean: three pixels whose X positions sum to 30 give 10.
    centerX /= static_cast<float>(numPixels);
    centerY /= static_cast<float>(numPixels);
}

void TileLayer::Draw(JexColor tint, float scale, JexMath::Rectangle drawRectangle) const {
    DrawTiles(Tiles, XOffset, YOffset, Depth, tint, scale, drawRectangle);
}

void TileLayer::Draw(JexColor tint, float scale) const {
    // The rectangle counts cells, not pixels, so this covers the whole grid.
    Draw(tint, scale, JexMath::Rectangle(0, 0, Tiles.Width(), Tiles.Height()));
}

void TileLayer::DrawTiles(const TileGrid& tiles, int xOffset, float yOffset, float depth, JexColor tint, float scale,
                          JexMath::Rectangle drawRectangle) const {
    if (!TileSet) throw InvalidOperation("TileLayer " + Name + ": no tile set to draw with");
    const float s = static_cast<float>(TileSizeChecked());
    // Clips to the grid that was passed in, which may differ in size from the layer's own. Right
    // and bottom are exclusive, and a rectangle entirely outside leaves the loops with nothing to
    // do.
    const int left = std::max(drawRectangle.Left(), 0);
    const int top = std::max(drawRectangle.Top(), 0);
    const int right = std::min(drawRectangle.Right(), tiles.Width());
    const int bottom = std::min(drawRectangle.Bottom(), tiles.Height());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t value = tiles.Get(x, y);
            if (value == 0 && !IsBaseLayer) continue;
            // Scaled cell positions are cut to whole pixels before the offset is added: column 3
            // of 16-pixel tiles at scale 1.1 is 52.8 and lands at 52. The offset itself is not
            // scaled.
            const float drawX = static_cast<float>(xOffset + TruncateToInt(static_cast<float>(x) * s * scale));
            const float drawY = yOffset + static_cast<float>(TruncateToInt(static_cast<float>(y) * s * scale));
            // On a base layer an empty cell gets here too, and 0 - 1 wraps to tile index 255 in
            // the byte.
            TileSet->Draw(drawX, drawY, static_cast<std::uint8_t>(value - 1), depth, tint, scale);
        }
    }
}

}  // namespace Jexora
