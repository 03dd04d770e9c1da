#pragma once
#include <limits>

#include "engine/graphics/JexParticleType.h"

namespace Jexora {

/// Drifts with a new random velocity each update until it reaches the floor line, then rests there.
class DriftParticle : public JexParticleType {
public:
    float DriftDX = 0;
    float DriftDY = 0;
    float DriftDelta = 0;
    float BaseY = std::numeric_limits<float>::max();

    void InitParticle(JexParticle& particle) override;
    bool UpdateParticle(JexParticle& particle, float secondsElapsed) override;
};

}  // namespace Jexora
