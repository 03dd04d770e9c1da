#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"
#include "game/characters/IPigeonPerch.h"

namespace Brollo {

class FakeOwl;
class PigeonPerch;

/// The dish on the porch roof, one of the pigeon's perches: a pigeon on it breaks up the TV
/// picture. The fake owl next to it keeps the pigeon away for good.
class SatelliteDish : public Questrel::InteractableEntity, public IPigeonPerch {
public:
    SatelliteDish();

    /// Sets the owl down on the dish's right, dropping onto the dish's bottom line with bounce.
    void PlaceOwl(FakeOwl& owl, bool bounce);
    PigeonPerch* DishPerch() const { return perch; }

    void AddedToRoom() override;
    void RemovedFromRoom() override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;

    /// Whether the pigeon may land; it interrupts the TV.
    bool Perch(Pigeon& pigeon) override;
    void Leave(Pigeon& pigeon) override;

private:
    PigeonPerch* perch = nullptr;
};

}  // namespace Brollo
