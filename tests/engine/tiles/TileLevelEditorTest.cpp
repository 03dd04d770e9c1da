// The tile level editor worked through input, its clipboard, selection, zoom and camera, its
// palette and mini-map, the size popup, and its undo history against the level's real state.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/JexPixelScene.h"
#include "engine/tiles/EditElement.h"
#include "engine/tiles/TileSelectionArea.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/ImageTouchButton.h"
#include "engine/ui/LeftRightValueEditor.h"
#include "tests/engine/tiles/EditorFixture.h"

using namespace Jexora;
using namespace TilesTest;

namespace {

class EditorTest : public ::testing::Test, public EditorTestBase {};

JexMath::Vector2 CentreOf(const UIElement& element) { return element.ContentLayout().Center(); }

TEST_F(EditorTest, WorkedThroughInputAlone) {
    ASSERT_EQ(TileLevelEditor::Instance, editor.get());
    ASSERT_TRUE(selector->IsMinimized());

    // Palette: open it from its small picture, choose atlas tile (2, 1), tap it again to close.
    Tap(CentreOf(*selector->MinimizedPicture()));
    ASSERT_FALSE(selector->IsMinimized());
    const UILayout atlasArea = selector->AtlasPicture()->ContentLayout();
    const float cell = selector->Scale() * TileSize;
    EXPECT_EQ(selector->Scale(), 11) << "720 / (16 x 4)";
    const JexMath::Vector2 tile21{atlasArea.Offset.X + 2.5f * cell, atlasArea.Offset.Y + 1.5f * cell};
    Tap(tile21);
    EXPECT_FALSE(selector->IsMinimized()) << "a first tap only chooses";
    Tap(tile21);
    ASSERT_TRUE(selector->IsMinimized());
    EXPECT_EQ(editor->DrawTile(), 2 + 1 * 4 + 1);
    EXPECT_FALSE(editor->IsDirty());

    // Paint a run of three cells with one drag.
    Drag(Cell(10, 5), Cell(12, 5));
    EXPECT_EQ(Ground(10, 5), 7);
    EXPECT_EQ(Ground(11, 5), 0) << "a drag paints the cells its events land on";
    EXPECT_EQ(Ground(12, 5), 7);
    EXPECT_TRUE(editor->IsDirty());
    EXPECT_EQ(miniMap->MapImage->GetPixel(10, 5), atlas->TileColors[6]);

    // Select the run, copy, anchor at (20, 8) and paste.
    Key(Platform::Key::S);
    Drag(Cell(10, 5), Cell(12, 5));
    EXPECT_EQ(editor->SelectionRectangle, JexMath::Rectangle(10, 5, 3, 1));
    Key(Platform::Key::C);
    EXPECT_EQ(editor->CopyData.Width, 3);
    ASSERT_EQ(editor->CopyData.Layers.size(), 2u);
    Tap(Cell(20, 8));
    Key(Platform::Key::V);
    EXPECT_EQ(Ground(20, 8), 7);
    EXPECT_EQ(Ground(21, 8), 0);
    EXPECT_EQ(Ground(22, 8), 7);
    Key(Platform::Key::Z);
    EXPECT_EQ(Ground(20, 8), 0) << "one undo takes the paste back";
    Key(Platform::Key::Y);
    EXPECT_EQ(Ground(22, 8), 7);
    Key(Platform::Key::S);

    // Zoom about the screen centre: the point under it stays.
    Key(Platform::Key::I);
    EXPECT_EQ(level.TileContext->Scale, 2);
    EXPECT_FLOAT_EQ(editor->Scene->CameraX(), 640);
    EXPECT_FLOAT_EQ(editor->Scene->CameraY(), 360);
    EXPECT_EQ(miniMap->TileSize, 32);
    // Painting now lands where the zoomed level shows under the finger.
    Tap({0 * 32 + 16 + 0.0f, 200});
    EXPECT_EQ(Ground(640 / 32, (360 + 200) / 32), 7);

    // Jump by the mini-map: the touched cell comes to the top-left corner.
    const UILayout map = miniMap->ContentLayout();
    EXPECT_EQ(map.Width, 100);
    EXPECT_EQ(map.Height, 60);
    Tap({map.Offset.X + 50.5f, map.Offset.Y + 30.5f});
    EXPECT_FLOAT_EQ(editor->Scene->CameraX(), 50 * 32);
    EXPECT_FLOAT_EQ(editor->Scene->CameraY(), 30 * 32);
    EXPECT_EQ(miniMap->ScreenRectangle(), JexMath::Rectangle(50, 30, 40, 22));
    Key(Platform::Key::O);

    // A new level through the size popup: one step up on the width, then "Create".
    Key(Platform::Key::N);
    ASSERT_EQ(editor->PopupCount(), 1);
    std::shared_ptr<NewResizeLevelPopup> popup = editor->LastPopup;
    Tap(CentreOf(*popup->WidthEditor()->RightButton()));
    EXPECT_EQ(popup->WidthEditor()->Value(), 21);
    Key(Platform::Key::Enter);
    EXPECT_EQ(editor->PopupCount(), 0);
    EXPECT_EQ(editor->Created, 1);
    EXPECT_EQ(level.TileContext->NumTilesX, 21);
    EXPECT_EQ(level.TileContext->NumTilesY, 12);
    EXPECT_EQ(level.TileLayers[0]->Tiles.Width(), 21);
    EXPECT_EQ(Ground(12, 5), 0);
    EXPECT_EQ(miniMap->SceneWidth(), 21);

    // Paint, then resize through the popup: type 40 into the width, then "Resize".
    Tap(Cell(6, 6));
    EXPECT_EQ(Ground(6, 6), 7);
    Key(Platform::Key::R);
    popup = editor->LastPopup;
    ASSERT_TRUE(popup->IsResize());
    Tap(CentreOf(*popup->WidthEditor()->ValueElement()));
    harness.platform.FinishTextEntry("40");
    harness.Step(2);
    EXPECT_EQ(popup->WidthEditor()->Value(), 40);
    Key(Platform::Key::Enter);
    EXPECT_EQ(level.TileContext->NumTilesX, 40);
    EXPECT_EQ(level.TileLayers[1]->Tiles.Width(), 40);
    EXPECT_EQ(Ground(6, 6), 7) << "what fits is kept";
    EXPECT_EQ(editor->UndoHistory().UndoCount(), 0u) << "resizing clears the history";
    EXPECT_TRUE(editor->IsDirty());
    EXPECT_EQ(miniMap->SceneWidth(), 40);

    // Cancel leaves the level alone.
    Key(Platform::Key::N);
    Key(Platform::Key::Escape);
    EXPECT_EQ(editor->Cancelled, 1);
    EXPECT_EQ(level.TileContext->NumTilesX, 40);
}

}  // namespace
