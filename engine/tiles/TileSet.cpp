/*
 * Cuts an atlas image into square tiles and answers questions about them by index, counted row by
 * row from 0. Initialize builds the source rectangles and, where pixel data is present, an average
 * colour for each tile. Update then animates by shifting those rectangles, so Draw and
 * GetTileRectangle follow the current frame without changes to the level's tile numbers. The
 * static generators are independent of this state and produce atlases of plain colours, an alpha
 * ramp or lettered trigger tiles.
 */
#include "engine/tiles/TileSet.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/Utf8.h"
#include "engine/tiles/TileContext.h"
#include "engine/tiles/TriggerType.h"

namespace Jexora {

namespace {

// Runs while the constructor's arguments are evaluated, so a missing application object is
// reported before any construction starts.
std::shared_ptr<JexImage> RegisteredImage(const std::string& imageName) {
    if (!JexGame::Instance) throw InvalidOperation("TileSet " + imageName + ": no application object");
    return JexGame::Instance->GetImage(imageName);
}

// Works before the TileSet exists, so it checks the context itself instead of relying on
// TileSizeChecked.
std::shared_ptr<JexImage> TriggerAtlas(const TileSet::TriggerTypeList& triggerTypes,
                                       const std::shared_ptr<TileContext>& tileContext) {
    if (!JexGame::Instance) throw InvalidOperation("TileSet: a trigger atlas needs the application object");
    if (!tileContext) throw ArgumentError("TileSet: a trigger atlas needs a tile context");
    std::shared_ptr<JexFont> font = JexGame::Instance->GetFont("SmallFont");
    return TileSet::GenerateAlphanumericTileImage(triggerTypes, *font, tileContext->TileSize);
}

void CheckTileSize(int tileSize, const char* generator) {
    // 16 x 16 slots of this edge must stay a sane image.
    if (tileSize <= 0 || tileSize > 1024)
        throw ArgumentError(std::string("TileSet::") + generator + ": tile size must lie in 1..1024, not " +
                            std::to_string(tileSize));
}

// Slots run row by row in a grid of 16 columns. Slot 35 at tile size 16 is column 3, row 2, so its
// corner is (48, 32). There is no bounds check: callers must keep the slot in 0..255 and pass data
// for the full grid.
void FillSlot(JexImage::ColorData& data, int width, int slot, int tileSize, JexColor color) {
    const int left = (slot % 16) * tileSize;
    const int top = (slot / 16) * tileSize;
    for (int y = top; y < top + tileSize; ++y)
        for (int x = left; x < left + tileSize; ++x)
            data[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y)] = color;
}

}  // namespace

// The two constructors below delegate here, so Initialize runs for them too.
TileSet::TileSet(std::shared_ptr<JexImage> image, std::shared_ptr<Jexora::TileContext> tileContext)
    : TileContext(std::move(tileContext)), TileImage(std::move(image)) {
    Initialize();
}

TileSet::TileSet(const std::string& imageName, std::shared_ptr<Jexora::TileContext> tileContext)
    : TileSet(RegisteredImage(imageName), std::move(tileContext)) {}

TileSet::TileSet(const TriggerTypeList& triggerTypes, const std::shared_ptr<Jexora::TileContext>& tileContext)
    : TileSet(TriggerAtlas(triggerTypes, tileContext), tileContext) {}

// Throws for a missing context or a size below 1, whereas NumTilesX and NumTilesY answer 0 in
// those cases.
int TileSet::TileSizeChecked() const {
    if (!TileContext) throw InvalidOperation("TileSet " + ImageName + ": no tile context");
    if (TileContext->TileSize <= 0)
        throw ArgumentError("TileSet " + ImageName + ": tile size must be positive, not " +
                            std::to_string(TileContext->TileSize));
    return TileContext->TileSize;
}

// Whole tiles only: an image 70 wide with 16-pixel tiles has 4 columns, and the last 6 pixels are
// ignored.
int TileSet::NumTilesX() const {
    return TileImage && TileContext && TileContext->TileSize > 0 ? TileImage->Width / TileContext->TileSize : 0;
}

int TileSet::NumTilesY() const {
    return TileImage && TileContext && TileContext->TileSize > 0 ? TileImage->Height / TileContext->TileSize : 0;
}

void TileSet::Initialize() {
    if (!TileImage) throw InvalidOperation("TileSet " + ImageName + ": no atlas image to initialise from");
    const int s = TileSizeChecked();
    const int columns = NumTilesX();
    const int rows = NumTilesY();
    // Rebuilding from scratch also undoes any shifts made by animations. Index is column + row *
    // columns: with 8 columns, column 3 of row 2 is tile 19, at (48, 32) for 16-pixel tiles.
    tileRectangles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), JexMath::Rectangle());
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            tileRectangles[static_cast<std::size_t>(c) +
                           static_cast<std::size_t>(r) * static_cast<std::size_t>(columns)] =
                JexMath::Rectangle(c * s, r * s, s, s);
    // Emptied first so that colours of an earlier atlas cannot remain. Without pixel data the list
    // stays empty, and the mini-map then treats the tiles as transparent.
    TileColors.clear();
    if (TileImage->HaveData()) CalculateTileColors();
}

