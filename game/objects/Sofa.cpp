/*
 * Registers the sofa by name whenever it enters a room while a game state exists.
 */
#include "game/objects/Sofa.h"

#include "adventure/state/AdventureGameState.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

Sofa::Sofa() : InteractableEntity("Sofa") { InteractAnimation = "Stand"; }

// The spot lies five art pixels past the sofa's middle.
float Sofa::FindXPosition() const { return MidX() + Px(5); }

void Sofa::AddedToRoom() {
    InteractableEntity::AddedToRoom();
    if (auto* state = Questrel::AdventureGameState::Instance) state->AddNamedObject("Sofa", *this);
}

}  // namespace Brollo
