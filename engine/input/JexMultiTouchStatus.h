#pragma once
#include "engine/math/Vector2.h"

namespace Jexora {

/// The two fingers' positions in the previous two-finger frame.
struct JexMultiTouchStatus {
    int TouchID = 0;
    JexMath::Vector2 LastPosition;
    int TouchID2 = 0;
    JexMath::Vector2 LastPosition2;
};

}  // namespace Jexora