void TileSet::CalculateTileColors() {
    const int count = NumTilesX() * NumTilesY();
    TileColors.assign(static_cast<std::size_t>(count), JexColor());
    // Averages the pixels each rectangle covers at this moment, so a call after an animation step
    // sees the shifted frames.
    for (int i = 0; i < count; ++i) TileColors[static_cast<std::size_t>(i)] = GetTileColor(i);
}

// Averages each channel separately over the tile, rounding down. Colour is not weighted by alpha,
// so transparent pixels count in full: a tile half 255 and half 0 in a channel gives 127.
JexColor TileSet::GetTileColor(int tile) const {
    if (!HasTile(tile)) throw ArgumentError("TileSet " + ImageName + ": no atlas tile " + std::to_string(tile));
    const JexMath::Rectangle rect = tileRectangles[static_cast<std::size_t>(tile)];
    long long r = 0, g = 0, b = 0, a = 0, count = 0;
    for (int y = rect.Y; y < rect.Bottom(); ++y) {
        for (int x = rect.X; x < rect.Right(); ++x) {
            const JexColor pixel = TileImage->GetPixel(x, y);
            r += pixel.R;
            g += pixel.G;
            b += pixel.B;
            a += pixel.A;
            ++count;
        }
    }
    // An empty rectangle has no pixels to divide by.
    if (count == 0) return JexColor();
    return JexColor(static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                    static_cast<std::uint8_t>(b / count), static_cast<std::uint8_t>(a / count));
}

// Takes the index from 0, not the layer value, which is one higher. An unknown tile gives an empty
// rectangle instead of an exception.
JexMath::Rectangle TileSet::GetTileRectangle(std::uint8_t tile) const {
    return HasTile(tile) ? tileRectangles[tile] : JexMath::Rectangle();
}

// Returns the layer value, one above the index: with 8 columns, (3, 2) is index 19 and gives 20.
// Just the low eight bits are kept, so indexes from 255 on wrap round through 0.
std::uint8_t TileSet::GetTile(int x, int y) const {
    return static_cast<std::uint8_t>((x + y * NumTilesX() + 1) & 0xFF);
}

void TileSet::Update(float secondsElapsed) {
    for (TileAnimation& animation : TileAnimations) {
        animation.Update(secondsElapsed);
        if (animation.Dirty) UpdateAnimation(animation);
    }
}

// Moves each rectangle in the animated run one tile to the right, and the last back to the start.
// With 16-pixel tiles, start column 2 and 3 frames, the run covers 32 up to 80, so X goes 32, 48,
// 64 and back to 32. All tiles of the run step together, each showing the next one's picture.
void TileSet::UpdateAnimation(const TileAnimation& animation) {
    const long long s = TileSizeChecked();
    const long long start = s * animation.XTileOffsetStart;
    const long long end = s * (static_cast<long long>(animation.XTileOffsetStart) + animation.NumFrames);
    const long long row = s * animation.YTileOffset;
    for (JexMath::Rectangle& rect : tileRectangles) {
        // Rectangles are picked by where they point now, not by index. Each step stays between
        // start and end, so the same ones are found next time.
        if (rect.Y != row || rect.X < start || rect.X >= end) continue;
        const long long next = rect.X + s;
        rect.X = static_cast<std::int32_t>(next == end ? start : next);
    }
}

void TileSet::Draw(float x, float y, std::uint8_t tile, float depth, JexColor tint, float scale) const {
    if (!JexGame::Instance) throw InvalidOperation("TileSet::Draw needs the application object");
    auto scene = std::dynamic_pointer_cast<JexScene2D>(JexGame::Instance->Scene());
    if (!scene) throw InvalidOperation("TileSet::Draw needs a 2D scene as the current scene");
    // A missing tile draws nothing, but the application object and 2D scene are required even
    // then.
    if (!TileImage || !HasTile(tile)) return;
    scene->DrawImage(*TileImage, x, y, depth, tileRectangles[tile], tint, scale);
}

std::shared_ptr<JexImage> TileSet::GenerateColorTileImage(const std::vector<JexColor>& colors, int tileSize) {
    CheckTileSize(tileSize, "GenerateColorTileImage");
    if (colors.empty() || colors.size() > 4096)
        throw ArgumentError("TileSet::GenerateColorTileImage: needs 1 to 4096 colours, not " +
                            std::to_string(colors.size()));
    const int width = tileSize * static_cast<int>(colors.size());
    JexImage::ColorData data(static_cast<std::size_t>(width) * static_cast<std::size_t>(tileSize));
    for (int y = 0; y < tileSize; ++y)
        for (int x = 0; x < width; ++x) {
            // Each colour fills tileSize columns: at size 16, x = 40 takes colors[2].
            const JexColor c = colors[static_cast<std::size_t>(x / tileSize)];
            // The colour's own alpha is replaced by 32 of 255, which keeps the tiles faint.
            data[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y)] =
                JexColor(c.R, c.G, c.B, std::uint8_t{32});
        }
    return JexImage::FromColorData(data, width, tileSize);
}

