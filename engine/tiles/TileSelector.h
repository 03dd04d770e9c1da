#pragma once
#include <memory>

#include "engine/graphics/JexColor.h"
#include "engine/ui/UIAlignment.h"
#include "engine/ui/UIElementWrapper.h"

namespace Jexora {

class AbsoluteElementWrapper;
class Dock;
class ImageElement;
class NinePatch;
class TileSelectionArea;
class TileSet;

/// The tile editor's palette. Minimised it is a small framed picture of the chosen tile; open it
/// fills its area with the whole atlas, where a touch chooses a tile, a hold shows an enlarged
/// view, and a second tap on the chosen tile or "Close" closes it again.
class TileSelector : public UIElementWrapper {
public:
    TileSelector();

    int TileX = 0;
    int TileY = 0;
    /// Atlas tile size in pixels, set by the editor.
    int TileSize = 0;
    int NumTilesX = 0;
    int NumTilesY = 0;
    float ZoomScale = 3;

    /// The atlas picture's scale.
    float Scale() const;
    void SetScale(float value);
    const std::shared_ptr<Jexora::TileSet>& TileSet() const { return tileSet; }
    /// Shows the set's atlas (none clears the pictures) and chooses tile (0, 0).
    void SetTileSet(std::shared_ptr<Jexora::TileSet> value);
    JexColor ImageBackgroundColor() const;
    void SetImageBackgroundColor(JexColor value);
    bool IsMinimized() const { return isMinimized; }
    bool ZoomShown() const;

    void Minimize();
    void Maximize();
    void ShowZoom();
    void HideZoom();

    void UpdateContentLayout() override;
    bool HandleTouch(const JexTouch& touch) override;
    bool HandleGesture(const JexGesture& gesture) override;
    void HandleInput(JexInputManager& inputManager) override;

    const std::shared_ptr<ImageElement>& AtlasPicture() const { return atlasPicture; }
    const std::shared_ptr<TileSelectionArea>& SelectionArea() const { return selectionArea; }
    const std::shared_ptr<ImageElement>& MinimizedPicture() const { return minimizedPicture; }

private:
    std::shared_ptr<Jexora::TileSet> tileSet;
    bool isMinimized = true;
    EHorizontalAlignment savedAlignment = EHorizontalAlignment::Left;
    std::shared_ptr<ImageElement> atlasPicture;
    std::shared_ptr<NinePatch> highlight;
    std::shared_ptr<AbsoluteElementWrapper> highlightWrapper;
    std::shared_ptr<ImageElement> zoomPicture;
    std::shared_ptr<AbsoluteElementWrapper> zoomWrapper;
    std::shared_ptr<TileSelectionArea> selectionArea;
    std::shared_ptr<Dock> openDock;
    std::shared_ptr<Dock> minimizedDock;
    std::shared_ptr<ImageElement> minimizedPicture;
};

}  // namespace Jexora
