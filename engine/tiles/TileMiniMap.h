#pragma once
#include <memory>

#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/ui/Dock.h"

namespace Jexora {

class AbsoluteElementWrapper;
class ImageElement;
class JexImage;
class NinePatch;
class TileLayer;

/// The tile editor's mini-map: the whole level at one pixel per cell, coloured by the average
/// colours of the drawn tiles, with a frame marking the part on screen. A touch moves the
/// running editor's camera there.
class TileMiniMap : public Dock {
public:
    TileMiniMap();

    /// Level pixels per cell, set by the editor.
    int TileSize = 0;
    /// One pixel per cell; its texture has power-of-two sides.
    std::shared_ptr<JexImage> MapImage;

    void SetSceneSize(int newWidth, int newHeight);
    void SetScreenSize(int screenWidth, int screenHeight);
    void SetOffset(int xOffset, int yOffset);
    void SetScale(float scale);
    float Scale() const;
    void UpdateSize();
    void DestroyImage();

    /// Redraws the whole map and sends it to the screen.
    void UpdateMapImage();
    void UpdateMapImage(int tx, int ty);
    void UpdateMapImage(JexMath::Rectangle updateRect);
    void UpdateImageData();
    /// Transparent for an empty cell or one its tile set has no colour for.
    JexColor GetTileColor(const TileLayer& layer, int x, int y) const;

    int SceneWidth() const { return sceneWidth; }
    int SceneHeight() const { return sceneHeight; }
    /// The part of the level on screen, in cells.
    JexMath::Rectangle ScreenRectangle() const { return {xOffset, yOffset, screenWidth, screenHeight}; }

    void UpdateContentLayout() override;
    bool HandleTouch(const JexTouch& touch) override;
    bool HandleGesture(const JexGesture& gesture) override;

private:
    int sceneWidth = 0;
    int sceneHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int xOffset = 0;
    int yOffset = 0;
    int touchID = 0;
    std::shared_ptr<Dock> innerDock;
    std::shared_ptr<ImageElement> mapPicture;
    std::shared_ptr<NinePatch> viewBox;
    std::shared_ptr<AbsoluteElementWrapper> viewBoxWrapper;
    std::shared_ptr<NinePatch> frame;
};

}  // namespace Jexora
