/*
 * Shows the gravy boat as empty or full from the BoatHasGravy story flag, which Oven::ItemInteract
 * sets when the boat is used on the stove.
 */
#include "game/food/Gravy.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

Gravy::Gravy() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Gravy"));
    Animation()->PlaySequence("Empty");
}

void Gravy::AddedToGame() {
    InventoryItem::AddedToGame();
    // Only the full case needs a sequence, as the constructor has already started "Empty".
    if (Story::Has(StoryFlag::BoatHasGravy)) Animation()->PlaySequence("Full");
}

const std::string& Gravy::Name() const {
    static const std::string full = "Brollo Gravy", empty = "Gravy Boat";
    return Story::Has(StoryFlag::BoatHasGravy) ? full : empty;
}

std::string_view Gravy::LookAtString() const {
    return Story::Has(StoryFlag::BoatHasGravy) ? "Gotta have gravy!" : "I should fill it up!";
}

}  // namespace Brollo
