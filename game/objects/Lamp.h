#pragma once
#include "adventure/objects/InteractableEntity.h"

namespace Brollo {

/// The attic lamp: its state sets the light of both attic rooms.
class Lamp : public Questrel::InteractableEntity {
public:
    Lamp();

    bool On = false;

    void TurnOn();
    void TurnOff();

    void Update(float secondsElapsed) override;
    void AddedToRoom() override;
    bool Interact(Questrel::RoomObject& entity) override;
};

}  // namespace Brollo
