#pragma once
#include <limits>

#include "engine/graphics/JexParticleType.h"

namespace Jexora {

/// Falls under gravity and bounces on a floor line, losing speed at each bounce.
class SimplePhysicsParticle : public JexParticleType {
public:
    /// Added to the emission velocity, each with a random spread of VelocityRand.
    float DX = 0;
    float DY = 0;
    float VelocityRand = 0;
    float Gravity = 0;
    /// The floor line (y grows downward).
    float BaseY = std::numeric_limits<float>::max();
    float YRestitution = 0.5f;
    float XRestitution = 1;

    void InitParticle(JexParticle& particle) override;
    bool UpdateParticle(JexParticle& particle, float secondsElapsed) override;
};

}  // namespace Jexora
