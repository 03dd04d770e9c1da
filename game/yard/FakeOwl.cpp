/*
 * An item that is picked up and dropped as usual, except that a story flag pins it in place and
 * its first drop in one room draws a remark from the player.
 */
#include "game/yard/FakeOwl.h"

#include "adventure/rooms/Room.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

FakeOwl::FakeOwl() : InventoryItem("Owl") {
    SetName("Fake Owl");
    SetLookAtString("It's supposed to scare other birds.");
}

Questrel::InventoryItem* FakeOwl::Pickup(Questrel::RoomObject& entity, bool playSound) {
    if (Story::Has(StoryFlag::ScaredPigeon)) {
        GameWorld::PlayerSays("I think I'll leave him there\nto keep the pigeons away.");
        return nullptr;
    }
    return InventoryItem::Pickup(entity, playSound);
}

bool FakeOwl::Drop(float x, float y, Questrel::Room* room) {
    if (room && room->Name == "PeabodyBackyard" && !peabodyBackyardText.empty()) {
        // The emptied text is what marks the remark as made, so it has to be said before the
        // clear.
        GameWorld::PlayerSays(peabodyBackyardText);
        peabodyBackyardText.clear();
    }
    return InventoryItem::Drop(x, y, room);
}

}  // namespace Brollo
