// The editor's operations on their own: clipboard edges, selection, zoom and camera, the mini-map
// and palette sizes, the history over random edits, and the editor's life as a game state.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexImage.h"
#include "engine/ui/ImageElement.h"
#include "tests/engine/tiles/EditorFixture.h"

using namespace Jexora;
using namespace TilesTest;

namespace {

class EditorOperations : public ::testing::Test, public EditorTestBase {
protected:
    // Copies the grids by value. Holding on to the layers instead would compare the level with
    // itself.
    std::vector<TileGrid> Snapshot() const {
        std::vector<TileGrid> grids;
        for (const auto& layer : level.TileLayers) grids.push_back(layer->Tiles);
        return grids;
    }
};

TEST_F(EditorOperations, CutCopyAndPasteAtTheEdges) {
    editor->ResizeLevel(10, 10);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            // Different values per layer show which layer a cut or a paste has touched.
            level.TileLayers[0]->Tiles.Set(x, y, 3);
            level.TileLayers[1]->Tiles.Set(x, y, 4);
        }
    // Only 2 by 2 cells of this rectangle lie in the 10 by 10 grid, and the selection and the
    // clipboard shrink to that.
    editor->SetSelectionRectangle({8, 8, 5, 5});
    editor->CutSelection();
    EXPECT_EQ(editor->SelectionRectangle, JexMath::Rectangle(8, 8, 2, 2));
    EXPECT_EQ(editor->CopyData.Width, 2);
    ASSERT_EQ(editor->CopyData.Layers.size(), 2u);
    EXPECT_EQ(editor->CopyData.Layers[1]->Get(1, 1), 4);
    EXPECT_EQ(level.TileLayers[0]->Tiles.Get(9, 9), 0);
    EXPECT_EQ(level.TileLayers[1]->Tiles.Get(8, 9), 0);
    EXPECT_EQ(level.TileLayers[1]->Tiles.Get(7, 9), 4);
    EXPECT_EQ(editor->UndoHistory().UndoCount(), 1u);
    // Four cells in each of two layers make 8 entries, all within one undo step.
    EXPECT_EQ(editor->UndoHistory().EntryCount(), 8u);
    editor->UndoHistory().Undo();
    EXPECT_EQ(level.TileLayers[0]->Tiles.Get(9, 9), 3);
    EXPECT_EQ(level.TileLayers[1]->Tiles.Get(8, 8), 4);

    // An empty clipboard cell leaves the level unless the paste overwrites all.
    editor->CopyData.Layers[0]->Set(0, 0, 0);
    editor->AnchorPaste(0, 0, false);
    EXPECT_EQ(level.TileLayers[0]->Tiles.Get(0, 0), 3);
    editor->AnchorPaste(0, 0, true);
    EXPECT_EQ(level.TileLayers[0]->Tiles.Get(0, 0), 0);
    // At (-1, 0) the clipboard's first column falls off.
    editor->CopyData.Layers[0]->Set(1, 0, 9);
    // Pasted one column to the left of the grid, clipboard cell (1, 0) lands on (0, 5), and column
    // 0 has nowhere to go.
    editor->AnchorPaste(-1, 5, false);
    EXPECT_EQ(level.TileLayers[0]->Tiles.Get(0, 5), 9);

    // A paste that writes nothing keeps redo and leaves the level clean.
    editor->UndoHistory().Undo();
    editor->ClearDirty();
    // The undo just made left a step to redo and the level was marked clean. With both clipboard
    // layers empty and no overwriting, the paste has nothing to write, so neither may change.
    editor->CopyData.Layers[0] = TileGrid(2, 2);
    editor->CopyData.Layers[1] = TileGrid(2, 2);
    editor->AnchorPaste(4, 4, false);
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_TRUE(editor->UndoHistory().Redo());

    // A selection beyond the grid copies nothing.
    editor->SetSelectionRectangle({20, 20, 3, 3});
    editor->CopySelection();
    // The grid is 10 by 10, so nothing lies at (20, 20). The copy does not keep the former
    // clipboard but leaves an empty one, and pasting that has no effect even when it is told to
    // overwrite.
    EXPECT_EQ(editor->CopyData.Width, 0);
    EXPECT_TRUE(editor->CopyData.Layers.empty());
    const auto before = Snapshot();
    editor->AnchorPaste(0, 0, true);
    EXPECT_EQ(Snapshot(), before);
}

class EditLayerOnly : public TestEditor {
public:
    // Limits copying to the layer being edited, where the base test editor takes all layers.
    bool SelectAllLayers() const override { return false; }
};

