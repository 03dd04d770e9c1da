/*
 * Shifts the bed's occupier up by two art pixels as a use starts, since a smaller Y is higher, and
 * applies the opposite shift on stopping if Occupier is still set.
 */
#include "game/objects/BedParents.h"

#include <memory>

#include "adventure/actors/BehavingActor.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ArtPixels.h"

namespace Brollo {

BedParents::BedParents() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("BedParents"));
    InteractSeconds = 0;
    InteractAnimation = "Stand";
}

void BedParents::StartInteraction() {
    InteractableEntity::StartInteraction();
    if (Occupier) Occupier->Y -= Px(2);
}

void BedParents::StopInteraction() {
    InteractableEntity::StopInteraction();
    if (Occupier) Occupier->Y += Px(2);
}

}  // namespace Brollo
