/*
 * Switches one wrapper between two prebuilt child trees: a small picture of the chosen tile and a
 * dock holding the whole atlas. TileX and TileY are the shared state; the touch area writes them,
 * and UpdateContentLayout derives the picture sources, the highlight and the enlarged view from
 * them. Changes to the tree, the tile set or the zoom therefore end by requesting a layout.
 * TileSize must be set before SetTileSet, which computes its scales from it.
 */
#include "engine/tiles/TileSelector.h"

#include <algorithm>
#include <string>

#include "engine/core/JexGame.h"
#include "engine/input/JexInputManager.h"
#include "engine/tiles/TileSelectionArea.h"
#include "engine/tiles/TileSet.h"
#include "engine/ui/AbsoluteElementWrapper.h"
#include "engine/ui/Border.h"
#include "engine/ui/Dock.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/NinePatch.h"
#include "engine/ui/TextTouchButton.h"

namespace Jexora {

TileSelector::TileSelector() {
    atlasPicture = std::make_shared<ImageElement>();
    zoomPicture = std::make_shared<ImageElement>();
    zoomWrapper = Stretched(std::make_shared<AbsoluteElementWrapper>());
    zoomWrapper->SetChild(zoomPicture);
    // Stays hidden until ShowZoom, and UpdateContentLayout uses this visibility to decide which
    // placement to compute.
    zoomWrapper->SetVisible(false);
    highlight = std::make_shared<NinePatch>(std::string("SelectionOutline"));
    highlightWrapper = Stretched(std::make_shared<AbsoluteElementWrapper>());
    highlightWrapper->SetChild(highlight);
    selectionArea = Stretched(std::make_shared<TileSelectionArea>(*this));

    auto centered = std::make_shared<Dock>();
    centered->HorizontalAlignment = EHorizontalAlignment::Center;
    centered->VerticalAlignment = EVerticalAlignment::Center;
    centered->Children() = {atlasPicture, zoomWrapper, highlightWrapper, selectionArea};
    // The button gets no action here; HandleInput watches for a click on the same "MenuBack" name.
    auto close = std::make_shared<TextTouchButton>("MenuBack", "Close");
    close->HorizontalAlignment = EHorizontalAlignment::Right;
    close->VerticalAlignment = EVerticalAlignment::Bottom;
    openDock = Stretched(std::make_shared<Dock>());
    openDock->Children() = {centered, close};

    minimizedPicture = std::make_shared<ImageElement>();
    minimizedPicture->ClickAction = [this](UIElement&) {
        JexGame::PlayInterfaceSound("MenuSelect");
        Maximize();
    };
    auto border = std::make_shared<Border>(JexColor::White, 2 * JexUI::DefaultScale());
    border->HorizontalAlignment = EHorizontalAlignment::Left;
    border->VerticalAlignment = EVerticalAlignment::Top;
    border->SetChild(minimizedPicture);
    minimizedDock = std::make_shared<Dock>();
    minimizedDock->HorizontalAlignment = EHorizontalAlignment::Left;
    minimizedDock->VerticalAlignment = EVerticalAlignment::Top;
    minimizedDock->Children().push_back(border);
    // Matches the initial value of isMinimized. The open tree is complete but stays detached until
    // Maximize.
    SetChild(minimizedDock);
}

float TileSelector::Scale() const { return atlasPicture->Scale; }

void TileSelector::SetScale(float value) { atlasPicture->Scale = value; }

JexColor TileSelector::ImageBackgroundColor() const { return atlasPicture->BackgroundColor; }

void TileSelector::SetImageBackgroundColor(JexColor value) { atlasPicture->BackgroundColor = value; }

bool TileSelector::ZoomShown() const { return zoomWrapper->Visible(); }

void TileSelector::SetTileSet(std::shared_ptr<Jexora::TileSet> value) {
    tileSet = std::move(value);
    if (tileSet && tileSet->TileImage) {
        atlasPicture->SetImage(tileSet->TileImage);
        zoomPicture->SetImage(tileSet->TileImage);
        minimizedPicture->SetImage(tileSet->TileImage);
        NumTilesX = tileSet->NumTilesX();
        NumTilesY = tileSet->NumTilesY();
        // TileSize starts at 0, so this keeps the divisions below valid.
        const int tileSize = std::max(TileSize, 1);
        // Enlarges small tiles by a whole factor towards 32 pixels: 16-pixel tiles get factor 2.
        // For 64-pixel tiles the division gives 0, which is raised to 1, so they show at their own
        // size.
        const int smallScale = std::max(1, 32 / tileSize);
        minimizedPicture->Scale = static_cast<float>(smallScale);
        minimizedPicture->Width = static_cast<float>(smallScale * tileSize);
        minimizedPicture->Height = static_cast<float>(smallScale * tileSize);
        // At least 1: an atlas wider than the screen is high would otherwise vanish and the
        // touch arithmetic divide by zero.
        const int screenHeight = JexGame::Instance ? JexGame::Instance->ScreenHeight() : 0;
        const int atlasWidth = tileSize * std::max(NumTilesX, 1);
        // Takes the largest whole scale at which the atlas width fits the screen height. Sixteen
        // columns of 16 pixels make 256, so a height of 720 gives scale 2.
        SetScale(static_cast<float>(std::max(1, screenHeight / atlasWidth)));
    } else {
        atlasPicture->SetImage(nullptr);
        zoomPicture->SetImage(nullptr);
        minimizedPicture->SetImage(nullptr);
        NumTilesX = 0;
        NumTilesY = 0;
        SetScale(1);
    }
    // The old choice might lie outside the new atlas, so the selection restarts at the first tile.
    TileX = 0;
    TileY = 0;
    JexGame::RequestLayout();
}

void TileSelector::Minimize() {
    isMinimized = true;
    SetChild(minimizedDock);
    // Restores the horizontal alignment that Maximize replaced; the vertical one is not saved and
    // returns to Top.
    HorizontalAlignment = savedAlignment;
    VerticalAlignment = EVerticalAlignment::Top;
    JexGame::RequestLayout();
}

void TileSelector::Maximize() {
    isMinimized = false;
    SetChild(openDock);
    // Has to be read before Stretch replaces it, or Minimize would have nothing useful to restore.
    savedAlignment = HorizontalAlignment;
    HorizontalAlignment = EHorizontalAlignment::Stretch;
    VerticalAlignment = EVerticalAlignment::Stretch;
    JexGame::RequestLayout();
}

void TileSelector::ShowZoom() {
    // Copied at each showing, so the enlarged tile picks up the current BackgroundColor.
    zoomPicture->BackgroundColor = BackgroundColor;
    zoomWrapper->SetVisible(true);
    JexGame::RequestLayout();
}

void TileSelector::HideZoom() {
    // The touch area calls this at every release, so the early return avoids a layout request when
    // no zoom is open.
    if (!zoomWrapper->Visible()) return;
    zoomWrapper->SetVisible(false);
    JexGame::RequestLayout();
}

// Recomputes everything that depends on the chosen tile, then lets the base class lay out the tree
// with the new values.
void TileSelector::UpdateContentLayout() {
    const float tile = static_cast<float>(TileSize);
    const JexMath::Rectangle source(TileX * TileSize, TileY * TileSize, TileSize, TileSize);
    // Pictures without an image, as after a null tile set, are given no source rectangle.
    if (minimizedPicture->Image()) minimizedPicture->SetSourceRectangle(source);
    const float atlasScale = Scale();
    if (zoomWrapper->Visible()) {
        const float zoom = ZoomScale * atlasScale;
        if (zoomPicture->Image()) zoomPicture->SetSourceRectangle(source);
        zoomPicture->Scale = zoom;
        // Centres the enlarged tile on the chosen one. For column 4, ZoomScale 3, tile size 16 and
        // scale 2 the offset is (4.5 - 1.5) * 32 = 96; the view is 96 wide, so its middle is 144,
        // the middle of column 4. The highlight takes the same place and size.
        const float x = (static_cast<float>(TileX) + 0.5f - ZoomScale * 0.5f) * tile * atlasScale;
        const float y = (static_cast<float>(TileY) + 0.5f - ZoomScale * 0.5f) * tile * atlasScale;
        zoomWrapper->XOffset = x;
        zoomWrapper->YOffset = y;
        highlightWrapper->XOffset = x;
        highlightWrapper->YOffset = y;
        highlight->Width = zoom * tile;
        highlight->Height = zoom * tile;
    } else {
        highlightWrapper->XOffset = atlasScale * static_cast<float>(TileX) * tile;
        highlightWrapper->YOffset = atlasScale * static_cast<float>(TileY) * tile;
        highlight->Width = atlasScale * tile;
        highlight->Height = atlasScale * tile;
    }
    UIElementWrapper::UpdateContentLayout();
}

// The children get the touch first. While open, the palette answers true even if none of them took
// it; minimised, it passes on their answer.
bool TileSelector::HandleTouch(const JexTouch& touch) {
    const bool handled = UIElementWrapper::HandleTouch(touch);
    return isMinimized ? handled : true;
}

bool TileSelector::HandleGesture(const JexGesture& gesture) {
    const bool handled = UIElementWrapper::HandleGesture(gesture);
    return isMinimized ? handled : true;
}

void TileSelector::HandleInput(JexInputManager& inputManager) {
    if (isMinimized) {
        UIElementWrapper::HandleInput(inputManager);
        return;
    }
    // While the palette is open, input is not forwarded to the children; only the back click is
    // examined.
    if (inputManager.WasClicked("MenuBack")) {
        JexGame::PlayInterfaceSound("MenuBack");
        Minimize();
    }
}

}  // namespace Jexora
