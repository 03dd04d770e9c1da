/*
 * Declares a heater whose fuel and flame are separate states, so it can hold propane while still
 * unlit.
 */
#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The outdoor heater. Once it is lit, Granny is comfortable beside it.
class HeatLamp : public Questrel::InteractableEntity {
public:
    static inline Questrel::WorldInstance<HeatLamp> Instance;

    HeatLamp();

    // Controls the glow, the looping sound and the action text together.
    bool On;
    bool HavePropane() const { return havePropane; }

    void Draw() override;
    bool LoopingSoundOn() const override { return On; }
    std::string_view ActionString() const override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    bool Interact(Questrel::RoomObject& entity) override;

private:
    // Set by ItemInteract and never cleared by this class, so lighting the lamp does not use up
    // the fuel.
    bool havePropane;
};

}  // namespace Brollo
