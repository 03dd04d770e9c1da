#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The neighbour's holiday display figure, whose head moves at a pace of its own.
class BrolloDude : public Questrel::InteractableEntity {
public:
    BrolloDude();
};

}  // namespace Brollo
