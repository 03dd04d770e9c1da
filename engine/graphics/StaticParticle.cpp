/*
 * Makes a particle jitter in place: each update takes a fresh offset from DX, DY, so displacement
 * never accumulates.
 */
#include "engine/graphics/StaticParticle.h"

#include "engine/core/JexRandom.h"
#include "engine/graphics/JexParticle.h"

namespace Jexora {

StaticParticle::StaticParticle() {
    Duration = 10000;
    Fade = false;
}

void StaticParticle::InitParticle(JexParticle& particle) { InitAtBasePoint(particle); }

bool StaticParticle::UpdateParticle(JexParticle& particle, float secondsElapsed) {
    const int j = Displacement > 0 ? Random().Next(Displacement) : 0;
    const int k = Displacement > 0 ? Random().Next(Displacement) : 0;
    // With Displacement 5 the integer half is 2, so j = 0 gives DX - 2 and j = 2 gives DX.
    particle.X = particle.DX - static_cast<float>(Displacement / 2) + static_cast<float>(j);
    particle.Y = particle.DY - static_cast<float>(Displacement / 2) + static_cast<float>(k);
    return true;
}

}  // namespace Jexora
