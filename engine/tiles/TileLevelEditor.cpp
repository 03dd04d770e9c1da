/*
 * Edits the tile grids of a list of layers in place and draws them under a camera. Sizes and zoom
 * come from a context shared with the owner; the context and the palette must be set before the
 * layers. Cut and paste hand the old value of each cell they write to the undo history, which
 * calls back into DoUndo, DoRedo and CreateUndo, and whose token is compared with a remembered one
 * to tell whether the level is dirty. In each frame Update confines the camera and then runs the
 * input hook, while DrawImages paints the visible cells and places the selection frame. Start and
 * Stop must be paired, as they push and pop the scene.
 */
#include "engine/tiles/TileLevelEditor.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/Truncate.h"
#include "engine/host/AppStore.h"
#include "engine/tiles/EditElement.h"
#include "engine/tiles/TileContext.h"
#include "engine/tiles/TileLayer.h"
#include "engine/tiles/TileMiniMap.h"
#include "engine/tiles/TileSelector.h"
#include "engine/tiles/TileSet.h"
#include "engine/ui/AbsoluteElementWrapper.h"
#include "engine/ui/Dock.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/NinePatch.h"
#include "engine/ui/UIElementWrapper.h"
#include "engine/ui/VerticalStack.h"

namespace Jexora {

// This limit and the one for the height fit the 16-bit cell coordinates that cut and paste put
// into undo records.
int TileLevelEditor::MaxLevelWidth() { return AppStore::StoreType == EAppStore::N3DS ? 200 : 1280; }

int TileLevelEditor::MaxLevelHeight() { return AppStore::StoreType == EAppStore::N3DS ? 120 : 720; }

TileLevelEditor::TileLevelEditor() {
    UpdateWhenPaused = false;
    DrawScene = true;
    Instance = this;
    Scene = std::make_shared<JexPixelScene>();

    outerDock = std::make_shared<Dock>();
    editArea = Stretched(std::make_shared<Jexora::EditElement>());
    uiWrapper = Stretched(std::make_shared<UIElementWrapper>());
    mainDock = std::make_shared<Dock>();
    buttonStack = std::make_shared<VerticalStack>();
    buttonStack->HorizontalAlignment = EHorizontalAlignment::Left;
    buttonStack->VerticalAlignment = EVerticalAlignment::Bottom;
    mainDock->Children().push_back(buttonStack);
    uiWrapper->SetChild(mainDock);
    selectionWrapper = Stretched(std::make_shared<AbsoluteElementWrapper>());
    selectionOutline = std::make_shared<NinePatch>(std::string("SelectionOutline"));
    selectionOutline->Color = JexColor(255, 255, 255, 128);
    selectionWrapper->SetChild(selectionOutline);
    // The frame starts hidden; DrawImages shows it as soon as there is a selection to show.
    selectionWrapper->SetVisible(false);
    outerDock->Children().push_back(editArea);
    outerDock->Children().push_back(uiWrapper);
    outerDock->Children().push_back(selectionWrapper);
    SetElement(outerDock);

    // The callbacks hold a bare pointer to this editor, so the history mustn't run them after the
    // editor is gone. They call virtual methods, so a derived editor's overrides take part. A
    // history handed to SetUndoHistory brings callbacks of its own.
    undoHistory = std::make_shared<History>([this](const TileUndoEntry& entry) { DoUndo(entry); },
                                            [this](const TileUndoEntry& entry) { DoRedo(entry); },
                                            [this](const TileUndoEntry& entry) { return CreateUndo(entry); });
    cleanToken = undoHistory->GetUndoPtr();
}

TileLevelEditor::TileLevelEditor(std::shared_ptr<Jexora::TileContext> context) : TileLevelEditor() {
    tileContext = std::move(context);
}

TileLevelEditor::~TileLevelEditor() {
    // Destroying an older editor leaves a newer one registered: with A built before B, the end of
    // A keeps Instance at B.
    if (Instance == this) Instance = nullptr;
}

// For work that can't go on without a context. Methods that can, such as Update and DrawImages,
// test tileContext themselves.
Jexora::TileContext& TileLevelEditor::Context() const {
    if (!tileContext) throw InvalidOperation("TileLevelEditor: no tile context");
    return *tileContext;
}

TileLayer& TileLevelEditor::LayerAt(int index) const {
    // An empty slot in the list counts as no layer. The negative test comes before the cast, which
    // would turn -1 into a huge index.
    if (!haveEditLayers || index < 0 || static_cast<std::size_t>(index) >= editLayers.size() || !editLayers[index])
        throw ArgumentError("TileLevelEditor: no layer " + std::to_string(index) + " among " +
                            std::to_string(editLayers.size()) + " edit layers");
    return *editLayers[static_cast<std::size_t>(index)];
}

void TileLevelEditor::SetEditLayers(LayerList layers) {
    // A record's layer number is one byte, so 0..255 are the places it can name.
    if (layers.size() > 256)
        throw ArgumentError("TileLevelEditor: undo records name at most 256 layers, not " +
                            std::to_string(layers.size()));
    editLayers = std::move(layers);
    haveEditLayers = true;
    // Layer 0 has to exist, so an empty list ends in LayerAt's ArgumentError; ClearEditLayers is
    // the way to have no layers.
    SetEditLayer(0);
}

void TileLevelEditor::ClearEditLayers() {
    editLayers.clear();
    haveEditLayers = false;
    // With the flag already down this takes the branch without a list, which detaches the old
    // layer from the edit area and the old tile set from the palette.
    SetEditLayer(0);
}

std::shared_ptr<TileLayer> TileLevelEditor::EditLayer() const {
    if (!haveEditLayers || EditLayerPos < 0 || static_cast<std::size_t>(EditLayerPos) >= editLayers.size())
        return nullptr;
    return editLayers[static_cast<std::size_t>(EditLayerPos)];
}

// The palette and the layer are checked before EditLayerPos changes, so a position outside the
// list leaves the previous choice in place.
void TileLevelEditor::SetEditLayer(int pos) {
    if (!haveEditLayers) {
        // Without a list the position is stored unchecked; EditLayer gives null until there is a
        // list that contains it.
        EditLayerPos = pos;
        editArea->EditLayer = nullptr;
        if (TileSelector) TileSelector->SetTileSet(nullptr);
        return;
    }
    if (!TileSelector) throw InvalidOperation("TileLevelEditor: set the TileSelector before the edit layers");
    TileLayer& layer = LayerAt(pos);
    EditLayerPos = pos;
    editArea->EditLayer = editLayers[static_cast<std::size_t>(pos)];
    TileSelector->TileSize = Context().TileSize;
    // Changing between layers that share a tile set doesn't hand the palette the same set again.
    if (TileSelector->TileSet() != layer.TileSet) TileSelector->SetTileSet(layer.TileSet);
}

std::uint8_t TileLevelEditor::DrawTile() const {
    std::shared_ptr<TileLayer> layer = EditLayer();
    // 0 is the empty cell, the same value that a cut leaves behind.
    if (!layer || !layer->TileSet || !TileSelector) return 0;
    return layer->TileSet->GetTile(TileSelector->TileX, TileSelector->TileY);
}

void TileLevelEditor::SetDrawTile(int value) {
    std::shared_ptr<TileLayer> layer = EditLayer();
    if (!layer || !layer->TileSet || !TileSelector)
        throw InvalidOperation("TileLevelEditor: choosing a tile needs an edit layer with a tile set and a palette");
    const int columns = layer->TileSet->NumTilesX();
    if (columns <= 0) throw InvalidOperation("TileLevelEditor: the edit layer's atlas has no tiles");
    // Cell values count from 1, row by row through the atlas. With 8 columns, value 10 gives 9 % 8
    // = 1 and 9 / 8 = 1, so column 1 of row 1; value 1 is column 0 of row 0.
    TileSelector->TileX = (value - 1) % columns;
    TileSelector->TileY = (value - 1) / columns;
    if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
}

void TileLevelEditor::SetUndoHistory(std::shared_ptr<History> history) {
    // The other methods use the history without testing it, so there must always be one.
    if (!history) throw ArgumentError("TileLevelEditor: no undo history");
    undoHistory = std::move(history);
    cleanToken = undoHistory->GetUndoPtr();
}

bool TileLevelEditor::IsDirty() const { return undoHistory->GetUndoPtr() != cleanToken; }

void TileLevelEditor::ClearDirty() { cleanToken = undoHistory->GetUndoPtr(); }

void TileLevelEditor::SetCamera(float x, float y) {
    Scene->SetCameraX(x);
    Scene->SetCameraY(y);
}

// Keeps the level point at the screen's centre where it is. On a screen 800 wide with the camera
// at 100 and scale 2, the centre is (100 + 400) / 2 = 250 unscaled pixels; at scale 4 that is
// 1000, so the camera moves to 600.
void TileLevelEditor::SetScale(int scale) {
    if (scale <= 0)
        throw ArgumentError("TileLevelEditor::SetScale: the scale must be positive, not " + std::to_string(scale));
    Jexora::TileContext& context = Context();
    const float halfWidth = static_cast<float>(JexGame::Require("TileLevelEditor").ScreenWidth() / 2);
    const float halfHeight = static_cast<float>(JexGame::Require("TileLevelEditor").ScreenHeight() / 2);
    // Must be worked out while the context still holds the old scale.
    float centerX = (Scene->CameraX() + halfWidth) / static_cast<float>(context.Scale);
    float centerY = (Scene->CameraY() + halfHeight) / static_cast<float>(context.Scale);
    context.Scale = scale;
    centerX *= static_cast<float>(scale);
    centerY *= static_cast<float>(scale);
    // The new position may lie outside the level; the next Update brings it back if the camera is
    // confined.
    SetCamera(centerX - halfWidth, centerY - halfHeight);
    // Zooming changes how many tiles fit on the screen but not the level's size in tiles, so the
    // full UpdateMiniMap isn't needed.
    if (MiniMap) UpdateMiniMapScale();
}

void TileLevelEditor::UpdateContext() {
    if (MiniMap) UpdateMiniMap();
}

void TileLevelEditor::UpdateMiniMap() {
    if (!MiniMap) return;
    UpdateMiniMapScale();
    Jexora::TileContext& context = Context();
    MiniMap->SetSceneSize(context.NumTilesX, context.NumTilesY);
    if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
}

void TileLevelEditor::UpdateMiniMapScale() {
    if (!MiniMap) return;
    Jexora::TileContext& context = Context();
    const int cell = context.TileSize * context.Scale;
    // The cell size is a divisor below, so zero must not get past here.
    if (cell <= 0) throw InvalidOperation("TileLevelEditor: the tile size and scale must be positive");
    MiniMap->TileSize = cell;
    // Whole tiles only, rounded down: at 32 pixels a cell, a screen of 800 by 600 counts as 25 by
    // 18.
    MiniMap->SetScreenSize(JexGame::Require("TileLevelEditor").ScreenWidth() / cell,
                           JexGame::Require("TileLevelEditor").ScreenHeight() / cell);
}

void TileLevelEditor::SetSelectionStart(int x, int y) {
    selectionShown = true;
    // The rectangle starts without any area; it gains some through SetSelectionEnd.
    SelectionRectangle = JexMath::Rectangle(x, y, 0, 0);
}

// The result is the smallest rectangle that holds the old one and the point, so it never shrinks
// until a new start is set. From a start at (5, 5), the point (8, 3) gives X 5, Y 3, width 3,
// height 2; going on to (2, 2) gives X 2, Y 2, width 6, height 3.
void TileLevelEditor::SetSelectionEnd(int x, int y) {
    const JexMath::Rectangle& r = SelectionRectangle;
    const int left = std::min(r.X, x);
    const int top = std::min(r.Y, y);
    const int right = std::max(r.Right(), x);
    const int bottom = std::max(r.Bottom(), y);
    SelectionRectangle = JexMath::Rectangle(left, top, right - left, bottom - top);
}

void TileLevelEditor::SetSelectionRectangle(JexMath::Rectangle rect) {
    selectionShown = true;
    // A rectangle dragged leftwards or upwards is turned round: X 5 with width -3 becomes X 2 with
    // width 3.
    if (rect.Width < 0 || rect.Height < 0)
        rect =
            JexMath::Rectangle(std::min(rect.X, rect.Right()), std::min(rect.Y, rect.Bottom()),
                               rect.Width < 0 ? -rect.Width : rect.Width, rect.Height < 0 ? -rect.Height : rect.Height);
    // A zero extent becomes 1, so a selection set this way covers at least one cell.
    if (rect.Width <= 0) rect.Width = 1;
    if (rect.Height <= 0) rect.Height = 1;
    SelectionRectangle = rect;
}

void TileLevelEditor::ClearSelectionRectangle() {
    selectionShown = false;
    SelectionRectangle = JexMath::Rectangle();
}

JexMath::Rectangle TileLevelEditor::ClipSelectionForCopy() {
    // The clipboard is emptied first, so a cut or copy that finds nothing inside the level also
    // discards what was copied before.
    CopyData.Layers.clear();
    Jexora::TileContext& context = Context();
    JexMath::Rectangle r = JexMath::Rectangle::Intersect(
        SelectionRectangle, JexMath::Rectangle(0, 0, context.NumTilesX, context.NumTilesY));
    if (r.Width <= 0 || r.Height <= 0) r = JexMath::Rectangle();
    CopyData.Width = r.Width;
    CopyData.Height = r.Height;
    return r;
}

// Adds one clipboard entry per edit layer, so an entry's place is its layer number. For a cut, the
// caller must have opened the undo group already, and the rectangle must be clipped to the grid.
void TileLevelEditor::CopyLayers(const JexMath::Rectangle& r, bool cut) {
    for (std::size_t i = 0; i < editLayers.size(); ++i) {
        const std::shared_ptr<TileLayer>& layer = editLayers[i];
        if (!layer || (!SelectAllLayers() && static_cast<int>(i) != EditLayerPos)) {
            // An empty entry holds the place of a layer that isn't copied; without it the later
            // layers would be pasted one layer too low.
            CopyData.Layers.emplace_back();
            continue;
        }
        TileGrid grid(r.Width, r.Height);
        for (int y = r.Y; y < r.Bottom(); ++y) {
            for (int x = r.X; x < r.Right(); ++x) {
                const std::uint8_t value = layer->Tiles.Get(x, y);
                if (cut) {
                    // The record takes the value read above, before the cell is cleared. The first
                    // and last column are the same, so each record covers a single cell.
                    undoHistory->AddUndo({static_cast<std::uint8_t>(i), static_cast<std::uint16_t>(x),
                                          static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), value});
                    layer->Tiles.Set(x, y, 0);
                }
                // The clipboard counts from the selection's corner: with the corner at (10, 4),
                // cell (12, 5) is stored at (2, 1).
                grid.Set(x - r.X, y - r.Y, value);
            }
        }
        CopyData.Layers.emplace_back(std::move(grid));
    }
}

