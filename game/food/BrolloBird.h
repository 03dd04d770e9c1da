#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The roast bird of the dinner. Too heavy to carry far and never dropped: it leaves the
/// player's hands only into a container, onto Granny's lap or onto the dinner table.
class BrolloBird : public Questrel::InventoryItem {
public:
    static inline Questrel::WorldInstance<BrolloBird> Instance;

    /// Raw.
    BrolloBird();

    bool Cooked = false;

    void Cook();

    const std::string& Name() const override;
    std::string_view LookAtString() const override;
    Questrel::InventoryItem* Pickup(Questrel::RoomObject& entity, bool playSound) override;
    bool CanPutInContainer(Questrel::ItemContainer& container) override;
    bool Drop(Questrel::RoomObject& entity, bool useMomentum) override;
    bool Drop(float x, float y, Questrel::Room* room) override;
};

}  // namespace Brollo
