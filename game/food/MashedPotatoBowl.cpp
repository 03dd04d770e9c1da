/*
 * Switches the bowl's picture, name and look-at line on HasPotatoes, which Potatoes::ItemInteract
 * sets when it fills the bowl.
 */
#include "game/food/MashedPotatoBowl.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"

namespace Brollo {

MashedPotatoBowl::MashedPotatoBowl() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("MashedPotatoes"));
}

void MashedPotatoBowl::AddedToGame() {
    InventoryItem::AddedToGame();
    Animation()->PlaySequence(HasPotatoes ? "Full" : "Empty");
}

// Both strings are static because a reference is returned, which has to stay valid after the call.
const std::string& MashedPotatoBowl::Name() const {
    static const std::string full = "Mashed Potatoes", empty = "Serving Bowl";
    return HasPotatoes ? full : empty;
}

std::string_view MashedPotatoBowl::LookAtString() const {
    return HasPotatoes ? "Mashed potatoes - my favorite!" : "It is the bowl Mom always\nuses for mashed potatoes.";
}

}  // namespace Brollo