void TileLevelEditor::CutSelection() {
    const JexMath::Rectangle r = ClipSelectionForCopy();
    if (r.Width <= 0 || r.Height <= 0) return;
    // The selection shrinks to what was really taken, so pasting at its corner puts the cells back
    // where they were. X -2 with width 5 becomes X 0 with width 3.
    SelectionRectangle = r;
    // One group covers all layers, so the whole cut is undone in one step.
    undoHistory->BeginUndo();
    CopyLayers(r, true);
    RedrawMiniMap(r);
}

void TileLevelEditor::CopySelection() {
    const JexMath::Rectangle r = ClipSelectionForCopy();
    if (r.Width <= 0 || r.Height <= 0) return;
    SelectionRectangle = r;
    CopyLayers(r, false);
}

void TileLevelEditor::AnchorPaste() { AnchorPaste(SelectionRectangle.X, SelectionRectangle.Y, false); }

void TileLevelEditor::AnchorPaste(int startX, int startY, bool overwriteAll) {
    if (CopyData.Layers.empty() || !haveEditLayers) return;
    // The group opens at the first cell written, so a paste that changes nothing keeps redo and
    // leaves the level clean.
    bool opened = false;
    for (std::size_t i = 0; i < editLayers.size(); ++i) {
        // When only the edit layer is in use, the copied grid goes to the layer being edited now,
        // not the one it came from: copied from layer 2 and pasted with layer 4 chosen, it lands
        // in layer 4.
        const int targetIndex = SelectAllLayers() ? static_cast<int>(i) : EditLayerPos;
        if (i >= CopyData.Layers.size() || !CopyData.Layers[i] || CopyData.Height == 0) continue;
        const TileGrid& source = *CopyData.Layers[i];
        TileLayer& target = LayerAt(targetIndex);
        for (int r = 0; r < source.Height(); ++r) {
            for (int c = 0; c < source.Width(); ++c) {
                // Added in 64 bits so that a start near the int limit can't overflow. Cells beyond
                // the grid are skipped one by one, so a paste may hang over any edge.
                const long long x = static_cast<long long>(startX) + c;
                const long long y = static_cast<long long>(startY) + r;
                if (x < 0 || y < 0 || x >= target.Tiles.Width() || y >= target.Tiles.Height()) continue;
                const std::uint8_t value = source.Get(c, r);
                if (value == 0 && !overwriteAll) continue;
                if (!opened) {
                    undoHistory->BeginUndo();
                    opened = true;
                }
                const int cx = static_cast<int>(x);
                const int cy = static_cast<int>(y);
                // Records the target's present value, so it has to come before the Set below.
                undoHistory->AddUndo({static_cast<std::uint8_t>(targetIndex), static_cast<std::uint16_t>(cx),
                                      static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy),
                                      target.Tiles.Get(cx, cy)});
                target.Tiles.Set(cx, cy, value);
            }
        }
    }
    // The clip is needed because the start may lie outside the level even when some cells landed
    // in it.
    if (opened && tileContext)
        RedrawMiniMap(
            JexMath::Rectangle::Intersect(JexMath::Rectangle(startX, startY, CopyData.Width, CopyData.Height),
                                          JexMath::Rectangle(0, 0, tileContext->NumTilesX, tileContext->NumTilesY)));
}