std::shared_ptr<JexImage> TileSet::GenerateGradientImage(int numValues, int tileSize) {
    CheckTileSize(tileSize, "GenerateGradientImage");
    const int side = 16 * tileSize;
    JexImage::ColorData data(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), JexColor::Transparent);
    // The grid holds no more than 256 slots. Zero or a negative count skips the loop, and with it
    // the division, leaving a fully transparent image.
    const int slots = std::min(numValues, 256);
    for (int b = 0; b < slots; ++b) {
        // Divides by the count, so full alpha is not reached: four values give alphas 0, 63, 127
        // and 191.
        const float fraction = static_cast<float>(b) / static_cast<float>(numValues);
        FillSlot(data, side, b, tileSize, JexColor(255, 255, 255, static_cast<int>(fraction * 255)));
    }
    return JexImage::FromColorData(data, side, side);
}

std::shared_ptr<JexImage> TileSet::GenerateAlphanumericTileImage(const TriggerTypeList& triggerTypes,
                                                                 const JexFont& font, int tileSize) {
    CheckTileSize(tileSize, "GenerateAlphanumericTileImage");
    const int side = 16 * tileSize;
    // Slots that no trigger claims keep this red.
    JexImage::ColorData data(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), JexColor::Red);
    std::shared_ptr<JexImage::ColorData> glyphPixels;
    int glyphSpan = 0;
    // Fetched once for all triggers. Without a font image the slots are still filled, but carry no
    // letters.
    if (const std::shared_ptr<JexImage>& fontImage = font.FontImage()) {
        glyphPixels = fontImage->GetData();
        glyphSpan = fontImage->ActualWidth();
    }
    for (const std::shared_ptr<TriggerType>& trigger : triggerTypes) {
        if (!trigger) continue;
        const int t = trigger->TriggerTile;
        // A tile number outside the 256 slots has no lettered tile.
        if (t < 0 || t > 255) continue;
        // Clears the slot, so where two triggers share a tile number the later one replaces the
        // earlier.
        FillSlot(data, side, t, tileSize, JexColor(0, 0, 0, 60));
        const int slotLeft = (t % 16) * tileSize;
        const int slotTop = (t / 16) * tileSize;
        float w = 0, h = 0;
        font.MeasureString(trigger->TriggerString, 1.0f, w, h);
        // Centres the text: 20 pixels in a 32-pixel tile start 6 in. Text wider than the tile
        // gives a negative margin, and both ends are then clipped below.
        int x = slotLeft + (tileSize - TruncateToInt(w)) / 2;
        const int y = slotTop + (tileSize - TruncateToInt(h)) / 2;
        const std::shared_ptr<JexImage>& fontImage = font.FontImage();
        Utf8::ForEachCodePoint(trigger->TriggerString, [&](char32_t character) {
            const JexFontGlyph& glyph = font.GetGlyph(character);
            // The glyphPixels test also protects fontImage, which is null when there are no
            // pixels.
            for (int row = 0; glyphPixels && row < glyph.Height; ++row) {
                for (int column = 0; column < glyph.Width; ++column) {
                    const long long sx = static_cast<long long>(fontImage->XOffset) + glyph.X + column;
                    const long long sy = static_cast<long long>(fontImage->YOffset) + glyph.Y + row;
                    const long long index = sx + sy * glyphSpan;
                    // The column needs its own check: sx equal to glyphSpan would still give a
                    // valid index, but one in the next row.
                    if (sx < 0 || sx >= glyphSpan || index < 0 ||
                        static_cast<std::size_t>(index) >= glyphPixels->size())
                        continue;
                    const JexColor pixel = (*glyphPixels)[static_cast<std::size_t>(index)];
                    // Skipping clear pixels keeps the dark slot visible around the letters. Others
                    // are copied with their own alpha, not blended.
                    if (pixel.A == 0) continue;
                    const int dx = x + column;
                    const int dy = y + row;
                    // Lettering that does not fit is clipped to its slot.
                    if (dx < slotLeft || dx >= slotLeft + tileSize || dy < slotTop || dy >= slotTop + tileSize)
                        continue;
                    data[static_cast<std::size_t>(dx) + static_cast<std::size_t>(side) * static_cast<std::size_t>(dy)] =
                        pixel;
                }
            }
            // Advances even if the glyph drew nothing, so blanks keep their width. Truncated
            // spacing keeps letters on whole pixels.
            x += glyph.Width + TruncateToInt(font.Spacing);
        });
    }
    return JexImage::FromColorData(data, side, side);
}

}  // namespace Jexora
