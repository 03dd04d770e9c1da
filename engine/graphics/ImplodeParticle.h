#pragma once
#include "engine/graphics/JexParticleType.h"

namespace Jexora {

/// Moves from its emission point scaled about (CenterX, CenterY) by StartScale onto the emission
/// point over ImplodeSeconds.
class ImplodeParticle : public JexParticleType {
public:
    ImplodeParticle();

    float ImplodeSeconds = 4;
    float StartScale = 0;
    float MinDisplacementLerp = 1;
    float CenterX = 0;
    float CenterY = 0;

    void InitParticle(JexParticle& particle) override;
    bool UpdateParticle(JexParticle& particle, float secondsElapsed) override;
};

}  // namespace Jexora
