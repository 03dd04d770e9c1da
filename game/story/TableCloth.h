#pragma once
#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// The folded tablecloth that goes on the dinner table.
class TableCloth : public Questrel::InventoryItem {
public:
    TableCloth();
};

}  // namespace Brollo
