// Tile sets: cutting, colours, strip animation, the registry, drawing and the generated atlases.
#include <gtest/gtest.h>

#include "engine/tiles/TriggerType.h"
#include "tests/engine/graphics/PixelIndex.h"
#include "tests/engine/tiles/TilesFixture.h"

using namespace Jexora;
using namespace TilesTest;

namespace {

// Each test gets its own harness and a fresh atlas already registered as "Atlas", so a test may
// animate, replace or clear tile sets without affecting the next one. The base class clears the
// static registry on the way in and on the way out.
class TileSetTest : public ::testing::Test, public TilesTestBase {};

TEST_F(TileSetTest, CutsTheAtlasAndAveragesEachTile) {
    EXPECT_EQ(atlas->NumTilesX(), 4);
    EXPECT_EQ(atlas->NumTilesY(), 4);
    // GetTile counts from one, while GetTileRectangle and TileColors count from zero: rectangle 6
    // is column 2, row 1, which starts at (32, 16).
    EXPECT_EQ(atlas->GetTile(3, 2), 3 + 2 * 4 + 1);
    EXPECT_EQ(atlas->GetTileRectangle(6), JexMath::Rectangle(32, 16, 16, 16));
    ASSERT_EQ(atlas->TileColors.size(), 16u);
    EXPECT_EQ(atlas->TileColors[5], AtlasColor(5));
    // Half clear: every channel is the integer mean over the tile.
    const JexColor full = AtlasColor(1);
    // Tile 1 has 128 opaque pixels out of 256, so green is 239 x 128 / 256 = 119 and alpha is 255
    // x 128 / 256 = 127, both rounded down.
    EXPECT_EQ(atlas->TileColors[1], JexColor(full.R / 2, full.G / 2, full.B / 2, 127));
    EXPECT_EQ(atlas->TileColors[15], JexColor::Transparent);

    // 16 pixels and a 256-pixel atlas: the edge case of a full 16 x 16 atlas.
    auto context = MakeContext(1, 1);
    TileSet big(JexImage::FromColorData(JexImage::ColorData(256 * 256), 256, 256), context);
    EXPECT_EQ(big.NumTilesX(), 16);
    EXPECT_EQ(big.GetTile(3, 2), 36);
    EXPECT_TRUE(big.TileColors.empty()) << "no CPU copy, no colours";
}

TEST_F(TileSetTest, AnimationStepsAtMostOnceAnUpdate) {
    TileAnimation animation;
    animation.SecondsPerFrame = 0.25f;
    std::vector<int> steps;
    for (int i = 1; i <= 6; ++i) {
        // Two updates reach only 0.2 of the 0.25 seconds a frame lasts; the third passes it, so
        // Dirty is first seen at step 3.
        animation.Update(0.1f);
        if (animation.Dirty) steps.push_back(i);
    }
    EXPECT_EQ(steps, (std::vector<int>{3, 6}));
    // Two seconds hold eight frames, but one update makes a single step and keeps the rest of the
    // time. That is why updates of zero seconds still step afterwards.
    animation.Update(2.0f);
    EXPECT_TRUE(animation.Dirty);
    animation.Update(0.0f);
    EXPECT_TRUE(animation.Dirty) << "the long update left more than a frame over, but stepped once";
    animation.Update(0.0f);
    EXPECT_TRUE(animation.Dirty);
}

TEST_F(TileSetTest, StripAnimationCyclesOnlyTheStrip) {
    // Row 1, columns 1 to 3, three frames.
    TileAnimation strip;
    strip.YTileOffset = 1;
    strip.XTileOffsetStart = 1;
    strip.NumFrames = 3;
    strip.SecondsPerFrame = 0.5f;
    atlas->TileAnimations.push_back(strip);
    // These are zero-based indexes, column + row x 4: 5 and 7 are the ends of the strip, 4 is its
    // left neighbour and must stay still.
    const std::uint8_t first = 1 + 4, last = 3 + 4, outside = 0 + 4;
    // Each 0.6 passes the 0.5 of a frame once, and the 0.1 left over is too little to add an extra
    // step within this test. Tile 5 moves to column 2 (x 32) and tile 7 wraps to column 1 (x 16).
    TileContext::UpdateTileSets(0.6f);
    EXPECT_EQ(atlas->GetTileRectangle(first).X, 32);
    EXPECT_EQ(atlas->GetTileRectangle(last).X, 16) << "the last frame wraps to the first";
    EXPECT_EQ(atlas->GetTileRectangle(outside).X, 0);
    TileContext::UpdateTileSets(0.6f);
    TileContext::UpdateTileSets(0.6f);
    EXPECT_EQ(atlas->GetTileRectangle(first).X, 16) << "three steps bring the strip round";

    // Registering again rebuilds the rectangles.
    TileContext::UpdateTileSets(0.6f);
    TileContext::AddTileSet("Atlas", atlas);
    EXPECT_EQ(atlas->GetTileRectangle(first).X, 16);
}

TEST_F(TileSetTest, RegistryReplacesByName) {
    // The fixture has registered its own set under this name and still holds it, so the pointer
    // comparison shows which of two live sets the registry returns.
    auto other = std::make_shared<TileSet>(MakeAtlas(), atlasContext);
    TileContext::AddTileSet("Atlas", other);
    EXPECT_EQ(TileContext::GetTileSet("Atlas"), other);
    EXPECT_EQ(TileContext::GetTileSet("Nothing"), nullptr);
    TileContext::ClearTileSets();
    EXPECT_EQ(TileContext::GetTileSet("Atlas"), nullptr);
}

TEST_F(TileSetTest, DrawsThroughTheCurrentSceneAndNothingBeyondTheAtlas) {
    auto scene = std::make_shared<RecordingScene>();
    harness.Game().PushScene(scene);
    atlas->Draw(10, 20, 6, 0.3f, JexColor::White, 2);
    // Sixteen tiles are numbered 0 to 15, so 16 is the first index past the end and 255 the
    // largest a byte can hold. Both must draw nothing, leaving the one record from tile 6.
    atlas->Draw(10, 20, 16, 0.3f, JexColor::White, 2);
    atlas->Draw(10, 20, 255, 0.3f, JexColor::White, 2);
    ASSERT_EQ(scene->Draws.size(), 1u);
    EXPECT_EQ(scene->Draws[0].Source, JexMath::Rectangle(32, 16, 16, 16));
    EXPECT_EQ(scene->Draws[0].Scale, 2);
    harness.Game().PopScene();

    // An atlas-less set cannot be initialised, and a missing name gives one.
    EXPECT_THROW(TileSet(std::string("NoSuchImage"), atlasContext), InvalidOperation);
    auto zero = MakeContext(1, 1);
    zero->TileSize = 0;
    EXPECT_THROW(TileSet(MakeAtlas(), zero), ArgumentError);
}

TEST_F(TileSetTest, Generators) {
    // One 8-pixel tile per colour, side by side. Pixel 15 ends the top row, so it belongs to the
    // second tile; both colours come out with alpha 32 whatever they had before.
    auto colors = TileSet::GenerateColorTileImage({JexColor::Red, JexColor(1, 2, 3)}, 8);
    EXPECT_EQ(colors->Width, 16);
    EXPECT_EQ(colors->Height, 8);
    auto colorData = colors->GetData();
    EXPECT_EQ((*colorData)[0], JexColor(255, 0, 0, 32));
    EXPECT_EQ((*colorData)[15], JexColor(1, 2, 3, 32));

    auto gradient = TileSet::GenerateGradientImage(16, 8);
    ASSERT_EQ(gradient->Width, 128);
    auto gradientData = gradient->GetData();
    // Reads the top left pixel of a slot in a sheet 16 slots wide. Alpha rises with the slot: 15 x
    // 255 / 16 = 239 for the last of the 16 steps, and slot 16 lies past them and stays clear.
    auto slotPixel = [&](int slot) {
        return (*gradientData)[JexoraTest::PixelIndex((slot % 16) * 8, (slot / 16) * 8, 128)];
    };
    EXPECT_EQ(slotPixel(0), JexColor(255, 255, 255, 0));
    EXPECT_EQ(slotPixel(15), JexColor(255, 255, 255, 239));
    EXPECT_EQ(slotPixel(16), JexColor::Transparent);

    auto door = std::make_shared<TriggerType>();
    door->TriggerString = "D";
    door->TriggerTile = 17;
    auto wide = std::make_shared<TriggerType>();
    // Seven glyphs of 3 pixels with 6 gaps of 1 make 27 pixels, far wider than a slot of 8.
    // Centred without clipping, the text would spill into the columns on both sides, which x 15
    // and x 24 check.
    wide->TriggerString = "DEXTEXD";
    wide->TriggerTile = 2;
    auto context = MakeContext(1, 1);
    context->TileSize = 8;
    TileSet triggers(TileSet::TriggerTypeList{door, wide}, context);
    auto data = triggers.TileImage->GetData();
    auto at = [&](int x, int y) { return (*data)[JexoraTest::PixelIndex(x, y, 128)]; };
    EXPECT_EQ(at(0, 0), JexColor::Red) << "a slot without a trigger is red";
    EXPECT_EQ(at(127, 127), JexColor::Red);
    // Slot 17 is column 1, row 1: "D" (3 x 5) centred in 8 x 8 starts at (8 + 2, 8 + 1).
    EXPECT_EQ(at(8, 8), JexColor(0, 0, 0, 60));
    EXPECT_EQ(at(10, 9), JexColor::White);
    EXPECT_EQ(at(12, 9), JexColor(0, 0, 0, 60)) << "the glyph's clear pixel keeps the slot colour";
    // The wide text is clipped to its slot (column 2): its neighbours stay red.
    EXPECT_EQ(at(24, 2), JexColor::Red);
    EXPECT_EQ(at(15, 2), JexColor::Red);
}

}  // namespace
