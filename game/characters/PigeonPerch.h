#pragma once
#include "engine/math/Vector2.h"

namespace Questrel {
class RoomObject;
}

namespace Brollo {

/// A place where the pigeon sits: its feet go on Position, centred on its x.
class PigeonPerch {
public:
    /// The object the perch belongs to; none for a free-standing perch.
    Questrel::RoomObject* RoomObject = nullptr;
    JexMath::Vector2 Position;
    /// The depth the pigeon takes while perched here.
    float Depth = 0;
};

}  // namespace Brollo
