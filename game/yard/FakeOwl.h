#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// The plastic owl that scares the pigeon off the satellite dish; the crow is not impressed.
class FakeOwl : public Questrel::InventoryItem {
public:
    FakeOwl();

    Questrel::InventoryItem* Pickup(Questrel::RoomObject& entity, bool playSound) override;
    using InventoryItem::Drop;
    bool Drop(float x, float y, Questrel::Room* room) override;

private:
    /// Said on the first drop in the neighbour's backyard.
    std::string peabodyBackyardText = "The crow doesn't seem impressed...";
};

}  // namespace Brollo
