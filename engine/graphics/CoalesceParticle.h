#pragma once
#include "engine/graphics/JexParticleType.h"

namespace Jexora {

/// Starts scattered around its emission point and gathers onto it over CoalesceTime seconds.
class CoalesceParticle : public JexParticleType {
public:
    CoalesceParticle();

    float CoalesceTime = 4;
    int StartDisplacement = 0;
    /// Below 1 keeps part of the scatter for good.
    float MinDisplacementLerp = 1;
    bool EndAfterCoalesce = false;

    void InitParticle(JexParticle& particle) override;
    bool UpdateParticle(JexParticle& particle, float secondsElapsed) override;
};

}  // namespace Jexora
