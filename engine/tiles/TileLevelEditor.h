#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rectangle.h"
#include "engine/tiles/CopyData.h"
#include "engine/tiles/TileUndoEntry.h"
#include "engine/tiles/UndoHistory.h"
#include "engine/ui/PopupGameState.h"

namespace Jexora {

class AbsoluteElementWrapper;
class Dock;
class EditElement;
class JexPixelScene;
class NinePatch;
class TileContext;
class TileLayer;
class TileMiniMap;
class TileSelector;
class VerticalStack;
struct JexGesture;
struct JexTouch;

/// The engine's tile level editor: a popup game state with its own pixel scene that draws the
/// layers of a level under a movable, zoomable camera and offers layer choice, a tile palette,
/// rectangular selection, cut, copy and anchored paste, grouped undo and redo, resizing, zoom and
/// a mini-map. A product's editor derives from it and fills the input, creation and saving hooks.
class TileLevelEditor : public PopupGameState {
public:
    using LayerList = std::vector<std::shared_ptr<TileLayer>>;
    using History = Jexora::UndoHistory<TileUndoEntry>;

    /// The editor built last; cleared when it is destroyed. Not owning.
    static inline TileLevelEditor* Instance = nullptr;
    /// Largest level offered by the size popup, in tiles (smaller on the N3DS store type).
    static int MaxLevelWidth();
    static int MaxLevelHeight();

    TileLevelEditor();
    explicit TileLevelEditor(std::shared_ptr<Jexora::TileContext> tileContext);
    ~TileLevelEditor() override;

    bool ConfineCameraToLevel = true;
    /// Optional; made and placed by the owner.
    std::shared_ptr<Jexora::TileMiniMap> MiniMap;
    std::shared_ptr<JexPixelScene> Scene;
    int EditLayerPos = 0;
    /// The palette; made and placed by the owner, required before layers are given.
    std::shared_ptr<Jexora::TileSelector> TileSelector;
    JexMath::Rectangle SelectionRectangle;
    bool ShowOnlyActiveLayer = false;
    Jexora::CopyData CopyData;

    const std::shared_ptr<Jexora::TileContext>& TileContext() const { return tileContext; }
    void SetTileContext(std::shared_ptr<Jexora::TileContext> context) { tileContext = std::move(context); }

    bool HasEditLayers() const { return haveEditLayers; }
    const LayerList& EditLayers() const { return editLayers; }
    /// Stores the list (at most 256 layers, as undo records name them in a byte) and edits layer 0.
    void SetEditLayers(LayerList layers);
    void ClearEditLayers();
    /// The layer at EditLayerPos; none without a list.
    std::shared_ptr<TileLayer> EditLayer() const;

    /// The cell value of the palette's chosen tile.
    std::uint8_t DrawTile() const;
    /// Chooses the palette tile that cell value shows; 0 chooses the empty tile.
    void SetDrawTile(int value);

    History& UndoHistory() { return *undoHistory; }
    /// Also takes the new history's token as the clean one.
    void SetUndoHistory(std::shared_ptr<History> history);
    /// Whether anything was done or undone since the last ClearDirty.
    bool IsDirty() const;
    /// The owner calls this after saving.
    void ClearDirty();

    /// Cut, copy and paste act on every layer when true, else on the edit layer only.
    virtual bool SelectAllLayers() const { return true; }
    virtual void UpdateContext();
    virtual void DoUndo(const TileUndoEntry& undo);
    virtual void DoRedo(const TileUndoEntry& redo);
    virtual TileUndoEntry CreateUndo(const TileUndoEntry& undo);
    virtual void CreateLevel(int width, int height) {}
    virtual void CancelCreateLevel() {}
    /// Clears the history, resizes every layer and the context, and refreshes the mini-map.
    virtual void ResizeLevel(int width, int height);
    virtual void SetEditLayer(int pos);
    /// Called at the end of every update.
    virtual void HandleInput() {}
    /// A touch on the edit area, in tile units and as received; true when handled.
    virtual bool HandleTouch(const JexTouch& tileTouch, const JexTouch& touch) { return false; }
    virtual bool HandleGesture(const JexGesture& tileGesture, const JexGesture& gesture) { return false; }
    virtual void Save() {}

    void SetCamera(float x, float y);
    /// Zooms about the screen centre.
    void SetScale(int scale);
    void UpdateMiniMap();
    void UpdateMiniMapScale();

    void SetSelectionStart(int x, int y);
    /// Grows the selection to reach the point (an edge, not a cell).
    void SetSelectionEnd(int x, int y);
    void SetSelectionRectangle(JexMath::Rectangle rect);
    void ClearSelectionRectangle();
    bool SelectionShown() const { return selectionShown; }

    void CutSelection();
    void CopySelection();
    /// Pastes at the selection's top-left corner, leaving cells under empty clipboard cells alone.
    void AnchorPaste();
    void AnchorPaste(int startX, int startY, bool overwriteAll);

    /// The cells visible on screen at the scale, plus up to two spare ones per axis, in the grid.
    JexMath::Rectangle GetScreenRectangle(float scale) const;
    /// The level in pixels, as of the last update.
    JexMath::Rectangle LevelRectangle() const { return levelRectangle; }

    /// The dock the owner places its palette and mini-map in, and the empty stack at its bottom
    /// left for the owner's buttons.
    const std::shared_ptr<Dock>& MainDock() const { return mainDock; }
    const std::shared_ptr<VerticalStack>& ButtonStack() const { return buttonStack; }
    const std::shared_ptr<Jexora::EditElement>& EditArea() const { return editArea; }

    void Start() override;
    void Update(float secondsElapsed) override;
    void Stop() override;
    void DrawImages() override;

private:
    Jexora::TileContext& Context() const;
    TileLayer& LayerAt(int index) const;
    /// The selection clipped to the grid; the clipboard takes its size.
    JexMath::Rectangle ClipSelectionForCopy();
    void CopyLayers(const JexMath::Rectangle& r, bool cut);
    void RedrawMiniMap(const JexMath::Rectangle& cells);

    std::shared_ptr<Jexora::TileContext> tileContext;
    std::shared_ptr<History> undoHistory;
    History::Token cleanToken = 0;
    bool selectionShown = false;
    bool haveEditLayers = false;
    LayerList editLayers;
    JexMath::Rectangle levelRectangle;

    std::shared_ptr<Dock> outerDock;
    std::shared_ptr<Jexora::EditElement> editArea;
    std::shared_ptr<UIElementWrapper> uiWrapper;
    std::shared_ptr<Dock> mainDock;
    std::shared_ptr<VerticalStack> buttonStack;
    std::shared_ptr<AbsoluteElementWrapper> selectionWrapper;
    std::shared_ptr<NinePatch> selectionOutline;
};

}  // namespace Jexora
