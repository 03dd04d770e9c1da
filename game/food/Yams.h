#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The candied yams, which Mr. Peabody lets go only with his aunt's serving spoon in them.
class Yams : public Questrel::InventoryItem {
public:
    static inline Questrel::WorldInstance<Yams> Instance;

    Yams();

    void AddedToRoom() override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    Questrel::InventoryItem* Pickup(Questrel::RoomObject& entity, bool playSound) override;
};

}  // namespace Brollo
