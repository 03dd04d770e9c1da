/*
 * Keeps one item in a slot and shows it in the room while the container is open. AddItem detaches
 * the item from its old place, saves its depth and priority, and links both sides; PlaceItem then
 * lays it out. RemoveItem undoes this with the saved values. Item and the item's Container pointer
 * must change together, and entering or leaving a room shows or hides an open container's item
 * without breaking that link.
 */
#include "adventure/items/ItemContainer.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/objects/ArtPixels.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "engine/core/Truncate.h"

namespace Questrel {

using Jexora::JexGame;

namespace {

AdventurePlayer* ThePlayer() { return AdventureGameState::Instance ? AdventureGameState::Instance->Player : nullptr; }

/// Takes the item out of whatever room lists it, and out of its scene.
void TakeOutOfRoom(InventoryItem& item) {
    Questrel::Room* room = item.Room();
    // A set room is not proof of being listed there: an item put into a closed container gets the
    // container's room without being added to it.
    if (room && room->ContainsObject(item)) {
        room->RemoveObject(item, true);
    } else if (auto holder = item.Jexora::JexObject::Scene()) {
        holder->RemoveObject(item.shared_from_this());
    }
}

}  // namespace

ItemContainer::ItemContainer() : MaxItemHeight(Jexora::TruncateToInt(Px(20))), itemYOffset(Px(1)) {}

ItemContainer::ItemContainer(const std::string& imageName)
    : InteractableEntity(imageName), MaxItemHeight(Jexora::TruncateToInt(Px(20))), itemYOffset(Px(1)) {}

// Size is not tested here, so an oversized item still passes, and AddItem then turns it down with
// a spoken line.
bool ItemContainer::CanItemInteract(InventoryItem& item) { return Open() && AcceptsItems && !Item; }

std::string_view ItemContainer::GetItemInteractText(InventoryItem& item) {
    return itemText.Join({"Place ", item.Name()});
}

bool ItemContainer::ItemInteract(InventoryItem& item) {
    // The base class refuses while someone occupies the container, so this must come before the
    // item is moved.
    if (!InteractableEntity::ItemInteract(item)) return false;
    return AddItem(item, false);
}

// Force skips the size, consent and open checks, but a filled slot still refuses. The checks come
// before any change, so a refused item stays where it was.
bool ItemContainer::AddItem(InventoryItem& item, bool force) {
    if (Item) return false;
    if (!force) {
        // With no explicit limit, a container 40 wide at pixel scale 1 takes items up to 38 wide;
        // an exact fit passes.
        int maxWidth = MaxItemWidth > 0 ? MaxItemWidth : Jexora::TruncateToInt(Width - Px(2));
        if (item.Width > static_cast<float>(maxWidth) || item.Height > static_cast<float>(MaxItemHeight)) {
            if (AdventurePlayer* player = ThePlayer()) player->SayText("That won't fit!");
            return false;
        }
        if (!item.CanPutInContainer(*this)) return false;
        if (!Open()) return false;
    }
    // An item taken from a room must not stay listed there as well.
    TakeOutOfRoom(item);
    // Must be saved before PlaceItem overwrites both with values based on the container.
    savedItemDepth = item.Depth();
    savedItemCollisionPriority = item.CollisionPriority();
    if (Open()) {
        AdventurePlayer* player = ThePlayer();
        if (player && player->CarriedItem == &item) {
            player->CarriedItem = nullptr;
            if (JexGame::Instance) JexGame::Instance->PlaySound(item.Sound);
        }
        // PlaceItem returns at once on an empty slot, so the item is stored first.
        Item = &item;
        PlaceItem();
    } else {
        // In a closed container the item is linked but not added to the room, so it stays hidden
        // until PlaceItem runs.
        Item = &item;
        item.Container = this;
        item.SetRoom(Room());
        item.Gravity = 0;
        item.DX = 0;
        item.DY = 0;
    }
    return true;
}

bool ItemContainer::RemoveItem(InventoryItem& item, bool force) {
    if (!Item) return false;
    if (!Open() && !force) return false;
    InventoryItem& held = *Item;
    TakeOutOfRoom(held);
    held.SetDepth(savedItemDepth);
    held.SetCollisionPriority(savedItemCollisionPriority);
    // Gravity stays at zero here; InventoryItem::Drop restores it when the item is next put into a
    // room.
    held.Container = nullptr;
    Item = nullptr;
    return true;
}

void ItemContainer::PlaceItem() {
    if (!Item) return;
    InventoryItem& item = *Item;
    item.Container = this;
    item.SetRoom(Room());
    item.Gravity = 0;
    item.DX = 0;
    item.DY = 0;
    item.SetDepth(Depth() + ItemDepthOffset);
    // Keeps the item just above its container, for example 0.46 over the default 0.45.
    item.SetCollisionPriority(CollisionPriority() + 0.01f);
    CenterItem();
    Questrel::Room* room = Room();
    // PlaceItem can run again for an item already on show, so the check prevents a second listing.
    if (room && !room->ContainsObject(item))
        room->AddObject(std::static_pointer_cast<RoomObject>(item.shared_from_this()), true);
    // Zero gravity also turns off the floor bounce in MovingRoomObject::Update, so the item stays
    // on the container.
    item.Gravity = 0;
}

// A nonzero offset wins over centring and counts from the left edge. Otherwise a container at X
// 100, 40 wide, puts an item 10 wide at 115.
void ItemContainer::CenterItem() {
    if (!Item) return;
    InventoryItem& item = *Item;
    float offset = ItemXOffset();
    if (offset != 0 || !CenterItemX)
        item.X = X + offset;
    else
        item.X = X + (Width - item.Width) / 2;
    item.Y = Y - item.Height + ItemYOffset();
}

// The slot, the back pointer and the saved values stay as they are, so PlaceItem can bring the
// item back later.
void ItemContainer::HideItem() {
    if (Item) TakeOutOfRoom(*Item);
}

void ItemContainer::AddedToRoom() {
    InteractableEntity::AddedToRoom();
    if (Open() && Item) PlaceItem();
}

void ItemContainer::RemovedFromRoom() {
    InteractableEntity::RemovedFromRoom();
    if (Open() && Item) HideItem();
}

}  // namespace Questrel
