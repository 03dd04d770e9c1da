#pragma once
// The neighbour's modern standing lamps, one facing each way.
#include "adventure/objects/RoomObject.h"

namespace Brollo {

class ContemporaryLampLeft : public Questrel::RoomObject {
public:
    ContemporaryLampLeft();
    void AddedToGame() override;
};

class ContemporaryLampRight : public Questrel::RoomObject {
public:
    ContemporaryLampRight();
    void AddedToGame() override;
};

}  // namespace Brollo
