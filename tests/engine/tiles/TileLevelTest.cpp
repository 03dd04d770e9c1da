// Tile layers and levels: the stored form, bad stored input, drawing, gradients, resizing, tile and
// pixel collisions, and triggers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/JexEntity.h"
#include "engine/graphics/JexMask.h"
#include "engine/tiles/Base64.h"
#include "engine/tiles/TileLevel.h"
#include "engine/tiles/TriggerList.h"
#include "engine/tiles/TriggerType.h"
#include "tests/engine/tiles/TilesFixture.h"

using namespace Jexora;
using namespace TilesTest;

namespace {

// Checks tile layers and whole levels against small grids whose expected results can be worked out
// by hand. MakeLevel builds a 6 x 4 level with one layer of each type, and the storage, drawing,
// collision and gradient tests read or alter their own copy of it. Stored data takes one path:
// PreSave turns a layer's grid into its text, WriteXmlRecord writes the level, ReadXmlRecord reads
// it, and Initialize decodes the text into a grid again. Tests that need other cell patterns make
// single layers on a context of their own.
class TileLevelTest : public ::testing::Test, public TilesTestBase {
protected:
    /// Ground (base, decoration), walls (collision), doors (trigger) and light (gradient).
    TileLevel MakeLevel() {
        // Later tests depend on these exact cells. Ground has 16 filled cells and 8 empty ones,
        // Walls has 12 filled, and the doors of value 3 stand at (4, 1) and (1, 2). Changing a
        // number here changes draw counts and collision results further down.
        TileLevel level;
        level.Name = "Cellar";
        level.TileContext = MakeContext(6, 4);
        level.BackgroundColor = JexColor(10, 20, 30, 255);
        const auto& c = level.TileContext;
        level.TileLayers.push_back(MakeLayer("Ground", ETileLayerType::Decoration, c,
                                             {6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0, 6, 6, 0, 0, 0, 0, 6, 7, 7, 7, 7, 7, 7}));
        level.TileLayers.back()->IsBaseLayer = true;
        level.TileLayers.back()->Depth = 0.75f;
        level.TileLayers.push_back(MakeLayer("Walls", ETileLayerType::Collision, c,
                                             {1, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 2, 1, 1, 1, 1, 1, 1}));
        level.TileLayers.back()->TileSetName = "Atlas";
        level.TileLayers.push_back(
            MakeLayer("Doors", ETileLayerType::Trigger, c, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 3, 0, 0, 0, 0}));
        level.TileLayers.push_back(MakeLayer("Light", ETileLayerType::Gradient, c,
                                             {15, 15, 0, 0, 0, 0, 15, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        return level;
    }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    // Reading fills the records, but each layer still needs Initialize to decode its cells and to
    // receive the level's context. Without that loop the grids and the shared context could not be
    // compared.
    static TileLevel ReadBack(const std::string& document) {
        TileLevel read;
        ReadXmlRecord(Bytes(document), "Cellar.xml", read);
        for (const auto& layer : read.TileLayers) layer->Initialize("Atlas", read.TileContext);
        return read;
    }
};

TEST_F(TileLevelTest, CellsAreStoredRowByRowInBase64) {
    auto context = MakeContext(3, 2);
    auto layer = MakeLayer("L", ETileLayerType::Decoration, context, {1, 0, 0, 0, 0, 5});
    layer->PreSave();
    // Row by row means index = y * 3 + x, so the 5 at index 5 belongs to cell (2, 1).
    const std::uint8_t bytes[] = {1, 0, 0, 0, 0, 5};
    EXPECT_EQ(layer->TileData, Base64::Encode(bytes));
    // Two bytes are 16 bits, which fill three characters of six bits with two bits spare; the "="
    // pads the group to four characters.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{'M', 'a'}), "TWE=");

    auto copy = std::make_shared<TileLayer>();
    copy->TileData = layer->TileData;
    copy->Initialize("Atlas", context);
    EXPECT_EQ(copy->Tiles, layer->Tiles);

    auto empty = MakeLayer("E", ETileLayerType::Decoration, context);
    EXPECT_EQ(empty->Tiles, TileGrid(3, 2));
}

TEST_F(TileLevelTest, LevelIsStoredAndReadBackEqual) {
    TileLevel level = MakeLevel();
    // The XML carries each layer's text form and not its grid, so PreSave has to run before
    // writing or the document would lack the current cells.
    for (const auto& layer : level.TileLayers) layer->PreSave();
    const std::string document = WriteXmlRecord(level);
    EXPECT_NE(document.find("<LayerType>Collision</LayerType>"), std::string::npos);
    EXPECT_NE(document.find("<IsBaseLayer>true</IsBaseLayer>"), std::string::npos);

    TileLevel read = ReadBack(document);
    EXPECT_EQ(read.Name, "Cellar");
    EXPECT_EQ(read.BackgroundColor, level.BackgroundColor);
    EXPECT_EQ(read.TileContext->TileSize, TileSize);
    EXPECT_EQ(read.TileContext->NumTilesX, 6);
    EXPECT_EQ(read.TileContext->NumTilesY, 4);
    EXPECT_EQ(read.TileContext->Scale, 1);
    ASSERT_EQ(read.TileLayers.size(), level.TileLayers.size());
    for (std::size_t i = 0; i < level.TileLayers.size(); ++i) {
        const TileLayer& a = *level.TileLayers[i];
        const TileLayer& b = *read.TileLayers[i];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Tiles, a.Tiles) << a.Name;
        EXPECT_EQ(b.TileSetName, a.TileSetName);
        EXPECT_EQ(b.Depth, a.Depth);
        EXPECT_EQ(b.IsBaseLayer, a.IsBaseLayer);
        EXPECT_EQ(b.LayerType, a.LayerType);
        EXPECT_TRUE(b.Visible);
        EXPECT_EQ(b.TileContext, read.TileContext) << "layers share the level's context";
    }
    EXPECT_EQ(read.TileLayers[0]->TileSet, atlas);
    EXPECT_EQ(read.TileLayers[2]->TileSet, nullptr) << "trigger layers get their atlas from the owner";

    // Writing the read level again gives the same document.
    for (const auto& layer : read.TileLayers) layer->PreSave();
    // Comparing the whole text also covers fields that the checks above don't name, and shows that
    // saving, loading and saving again causes no drift.
    EXPECT_EQ(WriteXmlRecord(read), document);
}

TEST_F(TileLevelTest, BadStoredLevelsFailClearlyAndChangeNothing) {
    TileLevel level = MakeLevel();
    for (const auto& layer : level.TileLayers) layer->PreSave();
    const std::string good = WriteXmlRecord(level);
    const std::string goodData = level.TileLayers[0]->TileData;
    // The document is taken by value, so the good text stays intact for the next case. Only the
    // first match is replaced, which is why the Ground data, from the first layer, is the data
    // that gets damaged.
    auto replaceIn = [&](std::string document, const std::string& from, const std::string& to) {
        const auto at = document.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        document.replace(at, from.size(), to);
        return document;
    };
    auto replace = [&](const std::string& from, const std::string& to) { return replaceIn(good, from, to); };
    struct Case {
        const char* Name;
        std::string Document;
        const char* Says;
    };
    // Each case breaks one rule and names a word its error must contain. In "huge area" the
    // product is 65536 x 65536 = 2^32 cells, which would wrap to 0 in 32 bits. "Pixels overflow"
    // asks for 6 x 16 x 100000000 pixels, beyond a 32-bit int. For the 24 cells the data is 32
    // characters long: 8 of them decode to just 6 bytes, "garbled" keeps the length so that the
    // characters themselves are at fault, and "ragged" leaves 31.
    const Case cases[] = {
        {"zero width", replace("<NumTilesX>6</NumTilesX>", "<NumTilesX>0</NumTilesX>"), "NumTilesX"},
        {"negative height", replace("<NumTilesY>4</NumTilesY>", "<NumTilesY>-4</NumTilesY>"), "NumTilesY"},
        {"huge size", replace("<NumTilesX>6</NumTilesX>", "<NumTilesX>2000000000</NumTilesX>"), "NumTilesX"},
        {"huge area",
         replaceIn(replace("<NumTilesX>6</NumTilesX>", "<NumTilesX>65536</NumTilesX>"), "<NumTilesY>4</NumTilesY>",
                   "<NumTilesY>65536</NumTilesY>"),
         "cells"},
        {"zero tile size", replace("<TileSize>16</TileSize>", "<TileSize>0</TileSize>"), "TileSize"},
        {"pixels overflow", replace("<Scale>1</Scale>", "<Scale>100000000</Scale>"), "pixels"},
        {"not a number", replace("<NumTilesX>6</NumTilesX>", "<NumTilesX>six</NumTilesX>"), "integer"},
        {"short data", replace(goodData, goodData.substr(0, 8)), "needs 24"},
        {"garbled data", replace(goodData, "!!!!" + goodData.substr(4)), "Base64"},
        {"ragged data", replace(goodData, goodData.substr(1)), "multiple of 4"},
        {"unknown layer type", replace("<LayerType>Gradient</LayerType>", "<LayerType>Lava</LayerType>"), "Lava"},
        {"not XML", "<TileLevel><Name>", "Cellar.xml"},
    };
    for (const Case& c : cases) {
        // The target starts as a filled level, so that a read which stored some fields before
        // failing would show up in the checks after the catch.
        TileLevel target = MakeLevel();
        const TileGrid before = target.TileLayers[0]->Tiles;
        try {
            ReadXmlRecord(Bytes(c.Document), "Cellar.xml", target);
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const FormatError& error) {
            // Only FormatError is caught, so another exception type ends the test as a failure.
            // The message must also point to the broken field, since an error raised for a
            // different reason would prove nothing.
            EXPECT_NE(std::string(error.what()).find(c.Says), std::string::npos) << c.Name << ": " << error.what();
        }
        EXPECT_EQ(target.Name, "Cellar") << c.Name;
        EXPECT_EQ(target.TileContext->NumTilesX, 6) << c.Name;
        EXPECT_EQ(target.TileLayers[0]->Tiles, before) << c.Name;
    }

    // A layer handed bad data directly keeps its grid and context as they were.
    auto context = MakeContext(3, 2);
    auto layer = MakeLayer("L", ETileLayerType::Decoration, context, {1, 2, 3, 4, 5, 6});
    const TileGrid before = layer->Tiles;
    layer->TileData = "AQID";  // three bytes of six
    EXPECT_THROW(layer->Initialize("Atlas", context), FormatError);
    // Four characters pass the length rule, so this reaches the check that padding stands only at
    // the end.
    layer->TileData = "AQ=D";
    EXPECT_THROW(layer->Initialize("Atlas", context), FormatError);
    auto huge = MakeContext(70000, 2);
    // The bad text is removed first, so the throw must come from the size. The type differs too:
    // ArgumentError is for a size handed in by the caller, FormatError for stored data.
    layer->TileData.clear();
    EXPECT_THROW(layer->Initialize("Atlas", huge), ArgumentError);
    EXPECT_EQ(layer->Tiles, before);
    EXPECT_EQ(layer->TileContext, context);
    EXPECT_THROW(layer->Resize(0, 5), ArgumentError);
    EXPECT_EQ(layer->Tiles, before);
}

TEST_F(TileLevelTest, DrawsVisibleCellsWithAnimatedTiles) {
    auto scene = std::make_shared<RecordingScene>();
    // Draw takes no scene as an argument, so the recording scene has to be the current one before
    // any layer draws. It is popped again below.
    harness.Game().PushScene(scene);
    TileLevel level = MakeLevel();
    const TileLayer& ground = *level.TileLayers[0];
    const TileLayer& walls = *level.TileLayers[1];

    // The rectangle counts cells, not pixels: columns 0 to 2 of rows 2 and 3. At scale 2 a cell is
    // 32 pixels wide, so row 2 starts at Y 64 and the last cell, (2, 3), at X 64. Cell value 1 is
    // atlas tile 0, since 0 is kept for empty.
    walls.Draw(JexColor::White, 2, JexMath::Rectangle(0, 2, 3, 2));
    // Row 2: (0, 2) = 1; row 3: all 1. Positions are the cell times the tile size and scale.
    ASSERT_EQ(scene->Draws.size(), 4u);
    EXPECT_EQ(scene->Draws[0].X, 0);
    EXPECT_EQ(scene->Draws[0].Y, 64);
    EXPECT_EQ(scene->Draws[3].X, 64);
    EXPECT_EQ(scene->Draws[3].Source, atlas->GetTileRectangle(0));

    // A base layer draws its empty cells as atlas tile 255, which this 16-tile atlas lacks.
    scene->Draws.clear();
    ground.Draw(JexColor::White, 1);
    // 6 + 2 + 2 + 6 filled cells are drawn; the 8 empty ones add nothing because their tile is
    // missing from the atlas.
    EXPECT_EQ(scene->Draws.size(), 16u);
    EXPECT_EQ(scene->Draws[0].Depth, 0.75f);

    // Cells of value 6 and 7 show atlas tiles 5 and 6, which animate as a strip of row 1.
    TileAnimation strip;
    strip.YTileOffset = 1;
    strip.XTileOffsetStart = 1;
    strip.NumFrames = 2;
    strip.SecondsPerFrame = 0.1f;
    atlas->TileAnimations.push_back(strip);
    TileContext::UpdateTileSets(0.2f);
    scene->Draws.clear();
    ground.Draw(JexColor::White, 1, JexMath::Rectangle(0, 0, 1, 1));
    ASSERT_EQ(scene->Draws.size(), 1u);
    // Cell (0, 0) holds 6, atlas tile 5, whose own place is (16, 16). After the update it is drawn
    // from (32, 16), the next frame of the strip, while the grid itself keeps its value.
    EXPECT_EQ(scene->Draws[0].Source, JexMath::Rectangle(32, 16, 16, 16));
    // The rectangle is clipped to the grid.
    scene->Draws.clear();
    walls.Draw(JexColor::White, 1, JexMath::Rectangle(-5, -5, 100, 100));
    // Three cells on the left side, three on the right and six along the bottom row.
    EXPECT_EQ(scene->Draws.size(), 12u);
    harness.Game().PopScene();

    // A layer without a tile set cannot draw.
    EXPECT_THROW(level.TileLayers[2]->Draw(JexColor::White, 1), InvalidOperation);
}

TEST_F(TileLevelTest, TileCollisionsCoverTheFarEdge) {
    TileLevel level = MakeLevel();
    const TileLayer& walls = *level.TileLayers[1];
    // With asks whether at least one covered cell holds the tile, Only whether no covered cell
    // holds another. A box that covers no cell of the grid therefore gives false for With but true
    // for Only, as the box at (200, 200) shows. A caller using Only as proof of contact must first
    // know that the box lies on the grid.
    struct Case {
        JexMath::Rectangle Box;
        int Tile;
        bool With, Only;
    };
    const Case cases[] = {
        // A 16 x 16 box at (0, 0) covers columns 0 and 1 and rows 0 and 1.
        {{0, 0, 16, 16}, 1, true, false},  {{0, 0, 15, 15}, 1, true, true},
        {{-5, 0, 10, 10}, 1, true, true},                                       // starts in column 0
        {{-20, 0, 3, 3}, 1, false, true},                                       // only column -1, which is skipped
        {{-20, 0, 10, 10}, 1, true, true},                                      // reaches into column 0
        {{90, 0, 4, 4}, 2, true, true},    {{200, 200, 5, 5}, 1, false, true},  // wholly outside
        {{20, 20, 40, 8}, 0, true, true},  {{0, 48, 95, 15}, 1, true, true},
    };
    // The far edge X + Width counts as covered: a 16-wide box at 0 reaches 16 / 16 = column 1 and
    // meets an empty cell, while a 15-wide one stays in column 0.
    for (const Case& c : cases) {
        EXPECT_EQ(walls.CollidesWithTile(c.Box, c.Tile), c.With) << c.Box.ToString();
        EXPECT_EQ(walls.CollidesOnlyWithTile(c.Box, c.Tile), c.Only) << c.Box.ToString();
    }

    // The offsets move the layer; the scale does not.
    TileLayer& shifted = *level.TileLayers[1];
    shifted.XOffset = 100;
    shifted.YOffset = 0.9f;
    EXPECT_TRUE(shifted.CollidesOnlyWithTile(JexMath::Rectangle(120, 16, 10, 10), 0));
    EXPECT_TRUE(shifted.CollidesWithTile(JexMath::Rectangle(100, 0, 1, 1), 1));
    // shifted and walls are the same layer, so the offsets must go back to 0 before the checks
    // below, which count from the grid's own origin.
    shifted.XOffset = 0;
    shifted.YOffset = 0;

    JexEntity entity;
    entity.X = 70;
    entity.Y = 40;
    entity.Width = 26;
    entity.Height = 10;
    std::vector<int> hits;
    walls.CheckTileCollision(entity, [&](int tile) { hits.push_back(tile); });
    // The entity covers columns 4 to 6 and rows 2 to 3; column 6 is off the grid. Cells are
    // visited column by column: (4, 2) is empty and not reported, then (4, 3) = 1, (5, 2) = 2 and
    // (5, 3) = 1. Going row by row would give 2, 1, 1.
    EXPECT_EQ(hits, (std::vector<int>{1, 2, 1}));

    EXPECT_EQ(walls.GetTileFromWorldPosition(95, 40), 2);
    // A position off the grid reads as 0, the same as an empty cell, so callers can't tell the two
    // apart by the result.
    EXPECT_EQ(walls.GetTileFromWorldPosition(-100, 40), 0);
}

TEST_F(TileLevelTest, PixelCollisionsMeetOnlyDrawnPixels) {
    auto context = MakeContext(4, 2);
    // Cell (1, 0) shows atlas tile 1 (left half clear); cell (2, 0) atlas tile 15 (all clear);
    // cell (3, 0) is beyond the 16-tile atlas.
    auto layer = MakeLayer("Pixels", ETileLayerType::Collision, context, {0, 2, 16, 40, 0, 0, 0, 0});
    // Passing null for the mask makes the entity's whole 4 x 4 rectangle count as solid.
    JexEntity probe;
    probe.Width = 4;
    probe.Height = 4;
    auto at = [&](float x, float y) {
        probe.X = x;
        probe.Y = y;
        return layer->CheckCollision(probe, nullptr);
    };
    EXPECT_FALSE(at(17, 4)) << "clear half of the tile";
    EXPECT_TRUE(at(22, 4)) << "reaches the drawn half at x 24";
    EXPECT_TRUE(at(28, 4));
    EXPECT_FALSE(at(36, 4)) << "a wholly clear tile";
    EXPECT_FALSE(at(52, 4)) << "a cell beyond the atlas hits nothing";
    EXPECT_FALSE(at(4, 20));

    float cx = 0, cy = 0;
    probe.X = 22;
    probe.Y = 4;
    layer->GetCollisionCenter(probe, nullptr, cx, cy);
    // The centre is the mean of the overlapping pixels' midpoints: (24.5 + 25.5) / 2 = 25 across,
    // and rows 4 to 7 give 6 down.
    EXPECT_FLOAT_EQ(cx, 25.0f);  // pixels 24 and 25 overlap
    EXPECT_FLOAT_EQ(cy, 6.0f);
    probe.X = 17;
    layer->GetCollisionCenter(probe, nullptr, cx, cy);
    // With no overlap there is no centre, and the result is NaN. It compares false with every
    // number, so callers need isnan or a collision check first.
    EXPECT_TRUE(std::isnan(cx));

    // With a mask of its own, only the entity's solid pixels count.
    auto dot = JexImage::FromColorData(
        JexImage::ColorData{JexColor::Transparent, JexColor::Transparent, JexColor::Transparent, JexColor::White}, 2, 2,
        true);
    // Only the lower right pixel, (1, 1), is solid. At X 23 it falls on 24, the first drawn
    // column; at X 22 it falls on 23, which is still clear.
    JexMask mask(dot);
    mask.MaskRectangle = JexMath::Rectangle(0, 0, 2, 2);
    probe.Width = 2;
    probe.Height = 2;
    probe.X = 23;
    EXPECT_TRUE(layer->CheckCollision(probe, &mask)) << "the solid pixel sits at x 24";
    probe.X = 22;
    EXPECT_FALSE(layer->CheckCollision(probe, &mask));

    auto gradient = MakeLayer("G", ETileLayerType::Gradient, context);
    // Gradient cells hold light levels, not atlas tiles, so there are no pixels to test against.
    EXPECT_THROW(gradient->CheckCollision(probe, nullptr), InvalidOperation);
}

TEST_F(TileLevelTest, GradientSamplesBetweenCellCentres) {
    TileLevel level = MakeLevel();
    const TileLayer& light = *level.TileLayers[3];
    // Pixel (8, 8) is the centre of cell (0, 0), so its level counts alone: 15 / 15 = 1.
    EXPECT_FLOAT_EQ(light.GetInterpolatedGradientValue(8, 8), 1.0f);
    // Halfway between the centres of (1, 0) = 15 and (2, 0) = 0.
    EXPECT_FLOAT_EQ(light.GetInterpolatedGradientValue(32, 8), 0.5f);
    // This point is equally far from four centres, of which only (1, 1) is lit: 15 / 4 / 15 =
    // 0.25.
    EXPECT_FLOAT_EQ(light.GetInterpolatedGradientValue(32, 32), 0.25f);
    // Beyond the grid the edge cells are read.
    EXPECT_FLOAT_EQ(light.GetInterpolatedGradientValue(95, 63), 0.0f);
}

TEST_F(TileLevelTest, GradientReadsTheEdgeCellBeforeTheFirstCentre) {
    // Bright in the top-left cell, dark beside and below it: before the first centre the value
    // stays that of the edge cell, never more than full or less than none.
    auto context = MakeContext(3, 3);
    // The bright diagonal makes a missing clamp visible in both directions. Carrying the slope on
    // past the first centre would give 1.25 at (4, 8) and -0.25 at (4, 24).
    auto light = MakeLayer("L", ETileLayerType::Gradient, context, {15, 0, 0, 0, 15, 15, 0, 15, 15});
    const float s = static_cast<float>(TileSize);
    struct Probe {
        float X, Y, Expected;
    };
    // The last probe shows that only the axis outside the centres is held: X stays at column 0,
    // while Y still blends rows 0 and 1 to 0.5.
    const Probe probes[] = {
        {0, 0, 1},
        {s * 0.25f, s * 0.5f, 1},
        {s * 0.5f, s * 0.25f, 1},
        {s * 0.5f, s * 0.5f, 1},
        {s * 0.25f, s * 1.5f, 0},
        {s * 1.5f, s * 0.25f, 0},
        {s * 0.25f, s * 2.5f, 0},
        {s * 2.5f, s * 0.25f, 0},
        {s * 0.25f, s, 0.5f},
    };
    for (const Probe& p : probes)
        EXPECT_FLOAT_EQ(light->GetInterpolatedGradientValue(p.X, p.Y), p.Expected) << p.X << ", " << p.Y;
}

TEST_F(TileLevelTest, ResizeKeepsWhatFits) {
    auto context = MakeContext(10, 10);
    std::vector<int> cells(100);
    // Values 1 to 100 are all different and never 0, so a moved cell can be recognised and a 0 can
    // only be a new one.
    for (int i = 0; i < 100; ++i) cells[static_cast<std::size_t>(i)] = i + 1;
    auto layer = MakeLayer("R", ETileLayerType::Decoration, context, cells);
    layer->Resize(5, 12);
    // The test sets the context to the layer's new size itself, so that the two agree when the
    // layer is saved.
    context->NumTilesX = 5;
    context->NumTilesY = 12;
    ASSERT_EQ(layer->Tiles.Width(), 5);
    ASSERT_EQ(layer->Tiles.Height(), 12);
    // Cell (4, 9) keeps 95 although its index changes from 94 to 49, so cells are carried over by
    // position and not by index.
    EXPECT_EQ(layer->Tiles.Get(4, 9), 4 + 9 * 10 + 1);
    EXPECT_EQ(layer->Tiles.Get(0, 10), 0);
    EXPECT_EQ(layer->Tiles.Get(4, 11), 0);
    layer->PreSave();
    // 5 x 12 cells at one byte each; 100 would mean that the old grid had been saved.
    EXPECT_EQ(Base64::DecodedLength(layer->TileData, "R"), 60u);
}

TEST_F(TileLevelTest, TriggersListTheirCellsAndStayUnique) {
    auto context = MakeContext(4, 2);
    auto layer = MakeLayer("T", ETileLayerType::Trigger, context, {0, 0, 0, 4, 0, 4, 0, 0});
    auto door = std::make_shared<TriggerType>();
    door->CreateTileList(4, layer);
    // The list runs row by row, so (3, 0) comes before (1, 1) despite its higher column.
    EXPECT_EQ(door->Tiles, (std::vector<TilePosition>{{3, 0}, {1, 1}}));
    // A second call replaces the earlier list instead of adding to it, and a value found nowhere
    // leaves it empty with the layer still set.
    door->CreateTileList(9, layer);
    EXPECT_TRUE(door->Tiles.empty());
    EXPECT_EQ(door->TileLayer, layer);
    door->Update(1);  // no action: nothing

    // An entry can be looked up by name or by tile value, so both must be unique. A clash in
    // either one refuses the whole entry.
    TriggerList<TriggerType> list;
    list.AddEntry("Door", 3, door);
    try {
        list.AddEntry("Door", 4, std::make_shared<TriggerType>());
        ADD_FAILURE();
    } catch (const InvalidOperation& error) {
        EXPECT_STREQ(error.what(), "The trigger list already contains [Door]");
    }
    try {
        list.AddEntry("Exit", 3, std::make_shared<TriggerType>());
        ADD_FAILURE();
    } catch (const InvalidOperation& error) {
        EXPECT_STREQ(error.what(), "The trigger list already contains tile [3]");
    }
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(list["Door"], door);
    EXPECT_EQ(list[3], door);
    EXPECT_EQ(door->TriggerString, "Door");
    // The refused "Exit" left no name behind, which is also why the same name can be added with
    // tile 5 below.
    EXPECT_THROW(list["Exit"], LookupError);

    float seen = 0;
    auto exit = std::make_shared<TriggerType>();
    exit->UpdateAction = [&](float seconds) { seen += seconds; };
    list.AddEntry("Exit", 5, exit);
    // Update passes the elapsed seconds to the entries; door has no action and adds nothing, so
    // the sum is 0.5 from exit alone.
    list.Update(0.5f);
    EXPECT_EQ(seen, 0.5f);
    EXPECT_EQ(list.Values(), (std::vector<std::shared_ptr<TriggerType>>{door, exit}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
