/*
 * Describes the uncooked yams and turns down every pickup with a spoken line.
 */
#include "game/food/RawYams.h"

#include "game/world/GameWorld.h"

namespace Brollo {

RawYams::RawYams() : InventoryItem("RawYams") {
    SetName("Mr. Peabody's prep.");
    SetLookAtString("Raw yams and marshmallows.\nMmmm, I like marshmallows.");
    InteractSeconds = 10;
    InteractDepthOffset = -0.1f;
}

void RawYams::StartInteraction() { InventoryItem::StartInteraction(); }

Questrel::InventoryItem* RawYams::Pickup(Questrel::RoomObject& entity, bool playSound) {
    GameWorld::PlayerSays("I'd better let Mr. Peabody\ndeal with those.");
    // Null tells the caller that nothing was picked up; the base Pickup is not called, whoever the
    // entity is.
    return nullptr;
}

}  // namespace Brollo
