#pragma once
#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// Aunt Hilda's sparkling serving spoon, which the crow took to its nest.
class ServingSpoon : public Questrel::InventoryItem {
public:
    ServingSpoon();

    /// Refused in the neighbour's kitchen: it belongs in the yams.
    bool CanPutInContainer(Questrel::ItemContainer& container) override;
};

}  // namespace Brollo