void TileLevelEditor::RedrawMiniMap(const JexMath::Rectangle& cells) {
    if (!MiniMap) return;
    MiniMap->UpdateMapImage(cells);
    MiniMap->UpdateImageData();
}

// Builds the record that reverses the given one: same place, but with the tile that is there now.
// It has to run before DoUndo overwrites the cells. Only the first column is read, so a record
// spanning several columns must cover cells of equal value.
TileUndoEntry TileLevelEditor::CreateUndo(const TileUndoEntry& undo) {
    TileUndoEntry counterpart = undo;
    counterpart.Tile = LayerAt(undo.Layer).Tiles.Get(undo.X1, undo.Y);
    return counterpart;
}

void TileLevelEditor::DoUndo(const TileUndoEntry& undo) {
    TileLayer& layer = LayerAt(undo.Layer);
    // Checked before the loop, so a record that doesn't fit changes no cell at all.
    if (undo.X2 >= layer.Tiles.Width() || undo.Y >= layer.Tiles.Height())
        throw ArgumentError("TileLevelEditor: an undo record reaches outside layer " + std::to_string(undo.Layer));
    // The last column is included: X1 4 and X2 6 write three cells.
    for (int x = undo.X1; x <= undo.X2; ++x) {
        layer.Tiles.Set(x, undo.Y, undo.Tile);
        if (MiniMap) MiniMap->UpdateMapImage(x, undo.Y);
    }
}

