#pragma once
#include "adventure/items/OpenableContainer.h"

namespace Brollo {

/// Mr. Peabody's built-in double oven; the lower one takes the bird and cooks it.
class PeabodyBuiltinOvens : public Questrel::OpenableContainer {
public:
    PeabodyBuiltinOvens();

    void AddedToGame() override;
    bool Interact(Questrel::RoomObject& entity) override;
    /// Only the bird goes in, unless forced.
    bool AddItem(Questrel::InventoryItem& item, bool force) override;

    bool HoldsBird() const;
};

}  // namespace Brollo
