/*
 * Lets tests work a TileLevelEditor from simulated keys and touches. The harness feeds input, each
 * step passes it to HandleInput or HandleTouch of TestEditor, and these call the base editor's
 * operations or paint cells through the undo history. EditorTestBase builds the level, the editor,
 * the palette and the mini-map and starts the editor as the running game state. Level and editor
 * share the same layer objects, so a test can read an edit straight from the level.
 */
#pragma once
// A concrete tile editor as a product would write one, bound to keys and touches, over a level
// of the fixtures' atlas.
#include <memory>
#include <vector>

#include "engine/core/Truncate.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/KeyMapping.h"
#include "engine/tiles/NewResizeLevelPopup.h"
#include "engine/tiles/TileLevel.h"
#include "engine/tiles/TileLevelEditor.h"
#include "engine/tiles/TileMiniMap.h"
#include "engine/tiles/TileSelector.h"
#include "engine/ui/Dock.h"
#include "tests/engine/tiles/TilesFixture.h"

namespace TilesTest {

class TestEditor : public TileLevelEditor {
public:
    bool Selecting = false;
    // Created and Cancelled count the calls of the two level-creation overrides, so a test can see
    // which of them ran and how often.
    int Created = 0;
    int Cancelled = 0;
    std::shared_ptr<NewResizeLevelPopup> LastPopup;

    void HandleInput() override {
        JexInputManager& input = *JexGame::InputManager;
        if (input.WasClicked("TileSelect")) Selecting = !Selecting;
        if (input.WasClicked("TileCopy")) CopySelection();
        if (input.WasClicked("TileCut")) CutSelection();
        if (input.WasClicked("TilePaste")) AnchorPaste();
        if (input.WasClicked("TileUndo")) UndoHistory().Undo();
        if (input.WasClicked("TileRedo")) UndoHistory().Redo();
        if (input.WasClicked("TileZoomIn")) SetScale(2);
        if (input.WasClicked("TileZoomOut")) SetScale(1);
        // Wraps round: with two layers the position goes 0, 1, 0. The layer count is the divisor,
        // so at least one edit layer has to be set.
        if (input.WasClicked("TileLayer")) SetEditLayer((EditLayerPos + 1) % static_cast<int>(EditLayers().size()));
        // The popup is also kept in LastPopup, which lets a test reach it after it has been shown.
        if (input.WasClicked("TileNew")) ShowPopup(LastPopup = std::make_shared<NewResizeLevelPopup>(false, 20, 12));
        if (input.WasClicked("TileResize"))
            ShowPopup(LastPopup = std::make_shared<NewResizeLevelPopup>(true, TileContext()->NumTilesX,
                                                                        TileContext()->NumTilesY));
    }

    bool HandleTouch(const JexTouch& tileTouch, const JexTouch& touch) override {
        // tileTouch is measured in cells with a fraction, so 3.7 means a point inside cell 3. The
        // raw touch is not used here.
        const int x = TruncateToInt(tileTouch.Position.X);
        const int y = TruncateToInt(tileTouch.Position.Y);
        const bool press = tileTouch.TouchState == EJexTouchState::Pressed;
        if (Selecting) {
            if (press) SetSelectionStart(x, y);
            if (tileTouch.TouchState == EJexTouchState::Moved || tileTouch.TouchState == EJexTouchState::Released)
                SetSelectionEnd(x + 1, y + 1);
            return true;
        }
        // One undo step is opened per press and not per cell, so a whole stroke is undone at once.
        // Moves add to the step the press opened.
        if (press) UndoHistory().BeginUndo();
        if (press || tileTouch.TouchState == EJexTouchState::Moved) Paint(x, y, DrawTile());
        return true;
    }

    /// Writes one cell of the edit layer through the history.
    void Paint(int x, int y, std::uint8_t value) {
        std::shared_ptr<TileLayer> layer = EditLayer();
        // The order matters: the cell is read only once it is known to lie inside the grid. A cell
        // that already has the value records nothing, so dragging to and fro over it does not fill
        // the history.
        if (!layer || !layer->Tiles.Contains(x, y) || layer->Tiles.Get(x, y) == value) return;
        const TileUndoEntry entry{static_cast<std::uint8_t>(EditLayerPos), static_cast<std::uint16_t>(x),
                                  static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), value};
        // The undo entry has to be made before the cell is written. The entry itself holds only
        // the new value, so the old one must still be in the grid at this point.
        UndoHistory().AddUndo(CreateUndo(entry));
        DoRedo(entry);
        if (MiniMap) MiniMap->UpdateImageData();
    }

