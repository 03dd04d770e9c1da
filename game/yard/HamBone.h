#pragma once
#include "adventure/items/InventoryItem.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The leftover ham bone: carried, it leads the lost dog; dropped, he goes to it.
class HamBone : public Questrel::InventoryItem {
public:
    static inline Questrel::WorldInstance<HamBone> Instance;

    HamBone();

    void StartInteraction() override;
    Questrel::InventoryItem* Pickup(Questrel::RoomObject& entity, bool playSound) override;
    void DoExtraPickupStuff(Questrel::RoomObject& entity) override;
    bool CanPutInContainer(Questrel::ItemContainer& container) override;
    using InventoryItem::Drop;
    bool Drop(float x, float y, Questrel::Room* room) override;
};

}  // namespace Brollo
