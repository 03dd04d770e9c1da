/*
 * Scatters particles around a centre kept in DX and DY, drawing a new random offset for each
 * placement and shrinking it as Elapsed nears CoalesceTime.
 */
#include "engine/graphics/CoalesceParticle.h"

#include <algorithm>

#include "engine/core/JexRandom.h"
#include "engine/core/JexUtil.h"
#include "engine/graphics/JexParticle.h"

namespace Jexora {

CoalesceParticle::CoalesceParticle() {
    Duration = 10000;
    Fade = false;
}

void CoalesceParticle::InitParticle(JexParticle& particle) { InitAtBasePoint(particle); }

bool CoalesceParticle::UpdateParticle(JexParticle& particle, float secondsElapsed) {
    if (EndAfterCoalesce && particle.Elapsed > CoalesceTime) return false;
    // No coalescing time means the particle has already gathered.
    const float t =
        CoalesceTime > 0 ? std::min(particle.Elapsed / CoalesceTime, MinDisplacementLerp) : MinDisplacementLerp;
    const JexMath::Vector2 offset = Random().RandomVector(0, static_cast<float>(StartDisplacement));
    // DX and DY are the target here, not a velocity. At Elapsed 1 of 4, t is 0.25 and three
    // quarters of the offset remain.
    particle.X = JexUtil::Lerp(particle.DX + offset.X, particle.DX, t);
    particle.Y = JexUtil::Lerp(particle.DY + offset.Y, particle.DY, t);
    return true;
}

}  // namespace Jexora
