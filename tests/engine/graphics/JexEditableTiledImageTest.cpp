/*
 * Checks a large picture that is split into tiles, each with its own image and texture. Writes are
 * routed to the tile that holds the pixel and mark it as waiting. Waiting tiles are then uploaded
 * in the order they were first touched, and drawing issues one call per tile.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/graphics/JexEditableTiledImage.h"
#include "engine/graphics/JexImage.h"
#include "tests/engine/graphics/HeadlessGraphicsTest.h"
#include "tests/engine/graphics/RecordingGraphicsContext.h"

using JexMath::Point;
using Jexora::JexColor;
using Jexora::JexEditableTiledImage;

using JexEditableTiledImageTest = HeadlessGraphicsTest;

TEST_F(JexEditableTiledImageTest, PixelsLandInTheirTiles) {
    // Tile counts round up: 100 / 32 needs 4 columns and 50 / 32 needs 2 rows.
    JexEditableTiledImage tiled(100, 50, 32, 32);
    EXPECT_EQ(tiled.NumTilesX(), 4);
    EXPECT_EQ(tiled.NumTilesY(), 2);
    EXPECT_TRUE(tiled.SetPixel(99, 49, JexColor::Red));
    // Picture pixel (99, 49) is local (99 - 3 x 32, 49 - 1 x 32) = (3, 17) in tile (3, 1).
    EXPECT_EQ(tiled.Tile(3, 1)->GetPixel(3, 17), JexColor::Red);
    EXPECT_EQ(tiled.GetPixel(99, 49), JexColor::Red);
    EXPECT_FALSE(tiled.SetPixel(-1, 0, JexColor::Red));
    EXPECT_FALSE(tiled.SetPixel(100, 0, JexColor::Red));
    EXPECT_EQ(tiled.GetPixel(-1, 0), JexColor::Transparent);
    // Past the picture inside the last tile: refused, stays transparent.
    EXPECT_FALSE(tiled.SetPixel(101, 10, JexColor::Red));
    EXPECT_EQ(tiled.Tile(3, 0)->GetPixel(5, 10), JexColor::Transparent);

    EXPECT_THROW(JexEditableTiledImage(10, 10, 0, 4), Jexora::ArgumentError);
}

TEST_F(JexEditableTiledImageTest, UploadsDirtyTilesInOrderAFewAtATime) {
    JexEditableTiledImage tiled(100, 50, 32, 32);
    // Four writes touch two tiles: (70, 40) falls in tile (70 / 32, 40 / 32) = (2, 1), the others
    // in (0, 0). A tile that is already waiting is not listed again and keeps its place.
    tiled.SetPixel(1, 1, JexColor::Red);
    tiled.SetPixel(2, 1, JexColor::Red);
    tiled.SetPixel(70, 40, JexColor::Blue);
    tiled.SetPixel(3, 3, JexColor::Green);
    EXPECT_EQ(tiled.DirtyImages(), (std::vector<Point>{{0, 0}, {2, 1}}));
    Platform::TextureId first = tiled.Tile(0, 0)->Texture(), second = tiled.Tile(2, 1)->Texture();

    // The argument limits how many tiles are uploaded. Tile (0, 0) goes first and carries all its
    // edits, including the one made after tile (2, 1) was touched.
    tiled.UpdateDirtyImages(1);
    EXPECT_EQ(TexturePixel(first, 3, 3), JexColor::Green);
    EXPECT_EQ(TexturePixel(second, 6, 8), JexColor::Transparent);
    EXPECT_EQ(tiled.DirtyImages(), (std::vector<Point>{{2, 1}}));

    tiled.SetPixel(0, 0, JexColor::Red);  // clean again, so waiting again
    // A limit of 0 means no limit: both waiting tiles are uploaded and the list ends up empty.
    tiled.UpdateDirtyImages(0);
    EXPECT_TRUE(tiled.DirtyImages().empty());
    EXPECT_EQ(TexturePixel(second, 6, 8), JexColor::Blue);
    EXPECT_EQ(TexturePixel(first, 0, 0), JexColor::Red);
}

TEST_F(JexEditableTiledImageTest, DrawsEveryTileColumnByColumn) {
    JexEditableTiledImage tiled(64, 40, 32, 32);
    RecordingGraphicsContext context;
    tiled.Draw(context, 5, 7, 0.25f, JexColor::Yellow, 2);
    ASSERT_EQ(context.Calls.size(), 4u);
    // The row runs fastest: the calls are for tiles (0, 0), (0, 1), (1, 0) and (1, 1).
    EXPECT_EQ(context.Calls[1].Image, tiled.Tile(0, 1).get());
    EXPECT_EQ(context.Calls[2].Image, tiled.Tile(1, 0).get());
    // The tile offset is scaled but the position is not: 1 x 32 x 2 + 5 = 69.
    EXPECT_EQ(context.Calls[2].X, 64 + 5);
    EXPECT_EQ(context.Calls[2].Y, 7);
    EXPECT_EQ(context.Calls[3].Y, 64 + 7);
    EXPECT_EQ(context.Calls[3].Depth, 0.25f);
    EXPECT_EQ(context.Calls[3].Scale, 2);
    EXPECT_EQ(context.Calls[3].Color, JexColor::Yellow);
}
