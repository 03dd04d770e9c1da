// Prebaked sprite batches: what a recording holds, how placements and clones reach the frame, and
// on the real desktop back end that a recording gives the same pixels as the same calls drawn
// directly. With PREFAB_RENDER_DIR set, both frames are written there as PNGs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/JexGame2D.h"
#include "engine/core/JexGameState.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/SpriteBatch.h"
#include "engine/graphics/SpriteBatchMeshClone.h"
#include "engine/graphics/SpriteBatchPrefab.h"
#include "engine/graphics/SpriteBatchPrefabClone.h"
#include "engine/host/EngineHost.h"
#include "tests/engine/graphics/PixelIndex.h"
#include "tests/engine/graphics/SheetSprite.h"
#include "tests/engine/host/DesktopScreenTest.h"
#include "tests/engine/input/EngineHarness.h"

using namespace Jexora;
using JexMath::Rectangle;
using JexMath::SpriteEffects;
using JexoraTest::Sprite;

namespace {

/// Runs a drawing action in the screen-fixed pass of every frame.
class DrawingState : public JexGameState {
public:
    void DrawImmediate() override {
        if (std::function<void()> action = Draw) action();
    }
    std::function<void()> Draw;
};

/// A 16 x 16 sheet of four coloured 8 x 8 squares with a white texel at (15, 15), each square with a
/// darker first row and column so flips show.
std::shared_ptr<JexImage> MakeSheet() {
    JexImage::ColorData pixels(16 * 16);
    const JexColor quarters[4] = {JexColor::Red, JexColor::Green, JexColor::Blue, JexColor::Yellow};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            JexColor c = quarters[(y / 8) * 2 + x / 8];
            if (x % 8 == 0 || y % 8 == 0) c = JexColor(c.R / 2, c.G / 2, c.B / 2, 255);
            pixels[JexoraTest::PixelIndex(x, y, 16)] = c;
        }
    pixels[15 * 16 + 15] = JexColor::White;
    return JexImage::FromColorData(pixels, 16, 16);
}

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<Testing::EngineHarness>();
        state = std::make_shared<DrawingState>();
        harness->Game().AddGameState("Draw", state);
        harness->Game().SetGameState("Draw");
        sheet = MakeSheet();
        harness->Game().SingleWhitePixelImage = Sprite(sheet, 15, 15, 1, 1);
    }
    void TearDown() override {
        state.reset();
        harness.reset();
    }
    const std::vector<Platform::RecordedDraw>& LastSubmissions() {
        return harness->platform.Frames().back().Submissions;
    }

    std::unique_ptr<Testing::EngineHarness> harness;
    std::shared_ptr<DrawingState> state;
    std::shared_ptr<JexImage> sheet;
};

TEST_F(PrefabTest, RecordingHoldsOneTextureAndSurvivesFrames) {
    SpriteBatchPrefab prefab;
    EXPECT_TRUE(prefab.PrefabMesh->IsPrefab);
    auto other = std::make_shared<JexImage>(8, 8);
    prefab.Begin(false, 9, 1280, 720);
    prefab.DrawRectangle(Rectangle(0, 0, 10, 10), 0, JexColor::Red);
    prefab.DrawImage(*other, 20, 0, 0, JexColor::White);
    prefab.End();
    EXPECT_EQ(prefab.ItemCount(), 0u);
    EXPECT_TRUE(SpriteBatch::UsedMeshes().empty());  // nothing joins the frame by recording
    // Both items drawn with the texture of the first, the white pixel's sheet.
    EXPECT_EQ(prefab.PrefabMesh->Texture, sheet->Texture());
    EXPECT_EQ(harness->platform.Graphics().MaterialTexture(prefab.Material()), sheet->Texture());
    EXPECT_EQ(prefab.PrefabMesh->Layer, 9);
    const auto contents = harness->platform.RecordedGraphics().MeshContents(prefab.PrefabMesh->Mesh);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->Positions.size(), 8u);

    // An empty recording keeps the old one.
    prefab.Begin(false, 8, 1280, 720);
    prefab.End();
    EXPECT_EQ(harness->platform.Graphics().MeshVertexCount(prefab.PrefabMesh->Mesh), 8u);
    EXPECT_EQ(prefab.PrefabMesh->Layer, 9);

    state->Draw = [&] { prefab.Draw(0.5f); };
    harness->Step(3);  // frame resets do not touch it
    ASSERT_EQ(LastSubmissions().size(), 1u);
    EXPECT_EQ(LastSubmissions()[0].Mesh, prefab.PrefabMesh->Mesh);
    EXPECT_EQ(LastSubmissions()[0].Data->Positions.size(), 8u);
    EXPECT_EQ(LastSubmissions()[0].Layer, 9);

    state->Draw = nullptr;
    prefab.Destroy();
    prefab.Destroy();
    EXPECT_EQ(prefab.PrefabMesh, nullptr);
    EXPECT_EQ(prefab.Material(), 0u);
    EXPECT_THROW(prefab.Draw(0), InvalidOperation);
}

