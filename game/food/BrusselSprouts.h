#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// The bag of sprouts nobody wants to eat: the slingshot's ammunition.
class BrusselSprouts : public Questrel::InventoryItem {
public:
    BrusselSprouts();

    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    /// The slingshot on the lying sprouts loads it; always false.
    bool ItemInteract(Questrel::InventoryItem& item) override;
};

}  // namespace Brollo