    void CreateLevel(int width, int height) override {
        ++Created;
        // The new size goes into the shared context first, as the layers are then initialized from
        // that context.
        TileContext()->NumTilesX = width;
        TileContext()->NumTilesY = height;
        for (const auto& layer : EditLayers()) {
            layer->TileData.clear();
            layer->Initialize("Atlas", TileContext());
        }
        // Recorded steps name cells of the former level and would write into the wrong places, or
        // outside the grid, if they were replayed on this one.
        UndoHistory().ClearUndo(true);
        SetEditLayer(0);
        SetCamera(0, 0);
        UpdateContext();
    }
    void CancelCreateLevel() override { ++Cancelled; }
};

/// The editor running as the game state over a 100 by 60 level of two layers.
class EditorTestBase : public TilesTestBase {
public:
    explicit EditorTestBase(const Platform::HeadlessOptions& options = {}) : TilesTestBase(options) {
        JexInputManager& input = harness.Input();
        input.AddDefaultMappings();
        using K = JexInputKey;
        // The names must match those HandleInput asks for; AddMapping below ties each one to a
        // single key.
        const std::pair<const char*, K> keys[] = {
            {"TileSelect", K::S}, {"TileCopy", K::C}, {"TileCut", K::K},    {"TilePaste", K::V},
            {"TileUndo", K::Z},   {"TileRedo", K::Y}, {"TileZoomIn", K::I}, {"TileZoomOut", K::O},
            {"TileLayer", K::L},  {"TileNew", K::N},  {"TileResize", K::R},
        };
        for (const auto& [name, key] : keys) input.AddMapping(name, std::make_shared<KeyMapping>(KeyMapping{key}));

        level.Name = "Yard";
        level.TileContext = MakeContext(100, 60);
        level.TileLayers.push_back(MakeLayer("Ground", ETileLayerType::Decoration, level.TileContext));
        level.TileLayers.push_back(MakeLayer("Walls", ETileLayerType::Collision, level.TileContext));
        // Fills the last of the 60 rows, so the Walls layer is not empty when a test begins.
        for (int x = 0; x < 100; ++x) level.TileLayers[1]->Tiles.Set(x, 59, 1);

        editor = std::make_shared<TestEditor>();
        editor->SetTileContext(level.TileContext);
        selector = std::make_shared<TileSelector>();
        miniMap = std::make_shared<TileMiniMap>();
        miniMap->HorizontalAlignment = EHorizontalAlignment::Right;
        miniMap->VerticalAlignment = EVerticalAlignment::Bottom;
        miniMap->BackgroundColor = JexColor(0, 0, 40, 255);
        editor->MainDock()->Children().push_back(miniMap);
        editor->MainDock()->Children().push_back(selector);
        // The palette and the mini-map are attached before the layers are handed over, so both are
        // in place when SetEditLayers runs.
        editor->TileSelector = selector;
        editor->MiniMap = miniMap;
        editor->SetEditLayers(level.TileLayers);
        harness.Game().AddGameState("Editor", editor);
        harness.Game().SetGameState("Editor");
        // Lets the change of state take effect, so a test starts with the editor already running.
        harness.Step(2);
    }

    void Key(Platform::Key key) {
        // Press and release fall into separate steps; within a single step the game might never
        // see the key down.
        harness.platform.KeyDown(key);
        harness.Step();
        harness.platform.KeyUp(key);
        harness.Step(2);
    }
    void Tap(JexMath::Vector2 at) {
        harness.TouchDown(1, at);
        harness.Step();
        harness.TouchUp(1, at);
        harness.Step(2);
    }
    void Drag(JexMath::Vector2 from, JexMath::Vector2 to) {
        harness.Drag(from, to);
        harness.Step();
    }
    /// The centre of a cell on screen, at scale 1 with the camera at the origin.
    static JexMath::Vector2 Cell(int x, int y) {
        // With a TileSize of 16, cell (2, 1) gives the point (40, 24), half a tile in from its top
        // left corner.
        return {static_cast<float>(x * TileSize + TileSize / 2), static_cast<float>(y * TileSize + TileSize / 2)};
    }
    std::uint8_t Ground(int x, int y) const { return level.TileLayers[0]->Tiles.Get(x, y); }

    TileLevel level;
    std::shared_ptr<TestEditor> editor;
    std::shared_ptr<TileSelector> selector;
    std::shared_ptr<TileMiniMap> miniMap;
};

}  // namespace TilesTest
