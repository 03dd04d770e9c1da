#pragma once
// The washer, the dryer and the furnace of the laundry room.
#include "adventure/items/OpenableContainer.h"
#include "adventure/objects/RoomObject.h"

namespace Brollo {

class WashingMachine : public Questrel::OpenableContainer {
public:
    WashingMachine();
    bool Interact(Questrel::RoomObject& entity) override;
};

class ClothesDryer : public Questrel::OpenableContainer {
public:
    ClothesDryer();
    bool Interact(Questrel::RoomObject& entity) override;
};

/// The laundry room's furnace, built in by the room.
class Furnace : public Questrel::RoomObject {
public:
    Furnace();
};

}  // namespace Brollo
