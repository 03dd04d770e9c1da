#pragma once
#include "engine/math/Vector2.h"

namespace Jexora {

enum class EJexGestureType { Tap = 0, DoubleTap = 1, Hold = 2, Drag = 3, Flick = 4, Pinch = 5, TwoFingerDrag = 6 };

/// A recognised gesture of one or two fingers, in logical screen pixels.
struct JexGesture {
    JexMath::Vector2 Position;
    JexMath::Vector2 Position2;
    JexMath::Vector2 Delta;
    JexMath::Vector2 Delta2;
    EJexGestureType GestureType = EJexGestureType::Tap;
    int TouchID = 0;
    int TouchID2 = 0;
    JexMath::Vector2 StartPosition;

    /// About a quarter of an inch in screen pixels, read afresh from the screen density.
    static float MaxStationaryDistance();
};

}  // namespace Jexora
