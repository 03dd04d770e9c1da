/*
 * Lets the player page through the categories and items of the ItemInventory and place the chosen
 * one. Two indices, categoryPos and itemPos, hold the selection: changing category goes through
 * SetCategory to the first available item, and the arrows go through StepItem, both ending in
 * SetItem, which builds a sample and shows its picture. SelectItem makes a separate object, hands
 * it to an ItemPlacer and closes the popup. Nothing is selected when the category has no available
 * item.
 */
#include "adventure/editing/ItemBrowser.h"

#include <algorithm>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/editing/ItemInventory.h"
#include "adventure/editing/ItemPlacer.h"
#include "adventure/objects/ArtPixels.h"
#include "adventure/objects/RoomObject.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexGameState.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexImage.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/Dock.h"
#include "engine/ui/HorizontalStack.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/ImageTouchButton.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/NinePatch.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/VerticalStack.h"

namespace Questrel {

using namespace Jexora;

namespace {

std::shared_ptr<JexImage> RegisteredImage(const std::string& name) {
    // Null when there is no game yet, as well as when GetImage itself gives null.
    return JexGame::Instance ? JexGame::Instance->GetImage(name) : nullptr;
}

}  // namespace

ItemBrowser::ItemBrowser()
    : InputDialog(RegisteredImage("PopupOutlineNinePatch")),
      categoryStack(std::make_shared<VerticalStack>()),
      previewHolder(std::make_shared<Dock>()),
      preview(std::make_shared<ImageElement>()),
      arrowScale(AppStore::StoreType == EAppStore::N3DS ? 1.0f : 2.0f),
      previewSize(Px(60)) {
    // The newest browser becomes the shared one. The category buttons wait until Opened, when the
    // inventory is read.
    Instance = this;
    auto contents = std::make_shared<Dock>();
    auto row = std::make_shared<HorizontalStack>();
    row->ChildSpacing = Px(4);
    categoryStack->VerticalAlignment = EVerticalAlignment::Center;
    row->Children().push_back(categoryStack);

    auto previewRow = std::make_shared<HorizontalStack>();
    previewRow->HorizontalPadding = Px(4);
    previewRow->VerticalPadding = Px(4);
    previewRow->ChildSpacing = Px(5);
    auto left = std::make_shared<ImageTouchButton>("Left", "ArrowLeft");
    auto right = std::make_shared<ImageTouchButton>("Right", "ArrowRight");
    for (const auto& arrow : {left, right}) {
        arrow->VerticalAlignment = EVerticalAlignment::Top;
        arrow->SetScale(arrowScale);
    }
    // The holder has a fixed size, so the arrows stay in place whatever the size of the item's
    // picture.
    previewHolder->Width = previewSize;
    previewHolder->Height = previewSize;
    preview->HorizontalAlignment = EHorizontalAlignment::Center;
    preview->VerticalAlignment = EVerticalAlignment::Center;
    previewHolder->Children().push_back(preview);
    previewRow->Children().push_back(left);
    previewRow->Children().push_back(previewHolder);
    previewRow->Children().push_back(right);
    auto sunken = std::make_shared<NinePatch>("SunkenOutline");
    sunken->SetChild(previewRow);
    row->Children().push_back(sunken);
    contents->Children().push_back(row);
    SetContents(contents);

    AddInput(DialogInput(
        "MenuSelect", "Select", [this] { SelectItem(); }, false));
    AddInput(DialogInput("MenuBack", "Cancel"));
    SetCloseAction([this] { Close(); });
}

ItemBrowser::~ItemBrowser() {
    // A newer browser may have taken over Instance, and must keep it when this one goes.
    if (Instance == this) Instance = nullptr;
}

const ItemInfoCategory* ItemBrowser::CurrentCategory() const {
    ItemInventory* inventory = ItemInventory::Instance;
    if (!inventory || categoryPos < 0 || static_cast<std::size_t>(categoryPos) >= inventory->ItemCategories.size())
        return nullptr;
    // Points into the inventory's own list, so it must not be kept across changes to that list.
    return &inventory->ItemCategories[static_cast<std::size_t>(categoryPos)];
}

void ItemBrowser::Opened() {
    InputDialog::Opened();
    ItemInventory* inventory = ItemInventory::Instance;
    // The buttons are built once, on the first opening with an inventory, and kept for later
    // openings; categories added afterwards get no button.
    if (categoryStack->Children().empty() && inventory) {
        for (std::size_t i = 0; i < inventory->ItemCategories.size(); ++i) {
            auto button = std::make_shared<TextTouchButton>("", inventory->ItemCategories[i].Name);
            button->HorizontalAlignment = EHorizontalAlignment::Stretch;
            int position = static_cast<int>(i);
            // The index is captured by value, so each button keeps its own category after the loop
            // has moved on.
            button->ReleaseAction = [this, position] { SetCategory(position); };
            categoryStack->Children().push_back(button);
        }
    }
    // Reopening keeps the last category but returns to its first available item.
    SetCategory(categoryPos);
}

void ItemBrowser::HandleInput(JexInputManager& inputManager) {
    InputDialog::HandleInput(inputManager);
    // At most one step is taken per call, with Left tested first and Up last.
    if (inputManager.WasClicked("Left"))
        PreviousItem();
    else if (inputManager.WasClicked("Right"))
        NextItem();
    else if (inputManager.WasClicked("Down"))
        NextCategory();
    else if (inputManager.WasClicked("Up"))
        PreviousCategory();
}

void ItemBrowser::SetCategory(int position) {
    auto& buttons = categoryStack->Children();
    auto buttonAt = [&buttons](int index) -> std::shared_ptr<TextTouchButton> {
        // Before the buttons exist, or with an index outside the list, there is simply nothing to
        // colour.
        if (index < 0 || static_cast<std::size_t>(index) >= buttons.size()) return nullptr;
        return std::dynamic_pointer_cast<TextTouchButton>(buttons[static_cast<std::size_t>(index)]);
    };
    // The old button turns white before the new one turns yellow, so choosing the same category
    // again leaves it highlighted.
    if (auto previous = buttonAt(highlightedCategory)) previous->SetTextColor(JexColor::White);
    categoryPos = position;
    SetFirstItem();
    if (auto current = buttonAt(categoryPos)) current->SetTextColor(JexColor::Yellow);
    highlightedCategory = categoryPos;
}

void ItemBrowser::NextCategory() {
    ItemInventory* inventory = ItemInventory::Instance;
    int count = inventory ? static_cast<int>(inventory->ItemCategories.size()) : 0;
    if (count == 0) return;
    SetCategory(categoryPos + 1 >= count ? 0 : categoryPos + 1);
}

void ItemBrowser::PreviousCategory() {
    ItemInventory* inventory = ItemInventory::Instance;
    int count = inventory ? static_cast<int>(inventory->ItemCategories.size()) : 0;
    if (count == 0) return;
    SetCategory(categoryPos - 1 < 0 ? count - 1 : categoryPos - 1);
}

void ItemBrowser::SetFirstItem() {
    const ItemInfoCategory* category = CurrentCategory();
    // Starts on the last entry so that one step forward wraps to the first. With 4 items, 3 steps
    // to 4 and becomes 0; an empty category gives -1, and StepItem then clears the preview.
    itemPos = category ? static_cast<int>(category->Items.size()) - 1 : 0;
    NextItem();
}

void ItemBrowser::NextItem() { StepItem(1); }

void ItemBrowser::PreviousItem() { StepItem(-1); }

void ItemBrowser::StepItem(int step) {
    const ItemInfoCategory* category = CurrentCategory();
    int count = category ? static_cast<int>(category->Items.size()) : 0;
    // Tries each entry at most once, so the loop ends even when none is available, and a sole
    // available item is found again after a full circle. With 3 items, stepping back from 0 gives
    // -1, which becomes 2.
    for (int tries = 0; tries < count; ++tries) {
        itemPos += step;
        if (itemPos >= count) itemPos = 0;
        if (itemPos < 0) itemPos = count - 1;
        if (category->Items[static_cast<std::size_t>(itemPos)].IsAvailable()) {
            SetItem(itemPos);
            return;
        }
    }
    // Clearing the sample is what makes SelectItem do nothing while no item is available.
    currentItem.reset();
    preview->SetImage(nullptr);
    preview->Scale = 0;
    JexGame::RequestLayout();
}

void ItemBrowser::SetItem(int position) {
    const ItemInfoCategory* category = CurrentCategory();
    // StepItem passes only valid positions; any other caller must check first or handle the
    // exception.
    if (!category || position < 0 || static_cast<std::size_t>(position) >= category->Items.size())
        throw ArgumentError("ItemBrowser: no entry " + std::to_string(position) + " in the current category");
    itemPos = position;
    const RoomObjectType& type = category->Items[static_cast<std::size_t>(position)].Type;
    // This object only supplies the picture and colour for the preview; SelectItem makes a new one
    // for the room.
    currentItem = type.Make();

    // An image registered under the type's name plus "Image" comes first. Otherwise the sample's
    // own image is used, cut down to frame 0 when it is animated, so that the whole sheet is not
    // shown.
    std::shared_ptr<JexImage> image = RegisteredImage(type.Name + "Image");
    bool haveFrame = false;
    JexMath::Rectangle frame;
    if (!image) {
        image = currentItem->Image();
        if (auto animation = currentItem->Animation(); animation && image) {
            frame = JexAnimation::GetFrameRectangle(*image, animation->SpriteWidth(), animation->SpriteHeight(), 0);
            haveFrame = true;
        }
    }
    preview->SetImage(image);
    if (haveFrame) preview->SetSourceRectangle(frame);
    preview->Color = currentItem->Color;
    int imageWidth = haveFrame ? frame.Width : (image ? image->Width : 0);
    int imageHeight = haveFrame ? frame.Height : (image ? image->Height : 0);
    int size = static_cast<int>(previewSize);
    // Whole-number division keeps the art's pixels evenly sized. For a box of 120 and an image of
    // 32 by 48, the scales are 3 and 2, and the smaller, 2, is used, with 5 as the upper limit. A
    // missing image, or one larger than the box, gives 0.
    int scaleX = imageWidth > 0 ? size / imageWidth : 0;
    int scaleY = imageHeight > 0 ? size / imageHeight : 0;
    preview->Scale = static_cast<float>(std::min({scaleX, scaleY, 5}));
    JexGame::RequestLayout();
}

void ItemBrowser::SelectItem() {
    const ItemInfoCategory* category = CurrentCategory();
    // A negative itemPos turns into a huge unsigned value here, so this one comparison rejects
    // both ends of the range.
    if (!currentItem || !category || static_cast<std::size_t>(itemPos) >= category->Items.size()) return;
    AdventureGameState* state = AdventureGameState::Instance;
    if (!state || !state->Player) return;
    std::shared_ptr<RoomObject> object = category->Items[static_cast<std::size_t>(itemPos)].Type.Make();
    auto placer = World::Make<ItemPlacer>();
    placer->PlaceItem(*object, false, true);
    // The category pointer and the player are needed only before this point; the camera and cursor
    // are set after the popup has been told to close.
    Close();
    state->CameraFocusEntity = placer.get();
    state->HideItemCursor();
}

void ItemBrowser::Close() {
    if (!JexGame::Instance) return;
    // Does nothing unless popups are the current game state, so closing twice does no harm once
    // that state has gone.
    if (auto popups = std::dynamic_pointer_cast<PopupGameState>(JexGame::Instance->CurrentGameState()))
        popups->ClosePopup();
}

}  // namespace Questrel
