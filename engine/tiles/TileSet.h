#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/tiles/TileAnimation.h"

namespace Jexora {

class JexFont;
class JexImage;
class TileContext;
class TriggerType;

/// An atlas image cut into square tiles of the context's tile size: the source rectangle and
/// average colour of each tile, single-tile drawing into the current scene, and strips that
/// animate by moving their source rectangles. Atlas tile (c, r) has index c + r x NumTilesX.
class TileSet {
public:
    using TriggerTypeList = std::vector<std::shared_ptr<TriggerType>>;

    TileSet(std::shared_ptr<JexImage> image, std::shared_ptr<Jexora::TileContext> tileContext);
    /// The image of that name from the application object's registry (an atlas-less set when
    /// the name is not registered; initialising it is then an error).
    TileSet(const std::string& imageName, std::shared_ptr<Jexora::TileContext> tileContext);
    /// A lettered trigger atlas drawn with the registered font "SmallFont".
    TileSet(const TriggerTypeList& triggerTypes, const std::shared_ptr<Jexora::TileContext>& tileContext);

    /// A record field the constructors leave alone.
    std::string ImageName;
    std::shared_ptr<Jexora::TileContext> TileContext;
    std::vector<TileAnimation> TileAnimations;
    std::shared_ptr<JexImage> TileImage;
    /// Average colour per atlas tile; empty while the atlas keeps no CPU pixel copy.
    std::vector<JexColor> TileColors;

    int NumTilesX() const;
    int NumTilesY() const;
    /// Whether the atlas has a tile of that index.
    bool HasTile(int tile) const { return tile >= 0 && static_cast<std::size_t>(tile) < tileRectangles.size(); }

    /// Rebuilds the tile rectangles (dropping animation progress) and, with a CPU pixel copy, the
    /// colours. Throws InvalidOperation without an atlas, ArgumentError for a tile size below 1.
    void Initialize();
    void CalculateTileColors();
    /// The average of the atlas pixels in the tile's current rectangle, channel by channel.
    JexColor GetTileColor(int tile) const;
    /// The current source rectangle; empty for an index beyond the atlas.
    JexMath::Rectangle GetTileRectangle(std::uint8_t tile) const;
    /// The cell value showing atlas column x, row y: x + y x NumTilesX + 1, as a byte.
    std::uint8_t GetTile(int x, int y) const;
    void Update(float secondsElapsed);
    void UpdateAnimation(const TileAnimation& animation);
    /// Draws one atlas tile through the current 2D scene; an index beyond the atlas draws nothing.
    /// Throws InvalidOperation when the current scene is not a 2D scene.
    void Draw(float x, float y, std::uint8_t tile, float depth, JexColor tint, float scale) const;

    /// Tile i from the left is colour i's red, green and blue at alpha 32.
    static std::shared_ptr<JexImage> GenerateColorTileImage(const std::vector<JexColor>& colors, int tileSize);
    /// 16 x 16 slots; slot b of numValues is white at alpha b / numValues x 255.
    static std::shared_ptr<JexImage> GenerateGradientImage(int numValues, int tileSize);
    /// 16 x 16 opaque red slots; each trigger's slot is dark and lettered with its text, which is
    /// clipped to the slot.
    static std::shared_ptr<JexImage> GenerateAlphanumericTileImage(const TriggerTypeList& triggerTypes,
                                                                   const JexFont& font, int tileSize);

private:
    int TileSizeChecked() const;

    std::vector<JexMath::Rectangle> tileRectangles;
};

}  // namespace Jexora
