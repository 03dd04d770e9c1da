/*
 * Splits one picture into equally sized images and turns picture coordinates into a tile and a
 * position inside it. SetPixel changes a tile's pixel copy and queues the tile once;
 * UpdateDirtyImages later uploads from the front of that queue. The dirty flags and the queue
 * describe the same set of tiles and have to change together.
 */
#include "engine/graphics/JexEditableTiledImage.h"

#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"

namespace Jexora {

JexEditableTiledImage::JexEditableTiledImage(int width, int height, int tileWidth, int tileHeight)
    : tileWidth(tileWidth), tileHeight(tileHeight), width(width), height(height) {
    if (tileWidth < 1 || tileHeight < 1 || width < 0 || height < 0)
        throw ArgumentError("JexEditableTiledImage: a " + std::to_string(width) + "x" + std::to_string(height) +
                            " picture cannot have " + std::to_string(tileWidth) + "x" + std::to_string(tileHeight) +
                            " tiles");
    // Rounded up so that a partly used tile still exists: a width of 100 with tiles of 32 gives
    // 3.125, thus 4 tiles. Edge tiles keep the full tile size, and SetPixel does not reach the
    // part beyond the picture.
    numTilesX = TruncateToInt(std::ceil(static_cast<float>(width) / static_cast<float>(tileWidth)));
    numTilesY = TruncateToInt(std::ceil(static_cast<float>(height) / static_cast<float>(tileHeight)));
    std::size_t count = static_cast<std::size_t>(numTilesX) * static_cast<std::size_t>(numTilesY);
    images.reserve(count);
    // Made row by row of the index, tile (i, j) at i + numTilesX * j.
    for (std::size_t n = 0; n < count; ++n) images.push_back(std::make_shared<JexImage>(tileWidth, tileHeight, true));
    dirty.assign(count, false);
}

std::size_t JexEditableTiledImage::TileIndex(int i, int j) const {
    // Without this check an i that is too large would silently name a tile of the next row.
    if (i < 0 || j < 0 || i >= numTilesX || j >= numTilesY)
        throw ArgumentError("JexEditableTiledImage: no tile (" + std::to_string(i) + ", " + std::to_string(j) + ")");
    return static_cast<std::size_t>(i) + static_cast<std::size_t>(numTilesX) * static_cast<std::size_t>(j);
}

const std::shared_ptr<JexImage>& JexEditableTiledImage::Tile(int i, int j) const { return images[TileIndex(i, j)]; }

JexColor JexEditableTiledImage::GetPixel(int x, int y) const {
    if (!ImageRectangle().Contains(x, y)) return JexColor::Transparent;
    // With tiles of 32 x 32, pixel (70, 10) is pixel (6, 10) of tile (2, 0).
    return images[TileIndex(x / tileWidth, y / tileHeight)]->GetPixel(x % tileWidth, y % tileHeight);
}

bool JexEditableTiledImage::SetPixel(int x, int y, JexColor colour) {
    if (!ImageRectangle().Contains(x, y)) return false;
    int i = x / tileWidth, j = y / tileHeight;
    std::size_t index = TileIndex(i, j);
    images[index]->SetPixel(x % tileWidth, y % tileHeight, colour);
    // The flag keeps a tile from being queued again for every further pixel, without searching the
    // queue.
    if (!dirty[index]) {
        dirty[index] = true;
        dirtyImages.emplace_back(i, j);
    }
    return true;
}

void JexEditableTiledImage::UpdateDirtyImages(int maxTilesToUpdate) {
    std::size_t count = 0;
    while (count < dirtyImages.size()) {
        JexMath::Point tile = dirtyImages[count];
        std::size_t index = TileIndex(tile.X, tile.Y);
        images[index]->UpdateImageData();
        // Cleared so that the next edit of this tile queues it again.
        dirty[index] = false;
        ++count;
        if (maxTilesToUpdate > 0 && count >= static_cast<std::size_t>(maxTilesToUpdate)) break;
    }
    // Removed in one step after the loop; the tiles left over keep their flags and their order for
    // the next call.
    dirtyImages.erase(dirtyImages.begin(), dirtyImages.begin() + static_cast<std::ptrdiff_t>(count));
}

void JexEditableTiledImage::Draw(Jex2DGraphicsContext& context, float xOffset, float yOffset, float depth,
                                 JexColor colour, float scale) {
    for (int i = 0; i < numTilesX; ++i)
        for (int j = 0; j < numTilesY; ++j) {
            // Only the tile's position inside the picture is scaled; the offset is added as given.
            float x = static_cast<float>(i * tileWidth) * scale + xOffset;
            float y = static_cast<float>(j * tileHeight) * scale + yOffset;
            context.DrawImage(*images[TileIndex(i, j)], x, y, depth, colour, scale);
        }
}

void JexEditableTiledImage::Destroy() {
    for (auto& image : images) image->Destroy();
}

}  // namespace Jexora
