/*
 * Picks the picture of the pots from the MomFreakout flag as they enter the game, and sets up the
 * raw bird as a prop with a fixed line.
 */
#include "game/food/CookingPots.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

CookingPots::CookingPots() {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("CookingPots"));
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
    depth = 0.449f;
}

void CookingPots::AddedToGame() {
    InteractableEntity::AddedToGame();
    // The flag is read on entry, so setting it later does not switch the sequence here.
    Animation()->PlaySequence(Story::Has(StoryFlag::MomFreakout) ? "CookingPot" : "CookingPots");
}

BrolloBirdObject::BrolloBirdObject() {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Brollo"));
    SetLookAtString("Mom is getting it ready for the oven.");
    SetVerticalStackable(Questrel::EItemStackable::Bottom);
}

}  // namespace Brollo
