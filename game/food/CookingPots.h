#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The pots on a stove: several, or the one potato pot after Mom's freak-out.
class CookingPots : public Questrel::InteractableEntity {
public:
    CookingPots();

    void AddedToGame() override;
};

/// A prop of the raw bird being prepared.
class BrolloBirdObject : public Questrel::InteractableEntity {
public:
    BrolloBirdObject();
};

}  // namespace Brollo
