#pragma once
#include <vector>

namespace Jexora {

class JexParticle;
class JexParticleSystem;
class JexRandom;

/// The behaviour of a kind of particle: it sets up each new particle and moves it on each update.
class JexParticleType {
public:
    JexParticleType() = default;
    JexParticleType(const JexParticleType&) = delete;
    JexParticleType& operator=(const JexParticleType&) = delete;
    virtual ~JexParticleType() = default;

    /// Base lifetime in seconds.
    float Duration = 0;
    /// Width of the random spread around the base lifetime.
    float DurationRand = 0;
    /// Sprite cells shown in equal parts of the lifetime; empty for none.
    std::vector<int> Frames;
    /// Kept with the type; the update rules do not consult it.
    bool Fade = true;
    /// The system the type was last registered in; cleared when that system goes.
    JexParticleSystem* ParticleSystem = nullptr;

    /// Gives the particle its lifetime: Duration - DurationRand / 2 + r DurationRand.
    virtual void InitParticle(JexParticle& particle);
    /// Moves the particle on; false when it is dead.
    virtual bool UpdateParticle(JexParticle& particle, float secondsElapsed) { return true; }
    /// Runs once per system update.
    virtual void Update(float secondsElapsed) {}

protected:
    /// The base lifetime with its random spread.
    float RandomDuration() const;
    /// Setup for kinds that stay about their emission point: they keep it as their base point in
    /// DX and DY, live the whole base Duration and take their first place at once.
    void InitAtBasePoint(JexParticle& particle);
    /// The game-wide generator; throws InvalidOperation before the application object exists.
    static JexRandom& Random();
};

}  // namespace Jexora
