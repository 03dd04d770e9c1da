/*
 * Paints a level into an image of one pixel per cell and lays an outline over the visible part.
 * SetSceneSize has to come first, because it creates the image and the cell counts used for
 * painting and touches. Painting reads the layers of the running TileLevelEditor and writes pixels
 * into MapImage; UpdateImageData is a separate step that the partial repaints leave to their
 * caller. Screen size and offset are merely stored until UpdateContentLayout places the outline.
 * Touches run the other way, from a point on the map to a camera position in the editor.
 */
#include "engine/tiles/TileMiniMap.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexTouch.h"
#include "engine/tiles/TileContext.h"
#include "engine/tiles/TileLayer.h"
#include "engine/tiles/TileLevelEditor.h"
#include "engine/tiles/TileSet.h"
#include "engine/ui/AbsoluteElementWrapper.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/NinePatch.h"

namespace Jexora {

namespace {

std::shared_ptr<JexImage> OutlineImage() {
    return JexGame::Instance ? JexGame::Instance->GetImage("MiniMapOutline") : nullptr;
}

}  // namespace

TileMiniMap::TileMiniMap() {
    mapPicture = std::make_shared<ImageElement>();
    mapPicture->Scale = 1;
    viewBox = std::make_shared<NinePatch>(OutlineImage(), false);
    viewBox->HorizontalAlignment = EHorizontalAlignment::Left;
    viewBox->VerticalAlignment = EVerticalAlignment::Top;
    // The wrapper carries the outline's offset, while the outline itself carries the size; both
    // are refreshed at each layout.
    viewBoxWrapper = std::make_shared<AbsoluteElementWrapper>();
    viewBoxWrapper->HorizontalAlignment = EHorizontalAlignment::Stretch;
    viewBoxWrapper->VerticalAlignment = EVerticalAlignment::Stretch;
    viewBoxWrapper->SetChild(viewBox);
    innerDock = std::make_shared<Dock>();
    innerDock->Children() = {mapPicture, viewBoxWrapper};
    frame = std::make_shared<NinePatch>(OutlineImage(), false);
    frame->HorizontalAlignment = EHorizontalAlignment::Stretch;
    frame->VerticalAlignment = EVerticalAlignment::Stretch;
    children = {innerDock, frame};
}

void TileMiniMap::SetSceneSize(int newWidth, int newHeight) {
    // Testing each side first means the power-of-two rounding below starts from values in
    // 1..MaxNumTiles.
    if (newWidth <= 0 || newHeight <= 0 || newWidth > TileContext::MaxNumTiles || newHeight > TileContext::MaxNumTiles)
        throw ArgumentError("TileMiniMap: a level of " + std::to_string(newWidth) + " by " + std::to_string(newHeight) +
                            " cells has no map");
    const int textureWidth = JexUtil::GetNextPowerOfTwo(newWidth);
    const int textureHeight = JexUtil::GetNextPowerOfTwo(newHeight);
    // Rounding up can nearly double both sides, hence the allowance of four times MaxCells. A
    // level of 100 by 65 has 6500 cells but takes a texture of 128 by 128, or 16384. The product
    // is formed in long long so that it cannot overflow an int.
    if (static_cast<long long>(textureWidth) * textureHeight > TileContext::MaxCells * 4)
        throw ArgumentError("TileMiniMap: a level of " + std::to_string(newWidth) + " by " + std::to_string(newHeight) +
                            " cells is too large for a map");
    // A call with unchanged sides keeps the image and just repaints it.
    if (newWidth != sceneWidth || newHeight != sceneHeight) DestroyImage();
    if (!MapImage) {
        MapImage = std::make_shared<JexImage>(textureWidth, textureHeight, true);
        // Cutting the size back to the level's cells leaves the power-of-two padding out of the
        // picture. UpdateMapImage also clips to these values.
        MapImage->Width = newWidth;
        MapImage->Height = newHeight;
        mapPicture->SetImage(MapImage);
    }
    // The new counts must be stored before the two updates below, which read them.
    sceneWidth = newWidth;
    sceneHeight = newHeight;
    UpdateSize();
    UpdateMapImage();
}

void TileMiniMap::SetScreenSize(int newScreenWidth, int newScreenHeight) {
    screenWidth = newScreenWidth;
    screenHeight = newScreenHeight;
}

void TileMiniMap::SetOffset(int newXOffset, int newYOffset) {
    xOffset = newXOffset;
    yOffset = newYOffset;
}

void TileMiniMap::SetScale(float scale) {
    // The picture's own Scale is the single copy of this value, so Width and Height must be
    // recomputed after it changes.
    mapPicture->Scale = scale;
    UpdateSize();
}

float TileMiniMap::Scale() const { return mapPicture->Scale; }

void TileMiniMap::UpdateSize() {
    Width = Scale() * static_cast<float>(sceneWidth);
    Height = Scale() * static_cast<float>(sceneHeight);
}

void TileMiniMap::DestroyImage() {
    // The picture shares the image, so its link is cleared too. The null MapImage is what makes
    // SetSceneSize build a new one.
    if (MapImage) MapImage->Destroy();
    MapImage = nullptr;
    mapPicture->SetImage(nullptr);
}

void TileMiniMap::UpdateMapImage() {
    UpdateMapImage(JexMath::Rectangle(0, 0, sceneWidth, sceneHeight));
    UpdateImageData();
}

// Leaves UpdateImageData to the caller, so that many changed cells can be sent together.
void TileMiniMap::UpdateMapImage(int tx, int ty) { UpdateMapImage(JexMath::Rectangle(tx, ty, 1, 1)); }

void TileMiniMap::UpdateMapImage(JexMath::Rectangle updateRect) {
    if (!MapImage) return;
    // A rectangle may lie partly or wholly outside the level. One starting at column -2 with width
    // 5 paints columns 0 to 2, and one entirely outside leaves the loops empty.
    const int left = std::max(updateRect.Left(), 0);
    const int top = std::max(updateRect.Top(), 0);
    const int right = std::min({updateRect.Right(), sceneWidth, MapImage->Width});
    const int bottom = std::min({updateRect.Bottom(), sceneHeight, MapImage->Height});
    const TileLevelEditor* editor = TileLevelEditor::Instance;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Without a running editor the area is simply filled with this colour.
            JexColor color = BackgroundColor;
            if (editor) {
                for (const std::shared_ptr<TileLayer>& layer : editor->EditLayers()) {
                    // Layers of other types, and null entries, add nothing to the map.
                    if (!layer || (layer->LayerType != ETileLayerType::Decoration &&
                                   layer->LayerType != ETileLayerType::Collision))
                        continue;
                    const JexColor c = GetTileColor(*layer, x, y);
                    const float a = static_cast<float>(c.A) / 255.0f;
                    // Later layers cover earlier ones in proportion to their alpha. With alpha
                    // 128, 200 over 100 gives about 150.2, cut to 150; alpha 0 leaves the colour
                    // beneath unchanged.
                    auto mix = [a](std::uint8_t top, std::uint8_t under) {
                        return static_cast<std::uint8_t>(
                            TruncateToInt(a * static_cast<float>(top) + (1 - a) * static_cast<float>(under)));
                    };
                    color = JexColor(mix(c.R, color.R), mix(c.G, color.G), mix(c.B, color.B), mix(c.A, color.A));
                }
            }
            MapImage->SetPixel(x, y, color);
        }
    }
}

