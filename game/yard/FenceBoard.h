#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The loose board of the neighbour's fence. Pried off with the crowbar, it leaves the hole where
/// the lost dog barks until the ham bone waved in it brings him out.
class FenceBoard : public Questrel::InteractableEntity {
public:
    FenceBoard();

    /// The dog is missing and not out yet.
    static bool DogInHole();
    /// The board is on the fence.
    bool BoardVisible() const { return Visible; }
    float BarkSeconds() const { return barkSeconds; }

    void Update(float secondsElapsed) override;
    const std::string& Name() const override;
    void AddedToRoom() override;
    std::string_view LookAtString() const override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    /// Always false.
    bool ItemInteract(Questrel::InventoryItem& item) override;

private:
    float barkSeconds = 0;
};

}  // namespace Brollo
