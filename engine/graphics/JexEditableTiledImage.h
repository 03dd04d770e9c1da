#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/JexCanvas2D.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Point.h"

namespace Jexora {

class JexImage;
class Jex2DGraphicsContext;

/// A large editable picture held as a grid of equal tile images. It remembers which tiles changed
/// and uploads them a few per call, so that big edits cost small uploads spread over frames.
class JexEditableTiledImage : public JexCanvas2D<JexColor> {
public:
    using JexCanvas2D<JexColor>::SetPixel;

    /// Throws ArgumentError for a tile size below 1 or a negative picture size.
    JexEditableTiledImage(int width, int height, int tileWidth, int tileHeight);

    JexMath::Rectangle ImageRectangle() const override { return {0, 0, width, height}; }
    int ImageWidth() const override { return width; }
    int ImageHeight() const override { return height; }
    /// Transparent outside the picture.
    JexColor GetPixel(int x, int y) const override;
    bool SetPixel(int x, int y) override { return SetPixel(x, y, penColor); }
    bool SetPixel(int x, int y, JexColor colour) override;

    /// Uploads waiting tiles in the order of their first change; 0 or less uploads them all.
    void UpdateDirtyImages(int maxTilesToUpdate);
    void Draw(Jex2DGraphicsContext& context, float xOffset, float yOffset, float depth, JexColor colour, float scale);
    void Destroy();

    int NumTilesX() const { return numTilesX; }
    int NumTilesY() const { return numTilesY; }
    const std::shared_ptr<JexImage>& Tile(int i, int j) const;
    /// Tiles waiting for upload, as (i, j).
    const std::vector<JexMath::Point>& DirtyImages() const { return dirtyImages; }

private:
    std::size_t TileIndex(int i, int j) const;

    int tileWidth;
    int tileHeight;
    int numTilesX = 0;
    int numTilesY = 0;
    int width;
    int height;
    std::vector<std::shared_ptr<JexImage>> images;  // tile (i, j) at i + numTilesX * j
    std::vector<bool> dirty;
    std::vector<JexMath::Point> dirtyImages;
};

}  // namespace Jexora
