#pragma once
#include "adventure/items/OpenableContainer.h"

namespace Brollo {

/// The neighbour's record player: it opens, but takes nothing.
class RecordPlayer : public Questrel::OpenableContainer {
public:
    RecordPlayer();
    bool ItemInteract(Questrel::InventoryItem& item) override;
};

}  // namespace Brollo
