/*
 * Turns both ways of dropping the item into StopPushing and returns its result; target, position
 * and momentum play no part.
 */
#include "game/characters/GrannyInventory.h"

#include "game/characters/Granny.h"

namespace Brollo {

// A plain pointer back, since Granny owns this item through a shared_ptr.
GrannyInventory::GrannyInventory(Granny& granny) : granny(&granny) { IsInteractable = false; }

void GrannyInventory::AppendDropActionString(std::string& builder) const { builder += "Stop Pushing Granny"; }

bool GrannyInventory::Drop(Questrel::RoomObject& entity, bool useMomentum) { return granny->StopPushing(); }

bool GrannyInventory::Drop(float x, float y, Questrel::Room* room) { return granny->StopPushing(); }

}  // namespace Brollo
