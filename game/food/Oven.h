#pragma once
#include <memory>
#include <string>

#include "adventure/items/OpenableContainer.h"
#include "adventure/state/WorldInstance.h"

namespace Jexora {
class JexDrawable;
}

namespace Brollo {

/// The kitchen stove: fills the gravy boat, bakes the green-bean casserole after Mom's freak-out
/// and rings its timer until the player opens it. Too small for the bird.
class Oven : public Questrel::OpenableContainer {
public:
    static inline Questrel::WorldInstance<Oven> Instance;

    Oven();

    void Update(float secondsElapsed) override;
    void Draw() override;
    void AddedToRoom() override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    bool Interact(Questrel::RoomObject& entity) override;
    void StartInteraction() override;
    /// Only the player opens the stove.
    bool OpenContainer(Questrel::RoomObject& entity) override;

    /// Whether it shows "Cooking" with the green beans inside.
    bool IsCookingGreenBeans() const;
    float TimerRingSeconds() const { return timerRingSeconds; }

private:
    std::shared_ptr<Jexora::JexDrawable> cookingPots;
    std::shared_ptr<Jexora::JexDrawable> cookingPot;
    float timerRingSeconds = 0;
};

}  // namespace Brollo