// A record holds the tile to put in place, whichever direction it came from, so redo writes it
// just as undo does.
void TileLevelEditor::DoRedo(const TileUndoEntry& redo) { DoUndo(redo); }

void TileLevelEditor::ResizeLevel(int width, int height) {
    Jexora::TileContext& context = Context();
    // Comes first, so a refused size leaves the history, the layers and the context as they were.
    context.ValidateSize(width, height);
    // The level changes outside the history, so even an empty history takes a new token.
    undoHistory->ClearUndo(true);
    // Only layers in the edit list are resized here; without a list just the context changes. The
    // old undo records had to go first, since they could point outside a smaller grid.
    for (const std::shared_ptr<TileLayer>& layer : editLayers)
        if (layer) layer->Resize(width, height);
    context.NumTilesX = width;
    context.NumTilesY = height;
    if (MiniMap) UpdateMiniMap();
}

JexMath::Rectangle TileLevelEditor::GetScreenRectangle(float scale) const {
    const Jexora::TileContext& context = Context();
    const float s = static_cast<float>(context.TileSize);
    // The camera is in scaled pixels, so at scale 2 with 16-pixel tiles a camera X of 100 gives
    // 100 / 2 / 16 = 3.125, column 3.
    const int x0 = TruncateToInt(Scene->CameraX() / scale / s);
    const int y0 = TruncateToInt(Scene->CameraY() / scale / s);
    // An 800-pixel screen at scale 2 shows 400 / 16 = 25 columns. The extra 2 cover the tiles cut
    // off at both edges when the camera stands between columns.
    const int width = TruncateToInt(static_cast<float>(JexGame::Require("TileLevelEditor").ScreenWidth()) / scale) /
                          context.TileSize +
                      2;
    const int height = TruncateToInt(static_cast<float>(JexGame::Require("TileLevelEditor").ScreenHeight()) / scale) /
                           context.TileSize +
                       2;
    const int left = std::max(x0, 0);
    const int top = std::max(y0, 0);
    // Counts from the unclamped x0, so a camera left of the level gets fewer columns: x0 -3 with
    // width 27 ends at 24. The sum is 64-bit so that it can't overflow.
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x0) + width, context.NumTilesX));
    const int bottom = static_cast<int>(std::min<long long>(static_cast<long long>(y0) + height, context.NumTilesY));
    // A camera beyond the level's far edge puts right before left; that becomes an empty
    // rectangle.
    return JexMath::Rectangle(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

void TileLevelEditor::Start() {
    PopupGameState::Start();
    JexGame::Require("TileLevelEditor").PushScene(Scene);
    // Only the display is switched off; SelectionRectangle keeps its value.
    selectionShown = false;
    // Stop destroyed the map image; later edits draw into it, so it is made again here.
    if (MiniMap && tileContext) UpdateMiniMap();
}

void TileLevelEditor::Update(float secondsElapsed) {
    PopupGameState::Update(secondsElapsed);
    if (tileContext) {
        levelRectangle = JexMath::Rectangle(0, 0, tileContext->Width(), tileContext->Height());
        const int screenWidth = JexGame::Require("TileLevelEditor").ScreenWidth();
        const int screenHeight = JexGame::Require("TileLevelEditor").ScreenHeight();
        if (ConfineCameraToLevel) {
            // An axis on which the level fits the screen is left alone. Its maximum would be
            // negative, and std::clamp is undefined when the upper bound lies below the lower. A
            // level of 1600 pixels on an 800-pixel screen allows 0..800.
            if (screenWidth < levelRectangle.Width) {
                const float maxX = static_cast<float>(levelRectangle.Width - screenWidth);
                Scene->SetCameraX(std::clamp(Scene->CameraX(), 0.0f, maxX));
            }
            if (screenHeight < levelRectangle.Height) {
                const float maxY = static_cast<float>(levelRectangle.Height - screenHeight);
                Scene->SetCameraY(std::clamp(Scene->CameraY(), 0.0f, maxY));
            }
        }
        const float cell = static_cast<float>(tileContext->TileSize) * static_cast<float>(tileContext->Scale);
        if (MiniMap && cell > 0) {
            // Follows the clamping, so the mini-map shows the position that was really kept. The
            // test above avoids dividing by zero.
            MiniMap->SetOffset(TruncateToInt(Scene->CameraX() / cell), TruncateToInt(Scene->CameraY() / cell));
            MiniMap->UpdateContentLayout();
        }
    }
    // Runs last, so a camera move made by the hook isn't confined until the next Update.
    HandleInput();
}

void TileLevelEditor::Stop() {
    PopupGameState::Stop();
    // The edits themselves stay in the layers; only the means to undo them ends here.
    undoHistory->ClearUndo();
    Scene->RemoveAllObjects();
    JexGame::Require("TileLevelEditor").PopScene();
    if (MiniMap) MiniMap->DestroyImage();
}

void TileLevelEditor::DrawImages() {
    PopupGameState::DrawImages();
    if (!haveEditLayers || !tileContext) return;
    const float scale = static_cast<float>(tileContext->Scale);
    // All layers share this one range of cells, so off-screen tiles aren't passed on for drawing.
    const JexMath::Rectangle visible = GetScreenRectangle(scale);
    const std::shared_ptr<TileLayer> edit = EditLayer();
    // A layer without a tile set has nothing to draw with; it is left out rather than failing
    // every frame.
    auto draw = [&](const TileLayer& layer, JexColor tint) {
        if (layer.TileSet) layer.Draw(tint, scale, visible);
    };
    if (ShowOnlyActiveLayer) {
        // In this mode the edit layer is drawn even if its Visible flag is off.
        if (edit) draw(*edit, JexColor::White);
    } else {
        for (const std::shared_ptr<TileLayer>& layer : editLayers) {
            if (!layer || !layer->Visible) continue;
            // Trigger and gradient layers are tinted unless one of them is the layer being edited.
            const bool faded = layer != edit && (layer->LayerType == ETileLayerType::Trigger ||
                                                 layer->LayerType == ETileLayerType::Gradient);
            draw(*layer, faded ? JexColor(255, 200, 200, 50) : JexColor::White);
        }
    }
    if (selectionShown) {
        if (!selectionWrapper->Visible()) {
            // A hidden element was left out of the last layout pass.
            selectionWrapper->SetVisible(true);
            if (UserInterface) UserInterface->SetNeedLayoutUpdate(true);
        }
        const float cell = static_cast<float>(tileContext->TileSize) * scale;
        // Cells become screen pixels: column 5 at 32 pixels a cell with the camera at 100 gives
        // 160 - 100 = 60.
        selectionWrapper->XOffset = static_cast<float>(SelectionRectangle.X) * cell - Scene->CameraX();
        selectionWrapper->YOffset = static_cast<float>(SelectionRectangle.Y) * cell - Scene->CameraY();
        selectionOutline->Width = static_cast<float>(SelectionRectangle.Width) * cell;
        selectionOutline->Height = static_cast<float>(SelectionRectangle.Height) * cell;
        // Laid out in every frame, as the offsets change whenever the camera or the zoom does.
        selectionWrapper->DoLayout();
    } else {
        selectionWrapper->SetVisible(false);
    }
}

}  // namespace Jexora
