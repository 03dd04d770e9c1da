#include "engine/graphics/ImplodeParticle.h"

#include <algorithm>

#include "engine/core/JexUtil.h"
#include "engine/graphics/JexParticle.h"

namespace Jexora {

ImplodeParticle::ImplodeParticle() {
    Duration = 10000;
    Fade = false;
}

void ImplodeParticle::InitParticle(JexParticle& particle) { InitAtBasePoint(particle); }

bool ImplodeParticle::UpdateParticle(JexParticle& particle, float secondsElapsed) {
    const float t =
        ImplodeSeconds > 0 ? std::min(particle.Elapsed / ImplodeSeconds, MinDisplacementLerp) : MinDisplacementLerp;
    // The start point is the base point scaled about the centre, so the picture keeps its place.
    const float startX = CenterX + (particle.DX - CenterX) * StartScale;
    const float startY = CenterY + (particle.DY - CenterY) * StartScale;
    particle.X = JexUtil::Lerp(startX, particle.DX, t);
    particle.Y = JexUtil::Lerp(startY, particle.DY, t);
    return true;
}

}  // namespace Jexora
