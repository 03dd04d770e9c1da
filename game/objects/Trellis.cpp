/*
 * Moves the player up or down by setting Y alone, with the direction chosen from where the player
 * stands.
 */
#include "game/objects/Trellis.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

Trellis::Trellis() : InteractableEntity("Trellis") {
    SetName("Trellis");
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
    SetActionString("Climb Trellis");
}

bool Trellis::Interact(Questrel::RoomObject& entity) {
    auto* player = dynamic_cast<Questrel::AdventurePlayer*>(&entity);
    if (!player) return false;
    // Y grows downward, so a larger MidY means the player is below and climbs, ending with the
    // feet one art pixel under the trellis's top.
    if (player->MidY() > MidY())
        player->Y = Y - player->Height + Px(1);
    else if (room)
        player->Y = room->FloorMid() - player->Height;
    PlaySound("Trellis");
    return false;
}

}  // namespace Brollo
