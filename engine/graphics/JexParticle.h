#pragma once
#include <memory>

#include "engine/core/IInitializable.h"
#include "engine/graphics/JexColor.h"

namespace Jexora {

class JexParticleType;

/// One short-lived particle of a particle system; pooled, so Initialize resets it on every take.
/// What it does is its type's business.
class JexParticle : public IInitializable {
public:
    float X = 0;
    float Y = 0;
    /// Velocity in pixels per second; kinds that stay at a point keep their base point here.
    float DX = 0;
    float DY = 0;
    float Depth = 0;
    /// Its alpha is multiplied by Alpha when drawn.
    JexColor Color;
    std::shared_ptr<JexParticleType> Type;
    /// Lifetime in seconds, fixed at emission.
    float Duration = 0;
    float Elapsed = 0;
    /// Fade factor 0..1. A type without a positive base Duration does not fade, so it stays 1.
    float Alpha = 1;
    /// Index into the type's Frames.
    int CurrentFrame = 0;

    void Initialize() override;
    /// Moves the particle on; false once it is dead.
    bool Update(float secondsElapsed);
};

}  // namespace Jexora
