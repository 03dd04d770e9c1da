/*
 * Tints a particle by the current light level before the base class updates it.
 */
#include "game/objects/LitDriftParticle.h"

#include "adventure/hud/TimeOfDayColor.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/graphics/JexParticle.h"

namespace Brollo {

bool LitDriftParticle::UpdateParticle(Jexora::JexParticle& particle, float secondsElapsed) {
    auto* state = Questrel::AdventureGameState::Instance;
    // Without a game state or time-of-day colour the level is 1, which keeps the full colour.
    float light = state && state->TimeOfDayColor ? state->TimeOfDayColor->LightLevel : 1.0f;
    // Starts from the unchanged Color each time, so the dimming does not build up over updates.
    Jexora::JexColor lit = Color * light;
    particle.Color = lit;
    return DriftParticle::UpdateParticle(particle, secondsElapsed);
}

}  // namespace Brollo
