#pragma once
#include <string>

#include "game/rooms/BrolloRoom.h"

namespace Brollo {

/// A room under a roof, lit by its own light level.
class InsideRoom : public BrolloRoom {
public:
    using BrolloRoom::BrolloRoom;
};

}  // namespace Brollo
