#pragma once
#include "engine/math/Vector2.h"

namespace Jexora {

/// What the gesture recogniser remembers of one finger from its press to its release.
struct JexTouchStatus {
    JexMath::Vector2 StartPosition;
    JexMath::Vector2 LastPostion;
    JexMath::Vector2 LastDelta;
    float LastSecondsElapsed = 0;
    float TotalSecondsElapsed = 0;
    int NumSamples = 0;
    JexMath::Vector2 PositionOfLastVelocitySample;
    float SecondsSinceLastVelocitySample = 0;
    JexMath::Vector2 Velocity;
    bool Moved = false;
    bool GotInfoThisFrame = false;
};

}  // namespace Jexora
