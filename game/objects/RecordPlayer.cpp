#include "game/objects/RecordPlayer.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/state/AdventureGameState.h"

namespace Brollo {

RecordPlayer::RecordPlayer() : OpenableContainer("RecordPlayer") {
    SetName("Record Player");
    SetLookAtString("Mr. Peabody is very proud of\nhis old-school record player.");
}

bool RecordPlayer::ItemInteract(Questrel::InventoryItem& item) {
    if (auto* state = Questrel::AdventureGameState::Instance; state && state->Player)
        state->Player->SayText("That would be silly.");
    return false;
}

}  // namespace Brollo
