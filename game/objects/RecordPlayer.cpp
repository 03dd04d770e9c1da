/*
 * Names the record player and turns away every item offered: whatever the item is, the player
 * speaks one line and the result is false.
 */
#include "game/objects/RecordPlayer.h"

#include "game/world/GameWorld.h"

namespace Brollo {

RecordPlayer::RecordPlayer() : OpenableContainer("RecordPlayer") {
    SetName("Record Player");
    SetLookAtString("Mr. Peabody is very proud of\nhis old-school record player.");
}

bool RecordPlayer::ItemInteract(Questrel::InventoryItem& item) {
    GameWorld::PlayerSays("That would be silly.");
    return false;
}

}  // namespace Brollo
