/*
 * Builds two single-frame sequences, cell 0 for closed and cell 1 for open, and starts on the
 * closed one when added to the game.
 */
#include "game/objects/Trapdoor.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"

namespace Brollo {

Trapdoor::Trapdoor() {
    auto animation = std::make_shared<Jexora::JexAnimation>("Trapdoor");
    animation->AddSequence("Closed", {0}, 0, false);
    animation->AddSequence("Open", {1}, 0, false);
    SetAnimation(animation);
}

void Trapdoor::AddedToGame() {
    RoomObject::AddedToGame();
    Animation()->PlaySequence("Closed");
}

}  // namespace Brollo
