/*
 * Sets up the spoon with a sparkle of slightly random timing, and keeps it out of containers in
 * one particular room.
 */
#include "game/food/ServingSpoon.h"

#include <memory>

#include "adventure/actors/BehavingActor.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "game/world/GameWorld.h"

namespace Brollo {

ServingSpoon::ServingSpoon() {
    auto animation = std::make_shared<Jexora::JexAnimation>("ServingSpoon");
    // The random part varies the timing from spoon to spoon: a Random() of 0.5 gives 0.875.
    animation->AddSequence("Sparkle", {0, 0, 1, 0, 0, 2}, 0.75f + 0.25f * GameWorld::Random(), true);
    SetAnimation(animation);
    animation->PlaySequence("Sparkle");
    SetName("Serving Spoon");
    SetLookAtString("Oooo, fancy.");
}

bool ServingSpoon::CanPutInContainer(Questrel::ItemContainer& container) {
    Questrel::Room* room = container.Room();
    // A container that is in no room accepts the spoon.
    if (!room || room->Name != "PeabodyKitchen") return true;
    if (Questrel::BehavingActor* peabody = GameWorld::Peabody())
        peabody->SayText("You found the spoon!\nPlease put it in the Yams.");
    return false;
}

}  // namespace Brollo