TEST_F(EditorOperations, OneLayerEditorPastesIntoTheLayerBeingEdited) {
    auto single = std::make_shared<EditLayerOnly>();
    single->SetTileContext(level.TileContext);
    single->TileSelector = selector;
    level.TileLayers.push_back(MakeLayer("Third", ETileLayerType::Decoration, level.TileContext));
    level.TileLayers.push_back(MakeLayer("Fourth", ETileLayerType::Decoration, level.TileContext));
    level.TileLayers[2]->Tiles.Set(1, 1, 5);
    // This second editor works on the same layers as the fixture's own, so its edits are visible
    // through level.
    single->SetEditLayers(level.TileLayers);
    single->SetEditLayer(2);
    single->SetSelectionRectangle({0, 0, 3, 3});
    single->CopySelection();
    // A layer that was not copied has no grid at all, which differs from an empty grid of zeros.
    EXPECT_FALSE(single->CopyData.Layers[0].has_value());
    single->SetEditLayer(3);
    // The clipboard came from layer 2 but goes to the layer edited now. Its one filled cell at (1,
    // 1) lands on (6, 6), and the empty cells around it record nothing, hence the single entry.
    single->AnchorPaste(5, 5, false);
    EXPECT_EQ(level.TileLayers[3]->Tiles.Get(6, 6), 5);
    EXPECT_EQ(level.TileLayers[2]->Tiles.Get(6, 6), 0);
    EXPECT_EQ(single->UndoHistory().EntryCount(), 1u);
    single->UndoHistory().Undo();
    EXPECT_EQ(level.TileLayers[3]->Tiles.Get(6, 6), 0);
    EXPECT_THROW(single->SetEditLayer(7), ArgumentError);
}

TEST_F(EditorOperations, SelectionPaletteTileAndMiniMap) {
    // A negative width reaches to the left, so 5 - 3 = 2 becomes the new left edge with width 3. A
    // height of 0 is raised to 1.
    editor->SetSelectionRectangle({5, 5, -3, 0});
    EXPECT_EQ(editor->SelectionRectangle, JexMath::Rectangle(2, 5, 3, 1));
    editor->SetSelectionStart(2, 3);
    editor->SetSelectionEnd(5, 6);
    EXPECT_EQ(editor->SelectionRectangle, JexMath::Rectangle(2, 3, 3, 3));
    editor->SetSelectionEnd(4, 4);
    EXPECT_EQ(editor->SelectionRectangle, JexMath::Rectangle(2, 3, 3, 3)) << "the end only grows";
    editor->ClearSelectionRectangle();
    EXPECT_FALSE(editor->SelectionShown());

    // Tile values count from 1 because 0 means empty. Value 7 is index 6, which in this atlas of
    // four columns is column 2 of row 1.
    editor->SetDrawTile(7);
    EXPECT_EQ(selector->TileX, 2);
    EXPECT_EQ(selector->TileY, 1);
    editor->SetDrawTile(0);
    // The empty tile has no place in the palette, and -1 stands for that.
    EXPECT_EQ(selector->TileX, -1);
    EXPECT_EQ(editor->DrawTile(), 0);

    // A 16-column atlas: value 17 is column 0 of row 1; its atlas scale is 720 / 256.
    auto bigContext = MakeContext(1, 1);
    auto big = std::make_shared<TileSet>(JexImage::FromColorData(JexImage::ColorData(256 * 256), 256, 256), bigContext);
    // Changes the atlas of the Walls layer alone; selecting that layer for editing is what makes
    // the palette take the new atlas over.
    level.TileLayers[1]->TileSet = big;
    editor->SetEditLayer(1);
    // 720 / 256 is about 2.8, and the palette uses the whole number 2.
    EXPECT_EQ(selector->Scale(), 2);
    editor->SetDrawTile(17);
    EXPECT_EQ(selector->TileX, 0);
    EXPECT_EQ(selector->TileY, 1);
    EXPECT_EQ(selector->MinimizedPicture()->Scale, 2);
    // An atlas wider than the screen is high still shows, at scale 1; a 40-pixel tile's picture too.
    auto wideContext = MakeContext(1, 1);
    wideContext->TileSize = 40;
    selector->TileSize = 40;
    selector->SetTileSet(
        std::make_shared<TileSet>(JexImage::FromColorData(JexImage::ColorData(2000 * 40), 2000, 40), wideContext));
    // The same division gives 0 for a width of 2000, which would leave nothing to see, so the
    // scale does not go below 1.
    EXPECT_EQ(selector->Scale(), 1);
    EXPECT_EQ(selector->MinimizedPicture()->Scale, 1);

    // The mini-map: 100 x 60 cells on a 128 x 64 texture; a clear tile keeps the background, an
    // opaque one replaces it, a cell beyond the atlas is clear.
    EXPECT_EQ(miniMap->MapImage->Width, 100);
    // The texture sides are the next powers of two, 128 for 100 and 64 for 60, while Width keeps
    // the size in cells.
    EXPECT_EQ(miniMap->MapImage->ActualWidth(), 128);
    EXPECT_EQ(miniMap->MapImage->ActualHeight(), 64);
    level.TileLayers[0]->Tiles.Set(1, 1, 16);
    level.TileLayers[0]->Tiles.Set(2, 1, 5);
    level.TileLayers[0]->Tiles.Set(3, 1, 200);
    // The cells above were set directly in the grid, past Paint and its refresh, so the map has to
    // be told which cells to redraw. The rectangle spans all 60 rows and so covers the pixel at
    // (5, 59) checked below.
    miniMap->UpdateMapImage(JexMath::Rectangle(0, 0, 10, 60));
    EXPECT_EQ(miniMap->MapImage->GetPixel(1, 1), miniMap->BackgroundColor);
    // Colours are indexed from 0 and tile values from 1, so value 5 uses entry 4.
    EXPECT_EQ(miniMap->MapImage->GetPixel(2, 1), atlas->TileColors[4]);
    EXPECT_EQ(miniMap->MapImage->GetPixel(3, 1), miniMap->BackgroundColor);
    EXPECT_EQ(miniMap->MapImage->GetPixel(5, 59), miniMap->BackgroundColor) << "the big atlas has no colours";
}