void TileMiniMap::UpdateImageData() {
    if (MapImage) MapImage->UpdateImageData();
}

JexColor TileMiniMap::GetTileColor(const TileLayer& layer, int x, int y) const {
    // Layer values are one higher than the colour index, because 0 means an empty cell: value 1
    // reads colors[0].
    const std::uint8_t value = layer.Tiles.GetOrZero(x, y);
    if (value == 0 || !layer.TileSet) return JexColor::Transparent;
    const std::vector<JexColor>& colors = layer.TileSet->TileColors;
    const std::size_t index = static_cast<std::size_t>(value - 1);
    return index < colors.size() ? colors[index] : JexColor::Transparent;
}

// Turns cell counts into scaled map units before the base class lays out the children. At scale 2,
// a screen 40 cells wide at offset 10 gives an outline 80 wide, placed at 20.
void TileMiniMap::UpdateContentLayout() {
    const float scale = Scale();
    viewBox->Width = scale * static_cast<float>(screenWidth);
    viewBox->Height = scale * static_cast<float>(screenHeight);
    viewBoxWrapper->XOffset = scale * static_cast<float>(xOffset);
    viewBoxWrapper->YOffset = scale * static_cast<float>(yOffset);
    Dock::UpdateContentLayout();
}

bool TileMiniMap::HandleTouch(const JexTouch& touch) {
    switch (touch.TouchState) {
        case EJexTouchState::Pressed:
        case EJexTouchState::Moved:
        case EJexTouchState::Held: {
            touchID = touch.TouchID;
            CaptureTouch(touchID);
            if (TileLevelEditor* editor = TileLevelEditor::Instance) {
                const float x = touch.Position.X - contentLayout.Offset.X;
                const float y = touch.Position.Y - contentLayout.Offset.Y;
                // The position becomes a fraction of the laid-out width, then a cell. On a map 200
                // wide showing 100 cells, x = 50 gives cell 25, and with a TileSize of 16 the
                // camera goes to 400.
                const int cellX = TruncateToInt(x / contentLayout.Width * static_cast<float>(sceneWidth));
                const int cellY = TruncateToInt(y / contentLayout.Height * static_cast<float>(sceneHeight));
                editor->SetCamera(static_cast<float>(static_cast<long long>(TileSize) * cellX),
                                  static_cast<float>(static_cast<long long>(TileSize) * cellY));
            }
            break;
        }
        case EJexTouchState::Released:
            // Releases the id stored by the last press, move or hold.
            ReleaseTouch(touchID);
            break;
        default:
            break;
    }
    return true;
}

// Gestures change nothing here, but the answer is true, as it is for touches.
bool TileMiniMap::HandleGesture(const JexGesture& gesture) { return true; }

}  // namespace Jexora