TEST_F(PrefabTest, PlacementsShareTheMeshWhileAClonePlacesItOwnTransform) {
    SpriteBatchPrefab prefab;
    prefab.Begin(false, 9, 1280, 720);
    prefab.DrawImage(*Sprite(sheet, 0, 0, 8, 8), 0, 0, 0, JexColor::White);
    prefab.End();
    auto clone = std::make_shared<SpriteBatchPrefabClone>(prefab);
    EXPECT_EQ(clone->PrefabMesh->Mesh, prefab.PrefabMesh->Mesh);
    EXPECT_EQ(clone->Material(), prefab.Material());

    state->Draw = [&] {
        prefab.Transform[12] = 100;
        prefab.Draw(0);
        prefab.Transform[12] = 200;
        prefab.Draw(0);
        clone->Transform[12] = 300;
        clone->Draw(0);
    };
    harness->Step();
    const auto& draws = LastSubmissions();
    ASSERT_EQ(draws.size(), 3u);
    for (const auto& draw : draws) EXPECT_EQ(draw.Mesh, prefab.PrefabMesh->Mesh);
    // The two placements are the one mesh, so both carry the later transform.
    EXPECT_EQ(draws[0].Transform[12], 200);
    EXPECT_EQ(draws[1].Transform[12], 200);
    EXPECT_EQ(draws[2].Transform[12], 300);

    // A destroyed clone leaves the recording drawable.
    clone->Destroy();
    clone.reset();
    state->Draw = [&] { prefab.Draw(0); };
    harness->Step();
    ASSERT_EQ(LastSubmissions().size(), 1u);
    EXPECT_EQ(LastSubmissions()[0].Data->Positions.size(), 4u);
    state->Draw = nullptr;
    prefab.Destroy();
    EXPECT_THROW(SpriteBatchPrefabClone{prefab}, InvalidOperation);
}

TEST_F(PrefabTest, AClonePlacesWhatItsBatchRecordedLast) {
    SpriteBatchPrefab prefab;
    // Made before anything is recorded, and kept while the batch records again for another layer
    // and from another sheet.
    SpriteBatchPrefabClone clone(prefab);
    auto other = std::make_shared<JexImage>(8, 8);
    const std::pair<int, std::shared_ptr<JexImage>> recordings[] = {{9, Sprite(sheet, 0, 0, 8, 8)}, {8, other}};
    for (const auto& [layer, image] : recordings) {
        SCOPED_TRACE(layer);
        prefab.Begin(false, layer, 1280, 720);
        prefab.DrawImage(*image, 0, 0, 0, JexColor::White);
        prefab.End();
        state->Draw = [&] { clone.Draw(0); };
        harness->Step();
        ASSERT_EQ(LastSubmissions().size(), 1u);
        EXPECT_EQ(LastSubmissions()[0].Mesh, prefab.PrefabMesh->Mesh);
        EXPECT_EQ(LastSubmissions()[0].Layer, layer);
        EXPECT_EQ(LastSubmissions()[0].Texture, image->Texture());
        EXPECT_EQ(clone.PrefabMesh->Layer, layer);
        EXPECT_EQ(clone.PrefabMesh->Texture, image->Texture());
    }
    // A clone of a clone places the same recording, also when the clone between is not drawn.
    SpriteBatchPrefabClone second(static_cast<const SpriteBatchPrefab&>(clone));
    prefab.Begin(false, 7, 1280, 720);
    prefab.DrawImage(*other, 0, 0, 0, JexColor::White);
    prefab.End();
    state->Draw = [&] { second.Draw(0); };
    harness->Step();
    ASSERT_EQ(LastSubmissions().size(), 1u);
    EXPECT_EQ(LastSubmissions()[0].Mesh, prefab.PrefabMesh->Mesh);
    EXPECT_EQ(LastSubmissions()[0].Layer, 7);
    state->Draw = nullptr;
    prefab.Destroy();
}