TEST(EditorCamera, ZoomsAboutTheCentreAndKeepsInsideTheLevel) {
    Platform::HeadlessOptions options;
    options.Width = 480;
    options.Height = 320;
    EditorTestBase base(options);
    TestEditor& editor = *base.editor;
    // At scale 1 the screen centre shows level point (240, 160). At scale 2 that point lies at
    // (480, 320), and subtracting half the screen gives the camera position (240, 160).
    editor.SetScale(2);
    EXPECT_FLOAT_EQ(editor.Scene->CameraX(), 240);
    EXPECT_FLOAT_EQ(editor.Scene->CameraY(), 160);
    editor.SetScale(1);
    EXPECT_FLOAT_EQ(editor.Scene->CameraX(), 0);

    editor.SetCamera(-50, 5000);
    base.harness.Step();
    EXPECT_FLOAT_EQ(editor.Scene->CameraX(), 0);
    // The level is 60 * 16 = 960 pixels high and the screen 320, so the camera can go down to 640.
    // The x of -50 is pulled back to 0 because this level is wider than the screen.
    EXPECT_FLOAT_EQ(editor.Scene->CameraY(), 60 * 16 - 320);
    editor.ResizeLevel(20, 60);  // 320 pixels wide: narrower than the screen
    editor.SetCamera(-50, 0);
    base.harness.Step();
    EXPECT_FLOAT_EQ(editor.Scene->CameraX(), -50) << "a narrow level leaves x free";
    editor.SetCamera(0, 0);
    // The screen has room for 30 columns but the level ends at 20. Twenty rows of 16 pixels fill
    // its height of 320, and the rectangle takes in two more.
    EXPECT_EQ(editor.GetScreenRectangle(1), JexMath::Rectangle(0, 0, 20, 22));
}

