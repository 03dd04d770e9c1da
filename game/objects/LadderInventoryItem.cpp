/*
 * Names the carried ladder and sets its action text. A player who tries to use it gets only a
 * spoken refusal, and nothing changes.
 */
#include "game/objects/LadderInventoryItem.h"

#include "adventure/actors/AdventurePlayer.h"

namespace Brollo {

LadderInventoryItem::LadderInventoryItem() : InventoryItem("LadderInventoryItem") {
    SetName("Ladder");
    SetActionString("Extend Ladder");
}

bool LadderInventoryItem::Interact(Questrel::RoomObject& entity) {
    if (auto* player = dynamic_cast<Questrel::AdventurePlayer*>(&entity)) player->SayText("It is stuck.");
    return false;
}

}  // namespace Brollo