TEST_F(PrefabTest, PlacingNeedsTheHostsSpriteBatch) {
    SpriteBatchPrefab prefab;
    EngineHost& host = *harness->Game().GameHost();
    host.GraphicsContext2D = std::make_shared<Jex2DGraphicsContext>();
    EXPECT_THROW(prefab.Draw(0), InvalidOperation);
    host.GraphicsContext2D = host.SpriteBatch();
    prefab.Destroy();

    SpriteBatchMeshClone spare;
    EXPECT_NE(spare.Mesh, 0u);
    EXPECT_NE(spare.Material, 0u);
    spare.Destroy();
}

// The same draw calls, directly and through a recording, on the real back end.
constexpr int ScreenW = 160, ScreenH = 120;

using Host = JexoraTest::GameHost<JexGame2D, ScreenW, ScreenH>;

class PrefabRender : public JexoraTest::DesktopScreenTest {
protected:
    PrefabRender() : DesktopScreenTest("PREFAB_RENDER_DIR") {}
    void SetUp() override { opened = Open<Host>(ScreenW, ScreenH); }
    /// The screen as captured, for comparing whole frames.
    const std::vector<std::uint8_t>& Shot(const std::string& name) {
        Capture(name);
        return pixels;
    }

    Host* opened = nullptr;
};

TEST_F(PrefabRender, RecordingGivesTheSamePixelsAsDirectDrawing) {
    JexGame2D& game = *opened->Game;
    game.BackgroundColor = JexColor(30, 30, 60, 255);
    auto sheet = MakeSheet();
    game.SingleWhitePixelImage = Sprite(sheet, 15, 15, 1, 1);
    auto red = Sprite(sheet, 0, 0, 8, 8);
    auto blue = Sprite(sheet, 0, 8, 8, 8);
    auto calls = [&](Jex2DGraphicsContext& context) {
        context.DrawImage(*red, 10, 10, 0, JexColor::White, 4.0f, SpriteEffects::None);
        context.DrawImage(*red, 50, 10, 0, JexColor::White, 4.0f, SpriteEffects::FlipHorizontally);
        context.DrawImage(*blue, 90, 10, 0, JexColor(255, 255, 255, 128), 4.0f, SpriteEffects::FlipVertically);
        context.DrawImage(*sheet, 0, Rectangle(8, 0, 8, 16), Rectangle(10, 60, 40, 50), JexColor::White);
        context.DrawImage(*sheet, 60, 60, 0, Rectangle(4, 4, 8, 8), JexColor(200, 255, 255), 5.0f);
        context.DrawRectangle(Rectangle(110, 60, 40, 30), 0, JexColor(255, 128, 0, 200));
    };
    auto state = std::make_shared<DrawingState>();
    game.AddGameState("Draw", state);
    game.SetGameState("Draw");

    state->Draw = [&] { calls(*opened->GraphicsContext2D); };
    Step(2);
    const std::vector<std::uint8_t> direct = Shot("prefab-direct");

    SpriteBatchPrefab prefab;
    prefab.Begin(false, 9, ScreenW, ScreenH);
    calls(prefab);
    prefab.End();
    state->Draw = [&] { prefab.Draw(0); };
    Step(2);
    const std::vector<std::uint8_t> baked = Shot("prefab-baked");

    ASSERT_EQ(direct.size(), baked.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < direct.size(); ++i) differing += direct[i] != baked[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
    // And something was drawn: the scaled red square's middle.
    const std::size_t middle = JexoraTest::PixelIndex(26, 26, ScreenW) * 4;
    EXPECT_EQ(direct[middle], 255);
    EXPECT_EQ(direct[middle + 1], 0);

    // Moved by its transform, the recording lands elsewhere.
    prefab.Transform[12] = 5;
    Step(1);
    const std::vector<std::uint8_t> moved = Shot("prefab-moved");
    EXPECT_NE(moved, baked);
    const std::size_t shifted = JexoraTest::PixelIndex(31, 26, ScreenW) * 4;
    EXPECT_EQ(moved[shifted], direct[middle]);
    state->Draw = nullptr;
    prefab.Destroy();
}

}  // namespace
