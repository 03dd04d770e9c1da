/*
 * Sets up the kitchen objects almost wholly in their constructors, which choose the picture, the
 * stacking rules and the space for items. Both fridges share one shelf helper, and the two
 * counters differ in how they name an item in their prompt.
 */
#include "game/kitchen/KitchenFixtures.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

using Questrel::EItemPlacement;
using Questrel::EItemStackable;
using Questrel::InventoryItem;

namespace {

// Both fridges hold items up to 9 by 7 art pixels, 10 down; only the horizontal offset differs, 2
// for Fridge and 4 for the built-in one.
void SetFridgeShelf(Questrel::ItemContainer& fridge, float itemX) {
    fridge.SetName("Fridge");
    fridge.SetItemXOffset(Px(itemX));
    fridge.SetItemYOffset(Px(10));
    fridge.MaxItemWidth = WholePx(9);
    fridge.MaxItemHeight = WholePx(7);
}

}  // namespace

Fridge::Fridge() {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Fridge"));
    SetFridgeShelf(*this, 2);
}

PeabodyBuiltinFridge::PeabodyBuiltinFridge() : OpenableContainer("PeabodyBuiltinFridge") {
    SetFridgeShelf(*this, 4);
    // Shifts the depth slightly from the value the base constructor left, so it does not tie with
    // objects that keep that value.
    SetDepth(Depth() - 0.01f);
}

PeabodyBuiltinCupboard::PeabodyBuiltinCupboard() {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("PeabodyBuiltinCupboard"));
    SetName("Cupboard");
    SetVerticalPlacement(EItemPlacement::Wall);
    SetVerticalStackable(EItemStackable::Top);
    // Left open by Mr. Peabody, it must not swallow an item that the player could never reach.
    AcceptsItems = false;
}

// Refuses the player alone; any other object gets true, without the base class being asked.
bool PeabodyBuiltinCupboard::CanInteract(Questrel::RoomObject& entity) {
    return !dynamic_cast<Questrel::AdventurePlayer*>(&entity);
}

KitchenCounter::KitchenCounter() : ItemContainer("KitchenCounter") {
    SetOpen(true);
    SetVerticalStackable(EItemStackable::Top);
}

std::string_view KitchenCounter::GetItemInteractText(InventoryItem& item) {
    return itemText.Join({"Put ", item.ShortName(), " on Counter"});
}

PeabodyBuiltinCounter::PeabodyBuiltinCounter() : ItemContainer("PeabodyBuiltinCounter") {
    SetOpen(true);
    // Width must already be set by the base constructor. An item may be up to two art pixels wider
    // than the counter, with any fraction dropped.
    MaxItemWidth = Jexora::TruncateToInt(Width + Px(2));
}

std::string_view PeabodyBuiltinCounter::GetItemInteractText(InventoryItem& item) {
    return itemText.Join({"Put ", item.Name(), " on Counter"});
}

KitchenShelf::KitchenShelf() : SimpleWallObject("KitchenShelf") {
    SetName("Kitchen Shelf");
    SetVerticalStackable(EItemStackable::Top);
}

PeabodyBuiltinShelf::PeabodyBuiltinShelf() : SimpleWallObject("PeabodyBuiltinShelf") {
    SetVerticalStackable(EItemStackable::Top);
}

PeabodyBuiltinTopPiece::PeabodyBuiltinTopPiece() : SimpleWallObject("PeabodyBuiltinTopPiece") {
    SetVerticalStackable(EItemStackable::Top);
}

// The sheet name puts "Tall" last, unlike the class name.
PeabodyBuiltinTallCupboard::PeabodyBuiltinTallCupboard() : SimpleObject("PeabodyBuiltinCupboardTall") {
    SetVerticalStackable(EItemStackable::Top);
}

}  // namespace Brollo
