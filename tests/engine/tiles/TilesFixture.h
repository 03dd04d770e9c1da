#pragma once
// Small fixtures of our own for the tile tests: a 4 x 4 atlas of 16-pixel tiles, the outline
// images the editor's elements use, a tiny "SmallFont", and a scene that records tile draws.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexFontGlyph.h"
#include "engine/graphics/JexImage.h"
#include "engine/tiles/TileContext.h"
#include "engine/tiles/TileLayer.h"
#include "engine/tiles/TileSet.h"
#include "tests/engine/graphics/PixelIndex.h"
#include "tests/engine/input/EngineHarness.h"

namespace TilesTest {

using namespace Jexora;

constexpr int TileSize = 16;

/// Atlas tile i (of 16) is opaque and coloured (i x 16, 255 - i x 16, 128), except tile 1 whose
/// left half is clear (for pixel tests) and tile 15 which is wholly clear.
inline JexColor AtlasColor(int tile) { return JexColor(tile * 16, 255 - tile * 16, 128, 255); }

inline std::shared_ptr<JexImage> MakeAtlas() {
    const int side = 4 * TileSize;
    JexImage::ColorData data(JexoraTest::PixelCount(side, side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int tile = x / TileSize + (y / TileSize) * 4;
            JexColor color = AtlasColor(tile);
            if ((tile == 1 && x % TileSize < TileSize / 2) || tile == 15) color = JexColor::Transparent;
            data[JexoraTest::PixelIndex(x, y, side)] = color;
        }
    return JexImage::FromColorData(data, side, side, true);
}

/// A square frame of the colour, one pixel thick, with a clear middle.
inline std::shared_ptr<JexImage> MakeOutline(int side, JexColor color) {
    JexImage::ColorData data(JexoraTest::PixelCount(side, side), JexColor::Transparent);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (x == 0 || y == 0 || x == side - 1 || y == side - 1) data[JexoraTest::PixelIndex(x, y, side)] = color;
    return JexImage::FromColorData(data, side, side, true);
}

/// Three-by-five glyphs for the letters the tests' triggers use.
inline std::shared_ptr<JexFont> MakeSmallFont() {
    const std::vector<std::pair<char, std::vector<std::string>>> glyphs = {
        {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}},
        {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    };
    const int width = 3 * static_cast<int>(glyphs.size());
    JexImage::ColorData data(JexoraTest::PixelCount(width, 5), JexColor::Transparent);
    std::vector<JexFontGlyph> table;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (glyphs[g].second[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                    data[JexoraTest::PixelIndex(static_cast<int>(g) * 3 + x, y, width)] = JexColor::White;
        table.push_back({static_cast<std::uint16_t>(glyphs[g].first), static_cast<int>(g) * 3, 0, 3, 5});
    }
    auto font = std::make_shared<JexFont>(JexImage::FromColorData(data, width, 5, true), table);
    font->Spacing = 1;
    return font;
}

/// Registers the fixtures with the running game.
inline void RegisterFixtures(JexGame& game) {
    game.AddImage("Atlas", MakeAtlas());
    game.AddImage("SelectionOutline", MakeOutline(6, JexColor::White));
    game.AddImage("MiniMapOutline", MakeOutline(4, JexColor::Yellow));
    game.AddFont("SmallFont", MakeSmallFont());
    // The size popup's number editors.
    game.AddImage("ArrowLeft", MakeOutline(8, JexColor::Green));
    game.AddImage("ArrowRight", MakeOutline(8, JexColor::Green));
}

/// A pixel scene that records every tile drawn through it.
class RecordingScene : public JexPixelScene {
public:
    struct Drawn {
        float X, Y, Depth;
        JexMath::Rectangle Source;
        JexColor Tint;
        float Scale;
    };
    using JexPixelScene::DrawImage;
    void DrawImage(const JexImage& image, float x, float y, float depth, JexMath::Rectangle srcRect, JexColor color,
                   float scale) override {
        Draws.push_back({x, y, depth, srcRect, color, scale});
    }
    std::vector<Drawn> Draws;
};

/// A layer of the size with the given cells (row by row), initialised over the context.
inline std::shared_ptr<TileLayer> MakeLayer(const std::string& name, ETileLayerType type,
                                            const std::shared_ptr<TileContext>& context,
                                            const std::vector<int>& cells = {}) {
    auto layer = std::make_shared<TileLayer>();
    layer->Name = name;
    layer->LayerType = type;
    layer->Initialize("Atlas", context);
    for (std::size_t k = 0; k < cells.size(); ++k)
        layer->Tiles.Set(static_cast<int>(k % static_cast<std::size_t>(context->NumTilesX)),
                         static_cast<int>(k / static_cast<std::size_t>(context->NumTilesX)),
                         static_cast<std::uint8_t>(cells[k]));
    return layer;
}

inline std::shared_ptr<TileContext> MakeContext(int numTilesX, int numTilesY, int scale = 1) {
    auto context = std::make_shared<TileContext>();
    context->TileSize = TileSize;
    context->NumTilesX = numTilesX;
    context->NumTilesY = numTilesY;
    context->Scale = scale;
    return context;
}

/// A headless game with the fixtures registered and the atlas set "Atlas" in the registry.
class TilesTestBase {
public:
    explicit TilesTestBase(const Platform::HeadlessOptions& options = {}) : harness(options) {
        RegisterFixtures(harness.Game());
        TileContext::ClearTileSets();
        atlasContext = MakeContext(1, 1);
        atlas = std::make_shared<TileSet>(std::string("Atlas"), atlasContext);
        TileContext::AddTileSet("Atlas", atlas);
    }
    ~TilesTestBase() { TileContext::ClearTileSets(); }

    Testing::EngineHarness harness;
    std::shared_ptr<TileContext> atlasContext;
    std::shared_ptr<TileSet> atlas;
};

}  // namespace TilesTest
