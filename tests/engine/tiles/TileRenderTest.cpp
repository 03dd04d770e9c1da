// The editor, its palette and its mini-map drawn by the desktop back end on real OpenGL ES. With
// TILES_RENDER_DIR set, each screen is also written there as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/JexGame2D.h"
#include "engine/ui/ImageElement.h"
#include "tests/engine/host/DesktopRenderFixture.h"
#include "tests/engine/tiles/EditorFixture.h"

using namespace Jexora;
using namespace TilesTest;

namespace {

class TileRender : public JexoraTest::DesktopRenderTest {
protected:
    // Everything drawn here is a fixture made in memory; no packaged content is read.
    TileRender()
        : DesktopRenderTest("TILES_RENDER_DIR",
                            std::filesystem::temp_directory_path() / "brollovia-tiles-render-content") {}
    void SetUp() override {
        DesktopRenderTest::SetUp();
        if (!game) return;
        RegisterFixtures(Game());
        JexGame::InputManager->AddDefaultMappings();
        TileContext::ClearTileSets();
        auto atlasContext = MakeContext(1, 1);
        atlas = std::make_shared<TileSet>(std::string("Atlas"), atlasContext);
        TileContext::AddTileSet("Atlas", atlas);
    }
    void TearDown() override {
        editor.reset();
        TileContext::ClearTileSets();
        DesktopRenderTest::TearDown();
    }

    JexColor ColorAt(int x, int y) const {
        const JexoraTest::Pixel p = At(x, y);
        return JexColor(p.R, p.G, p.B, std::uint8_t{255});
    }
    static bool Near(JexColor a, JexColor b) {
        return std::abs(a.R - b.R) < 6 && std::abs(a.G - b.G) < 6 && std::abs(a.B - b.B) < 6;
    }

    std::shared_ptr<TileSet> atlas;
    std::shared_ptr<TestEditor> editor;
};

TEST_F(TileRender, EditorPaletteAndMiniMap) {
    JexGame2D& game = Game();
    game.BackgroundColor = JexColor(20, 20, 30, 255);
    TileLevel level;
    level.TileContext = MakeContext(60, 30, 2);
    level.TileLayers.push_back(MakeLayer("Ground", ETileLayerType::Decoration, level.TileContext));
    level.TileLayers.push_back(MakeLayer("Walls", ETileLayerType::Collision, level.TileContext));
    TileGrid& ground = level.TileLayers[0]->Tiles;
    TileGrid& walls = level.TileLayers[1]->Tiles;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 30; ++y) {
            ground.Set(x, y, static_cast<std::uint8_t>(1 + (x / 4 + y / 4) % 14));
            if (y == 29 || x == 0 || x == 59) walls.Set(x, y, 4);
        }

    editor = std::make_shared<TestEditor>();
    editor->SetTileContext(level.TileContext);
    auto selector = std::make_shared<TileSelector>();
    auto miniMap = std::make_shared<TileMiniMap>();
    miniMap->HorizontalAlignment = EHorizontalAlignment::Right;
    miniMap->VerticalAlignment = EVerticalAlignment::Bottom;
    miniMap->BackgroundColor = JexColor::Black;
    editor->MainDock()->Children().push_back(miniMap);
    editor->MainDock()->Children().push_back(selector);
    editor->TileSelector = selector;
    editor->MiniMap = miniMap;
    editor->SetEditLayers(level.TileLayers);
    game.AddGameState("Editor", editor);
    game.SetGameState("Editor");
    miniMap->SetScale(3);
    editor->SetDrawTile(6);
    editor->SetSelectionRectangle({10, 4, 6, 3});
    editor->SetCamera(64, 32);
    Step(3);
    Capture("editor");

    // Cell (4, 2) under the camera: ground value 1 + (1 + 0) % 14 = 2, atlas tile 1 (half clear).
    // Cell (12, 12) is value 1 + (3 + 3) % 14 = 7: atlas tile 6, opaque.
    const int cell = TileSize * 2;
    EXPECT_TRUE(Near(ColorAt(12 * cell - 64 + 8, 12 * cell - 32 + 8), AtlasColor(6)));
    // The mini-map sits at the bottom right, three pixels per cell.
    const UILayout map = miniMap->ContentLayout();
    EXPECT_EQ(map.Width, 180);
    EXPECT_TRUE(Near(ColorAt(static_cast<int>(map.Offset.X) + 12 * 3 + 1, static_cast<int>(map.Offset.Y) + 12 * 3 + 1),
                     atlas->TileColors[6]));
    // The minimised palette shows the chosen tile (value 6: atlas tile 5) in its frame.
    const UILayout small = selector->MinimizedPicture()->ContentLayout();
    EXPECT_TRUE(
        Near(ColorAt(static_cast<int>(small.Offset.X) + 16, static_cast<int>(small.Offset.Y) + 16), AtlasColor(5)));

    selector->Maximize();
    Step(2);
    Capture("palette");
    const UILayout picture = selector->AtlasPicture()->ContentLayout();
    const float scale = selector->Scale();
    EXPECT_EQ(scale, 11);
    for (int tile : {0, 5, 10, 14}) {
        const int x = static_cast<int>(picture.Offset.X + (static_cast<float>(tile % 4) + 0.75f) * TileSize * scale);
        const int y = static_cast<int>(picture.Offset.Y + (static_cast<float>(tile / 4) + 0.6f) * TileSize * scale);
        EXPECT_TRUE(Near(ColorAt(x, y), AtlasColor(tile))) << "atlas tile " << tile;
    }
}

}  // namespace