TEST_F(EditorOperations, RandomEditsUndoToTheFirstLevelAndRedoToTheLast) {
    // The seed is fixed and the generator's sequence is laid down by the C++ standard. With the
    // plain remainder below in place of a library distribution, whose results may differ between
    // libraries, a failing step can be repeated.
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto first = Snapshot();
    EXPECT_FALSE(editor->IsDirty());
    // Holds the level as it was when ClearDirty was last called, standing for the saved file.
    auto saved = first;
    for (int step = 0; step < 300; ++step) {
        const int x = pick(100), y = pick(60);
        switch (pick(5)) {
            case 0:
            case 1:
                editor->SetEditLayer(pick(2));
                editor->UndoHistory().BeginUndo();
                // The limit is drawn anew at each check of the condition, so the stroke length
                // varies. x + i can pass the last column, where Paint ignores the cell.
                for (int i = 0; i < 1 + pick(4); ++i) editor->Paint(x + i, y, static_cast<std::uint8_t>(1 + pick(16)));
                break;
            case 2:
                editor->SetSelectionRectangle({x, y, 1 + pick(6), 1 + pick(6)});
                editor->CopySelection();
                break;
            case 3:
                editor->SetSelectionRectangle({x, y, 1 + pick(6), 1 + pick(6)});
                editor->CutSelection();
                break;
            case 4:
                // The anchor can be as low as -3, so pastes that hang over the left and top edges
                // occur as well.
                editor->AnchorPaste(x - 3, y - 3, pick(2) == 0);
                break;
        }
        if (pick(10) == 0) {
            editor->ClearDirty();
            saved = Snapshot();
        }
        // Checked in one direction only: a level that differs from the save must be dirty, but one
        // that has come back to the same cells may still be marked dirty.
        if (Snapshot() != saved) {
            EXPECT_TRUE(editor->IsDirty()) << "step " << step;
        }
    }
    // If the history had overflowed, its oldest steps would be gone and undoing could not lead
    // back to the first level.
    ASSERT_FALSE(editor->UndoHistory().UndoMaxed);
    const auto last = Snapshot();
    // Undo returns false once no step is left, which ends the loop. On the way back the level can
    // pass through the saved content and leave it again, and it has to be dirty on both sides.
    while (editor->UndoHistory().Undo()) {
        if (Snapshot() != saved) {
            EXPECT_TRUE(editor->IsDirty());
        }
    }
    EXPECT_EQ(Snapshot(), first);
    while (editor->UndoHistory().Redo()) {
        if (Snapshot() != saved) {
            EXPECT_TRUE(editor->IsDirty());
        }
    }
    EXPECT_EQ(Snapshot(), last);
}

TEST_F(EditorOperations, DirtyAfterResizeAndAfterAStartOverStop) {
    EXPECT_FALSE(editor->IsDirty());
    editor->ResizeLevel(50, 50);
    EXPECT_TRUE(editor->IsDirty()) << "a resize without history is still unsaved work";
    editor->ClearDirty();
    // A save in the middle of a stroke: the cells painted after it are unsaved work.
    editor->UndoHistory().BeginUndo();
    editor->Paint(1, 1, 3);
    editor->ClearDirty();
    // This cell joins the undo step that was open when the level was marked clean. Counting steps
    // alone would miss it, as their number has not changed.
    editor->Paint(2, 1, 3);
    EXPECT_TRUE(editor->IsDirty());
    editor->ClearDirty();

    // Leaving the state destroys the map image; edits meanwhile do not fail; coming back rebuilds it.
    harness.Game().AddGameState("Other", std::make_shared<JexGameState>());
    harness.Game().SetGameState("Other");
    harness.Step();
    EXPECT_EQ(miniMap->MapImage, nullptr);
    editor->Paint(1, 1, 3);
    harness.Game().SetGameState("Editor");
    harness.Step();
    ASSERT_NE(miniMap->MapImage, nullptr);
    // The old image was destroyed, so this pixel was drawn afresh from the level; value 3 takes
    // colour entry 2.
    EXPECT_EQ(miniMap->MapImage->GetPixel(1, 1), atlas->TileColors[2]);
}

TEST(EditorLife, ContextConstructorBuildsAWholeEditorAndInstanceClears) {
    TilesTestBase base;
    {
        auto context = MakeContext(30, 20);
        auto editor = std::make_shared<TileLevelEditor>(context);
        // Instance is a plain pointer and keeps nothing alive. The editor lives through its shared
        // pointers, and the inner block makes sure the local one is gone before the final check.
        EXPECT_EQ(TileLevelEditor::Instance, editor.get());
        EXPECT_EQ(editor->TileContext(), context);
        editor->TileSelector = std::make_shared<TileSelector>();
        editor->SetEditLayers({MakeLayer("Only", ETileLayerType::Decoration, context)});
        base.harness.Game().AddGameState("Plain", editor);
        base.harness.Game().SetGameState("Plain");
        base.harness.Step(2);
        // Entering the state makes the editor's scene the game's scene, and leaving it for another
        // state takes that scene away again.
        EXPECT_EQ(base.harness.Game().Scene(), editor->Scene);
        base.harness.Game().AddGameState("Other", std::make_shared<JexGameState>());
        base.harness.Game().SetGameState("Other");
        base.harness.Step();
        EXPECT_NE(base.harness.Game().Scene(), editor->Scene);
        // Registering another state under the same name makes the game drop its hold on the
        // editor. Together with the end of the block this destroys the editor, which clears
        // Instance.
        base.harness.Game().AddGameState("Plain", std::make_shared<JexGameState>());
    }
    EXPECT_EQ(TileLevelEditor::Instance, nullptr);
}

}  // namespace
