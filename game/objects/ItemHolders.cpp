/*
 * Builds each piece of furniture by setting fields of its container base, so the constructors hold
 * nearly everything. ItemHolder opens itself at once and words the action text, while the closet,
 * bin and box derive from OpenableContainer and leave its text alone. Measures are given in art
 * pixels and converted, offsets by Px and size limits by WholePx. A holder that sets no limit
 * keeps the one from its base.
 */
#include "game/objects/ItemHolders.h"

#include <memory>
#include <utility>

#include "adventure/items/InventoryItem.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

using Questrel::EItemStackable;
using Questrel::InventoryItem;

namespace {

/// Where the held item lies, relative to the holder's left edge and top.
void SetItemOffset(Questrel::ItemContainer& holder, float x, float y) {
    holder.SetItemXOffset(Px(x));
    holder.SetItemYOffset(Px(y));
}

}  // namespace

ItemHolder::ItemHolder(const std::string& imageName, std::string textEnding)
    : ItemContainer(imageName), TextEnding(std::move(textEnding)) {
    SetOpen(true);
}

std::string_view ItemHolder::GetItemInteractText(InventoryItem& item) {
    // An ending brings its own leading space: the cartridge, short name "Video Game", gives "Put
    // Video Game in Cupboard" at the cupboard.
    if (TextEnding.empty()) return ItemContainer::GetItemInteractText(item);
    return itemText.Join({"Put ", item.ShortName(), TextEnding});
}

CafeTable::CafeTable() : ItemHolder("CafeTable", " on Table") {
    SetItemOffset(*this, 3, 1);
    SetVerticalStackable(EItemStackable::Top);
}

EndTable::EndTable() : ItemHolder("EndTable", " on Table") {
    SetItemOffset(*this, 1, 1);
    MaxItemWidth = WholePx(16);
    SetName("End Table");
    SetVerticalStackable(EItemStackable::Top);
}

RoundTable::RoundTable() : ItemHolder("RoundTable", " on Table") {
    SetItemOffset(*this, 2, 1);
    SetVerticalStackable(EItemStackable::Top);
}

SmallTable::SmallTable() : ItemHolder("SmallTable", " on Table") {
    SetItemOffset(*this, 1, 1);
    MaxItemWidth = WholePx(16);
}

Table::Table() : ItemHolder("Table", " on Table") {
    SetItemOffset(*this, 14, 1);
    SetVerticalStackable(EItemStackable::Top);
}

Cupboard::Cupboard() : ItemHolder("Cupboard", " in Cupboard") {
    SetItemOffset(*this, 2, 12);
    MaxItemHeight = WholePx(9);
}

Dresser::Dresser() : ItemHolder("Dresser", " on Dresser") {
    SetItemOffset(*this, 0, 11);
    MaxItemWidth = WholePx(16);
}

Shelves::Shelves() : Shelves("Shelves", 14, 9) {}

// Shared by both wide shelves: the indoor ones pass 14 by 9 art pixels and the outdoor ones 14 by
// 8, with the same offset and ending.
Shelves::Shelves(const std::string& imageName, int maxWidthArt, int maxHeightArt) : ItemHolder(imageName, " on Shelf") {
    SetItemOffset(*this, 0, 12);
    MaxItemWidth = WholePx(static_cast<float>(maxWidthArt));
    MaxItemHeight = WholePx(static_cast<float>(maxHeightArt));
}

ShelvesOutside::ShelvesOutside() : Shelves("ShelvesOutside", 14, 8) {}

NarrowShelves::NarrowShelves() : ItemHolder("ShelvesNarrow", "") {
    SetItemOffset(*this, 0, 9);
    MaxItemWidth = WholePx(9);
    MaxItemHeight = WholePx(6);
}

CoatRack::CoatRack() : ItemHolder("CoatRack", "") {
    SetItemOffset(*this, 6, 12);
    SetName("Coat Rack");
    AcceptsItems = false;
}

WhiteSofa::WhiteSofa() : ItemHolder("WhiteSofa", " on sofa") {
    SetItemOffset(*this, 10, 7);
    SetName("Painting");
    SetLookAtString("It looks familiar, somehow...");
}

LinenCloset::LinenCloset() : OpenableContainer("LinenCloset") {
    SetItemOffset(*this, 2, 18);
    MaxItemWidth = WholePx(8);
    MaxItemHeight = WholePx(6);
    SetName("Linen Closet");
    SetShortName("Closet");
}

JexMath::Rectangle LinenCloset::BoundingBox() const {
    JexMath::Rectangle box = OpenableContainer::BoundingBox();
    // Closed, the box keeps its left edge, top and height but is 12 art pixels wide. The result
    // changes with the door, so a box read earlier does not hold once the closet opens or closes.
    if (Open()) return box;
    return JexMath::Rectangle(box.X, box.Y, WholePx(12), box.Height);
}

StorageBin::StorageBin() : OpenableContainer("StorageBin") {
    SetItemOffset(*this, 0, 10);
    MaxItemWidth = WholePx(14);
    SetName("Storage Bin");
}

StorageBox::StorageBox() {
    // The base is built without an image name here, so the picture has to be set separately.
    SetAnimation(std::make_shared<Jexora::JexAnimation>("StorageBox2"));
    SetItemOffset(*this, 2, 10);
    MaxItemWidth = WholePx(9);
    MaxItemHeight = WholePx(12);
    SetName("Storage Box");
    ItemDepthOffset = 0.01f;
}

}  // namespace Brollo
