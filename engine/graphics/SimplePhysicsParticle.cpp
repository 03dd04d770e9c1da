/*
 * Launches particles with a randomised velocity, then moves them under gravity and reflects them
 * at a floor.
 */
#include "engine/graphics/SimplePhysicsParticle.h"

#include "engine/core/JexRandom.h"
#include "engine/graphics/JexParticle.h"

namespace Jexora {

void SimplePhysicsParticle::InitParticle(JexParticle& particle) {
    JexParticleType::InitParticle(particle);
    const float r1 = Random().Next();
    // A draw of 0.5 adds exactly DX, so the spread is centred on it.
    particle.DX += DX - VelocityRand / 2 + r1 * VelocityRand;
    const float r2 = Random().Next();
    particle.DY += DY - VelocityRand / 2 + r2 * VelocityRand;
}

bool SimplePhysicsParticle::UpdateParticle(JexParticle& particle, float secondsElapsed) {
    particle.X += particle.DX * secondsElapsed;
    // Speed changes before Y moves, so this step already falls at the new speed.
    particle.DY += Gravity * secondsElapsed;
    particle.Y += particle.DY * secondsElapsed;
    if (particle.Y > BaseY) {
        particle.Y = BaseY;
        particle.DY = -particle.DY * YRestitution;
        particle.DX = particle.DX * XRestitution;
    }
    return true;
}

}  // namespace Jexora
