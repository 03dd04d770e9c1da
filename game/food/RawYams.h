#pragma once
#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// Mr. Peabody's yams before he has candied them; only he works on them.
class RawYams : public Questrel::InventoryItem {
public:
    RawYams();

    void StartInteraction() override;
    /// Nobody lifts them this way.
    Questrel::InventoryItem* Pickup(Questrel::RoomObject& entity, bool playSound) override;
};

}  // namespace Brollo
