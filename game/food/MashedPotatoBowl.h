#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// Mom's serving bowl for the mashed potatoes; filled at the pot, not saved.
class MashedPotatoBowl : public Questrel::InventoryItem {
public:
    static inline Questrel::WorldInstance<MashedPotatoBowl> Instance;

    MashedPotatoBowl();

    bool HasPotatoes = false;

    void AddedToGame() override;
    const std::string& Name() const override;
    std::string_view LookAtString() const override;
};

}  // namespace Brollo
