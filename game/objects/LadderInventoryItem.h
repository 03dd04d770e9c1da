#pragma once
#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// The ladder as it lies in the neighbour's yard, to be carried to Dad.
class LadderInventoryItem : public Questrel::InventoryItem {
public:
    LadderInventoryItem();
    bool Interact(Questrel::RoomObject& entity) override;
};

}  // namespace Brollo
