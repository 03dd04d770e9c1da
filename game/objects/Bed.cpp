/*
 * Turns the player's attempt to sleep into a spoken refusal.
 */
#include "game/objects/Bed.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "engine/graphics/JexAnimation.h"

namespace Brollo {

Bed::Bed() {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Bed"));
    SetActionString("Go to Bed");
}

// Any other object gets false and no text; the base class Interact is not called for either.
bool Bed::Interact(Questrel::RoomObject& entity) {
    auto* player = dynamic_cast<Questrel::AdventurePlayer*>(&entity);
    if (!player) return false;
    player->SayText("Before dinner? No way!");
    return true;
}

}  // namespace Brollo
