#pragma once
#include "adventure/objects/RoomObject.h"

namespace Brollo {

/// A trapdoor in a floor, shown closed or open.
class Trapdoor : public Questrel::RoomObject {
public:
    Trapdoor();
    void AddedToGame() override;
};

}  // namespace Brollo
