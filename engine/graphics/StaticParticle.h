#pragma once
#include "engine/graphics/JexParticleType.h"

namespace Jexora {

/// Stays at its emission point with a fresh random jitter of up to Displacement pixels each update.
class StaticParticle : public JexParticleType {
public:
    StaticParticle();

    int Displacement = 0;

    void InitParticle(JexParticle& particle) override;
    bool UpdateParticle(JexParticle& particle, float secondsElapsed) override;
};

}  // namespace Jexora
