/*
 * Sets particle lifetimes from the type's settings and the game-wide random generator.
 */
#include "engine/graphics/JexParticleType.h"

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexParticle.h"

namespace Jexora {

JexRandom& JexParticleType::Random() {
    if (!JexGame::Random) throw InvalidOperation("particles need the game-wide random generator");
    return *JexGame::Random;
}

// With Duration 2 and DurationRand 1, a draw of 0 gives 1.5 and 0.5 gives 2.
float JexParticleType::RandomDuration() const { return Duration - DurationRand / 2 + Random().Next() * DurationRand; }

void JexParticleType::InitParticle(JexParticle& particle) { particle.Duration = RandomDuration(); }

void JexParticleType::InitAtBasePoint(JexParticle& particle) {
    particle.DX = particle.X;
    particle.DY = particle.Y;
    particle.Duration = Duration;
    // Zero-second step places the particle, so base point and Duration must be set first.
    UpdateParticle(particle, 0);
}

}  // namespace Jexora
