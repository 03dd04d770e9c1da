/*
 * Moves a particle by the velocity chosen earlier, then either rests it on BaseY or draws the
 * velocity for the next update.
 */
#include "engine/graphics/DriftParticle.h"

#include "engine/core/JexRandom.h"
#include "engine/graphics/JexParticle.h"

namespace Jexora {

void DriftParticle::InitParticle(JexParticle& particle) { JexParticleType::InitParticle(particle); }

bool DriftParticle::UpdateParticle(JexParticle& particle, float secondsElapsed) {
    particle.X += particle.DX * secondsElapsed;
    particle.Y += particle.DY * secondsElapsed;
    if (particle.Y >= BaseY) {
        particle.Y = BaseY;
        particle.DX = 0;
        particle.DY = 0;
        return true;
    }
    // A draw of 0.25 with DriftDX 10 and DriftDelta 4 gives 10 - 2 + 1 = 9.
    const float r1 = Random().Next();
    particle.DX = DriftDX - DriftDelta / 2 + r1 * DriftDelta;
    const float r2 = Random().Next();
    particle.DY = DriftDY - DriftDelta / 2 + r2 * DriftDelta;
    return true;
}

}  // namespace Jexora
