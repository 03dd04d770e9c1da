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

std::string MashedPotatoBowl::Name() const { return HasPotatoes ? "Mashed Potatoes" : "Serving Bowl"; }

std::string MashedPotatoBowl::LookAtString() const {
    return HasPotatoes ? "Mashed potatoes - my favorite!" : "It is the bowl Mom always\nuses for mashed potatoes.";
}

}  // namespace Brollo
