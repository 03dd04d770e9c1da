#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JexObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/graphics/JexColor.h"
#include "engine/graphics/JexParticle.h"
#include "engine/math/Rectangle.h"

namespace Jexora {

class JexImage;
class JexParticleType;

/// A scene object that owns many short-lived particles drawn as cells of a sprite sheet. Particles
/// come from a pool; emitted ones join the active list at the next update, so emitting from inside
/// an update is safe and steady play allocates nothing.
class JexParticleSystem : public JexObject {
public:
    using ParticleList = std::vector<std::shared_ptr<JexParticle>>;

    JexParticleSystem(std::shared_ptr<JexImage> particleImage, int spriteWidth, int spriteHeight,
                      int initialParticleCount);
    ~JexParticleSystem() override;

    /// Registers the type under the name (replacing one of that name) and points it at this system.
    void AddParticleType(const std::string& name, std::shared_ptr<JexParticleType> type);
    /// Throws LookupError for a name not registered.
    std::shared_ptr<JexParticleType> GetParticleType(const std::string& name) const;
    void RemoveParticleType(const std::string& name);

    JexParticle& Emit(const std::string& typeName, float x, float y, float depth);
    JexParticle& Emit(const std::string& typeName, float x, float y, float depth, JexColor color);
    /// Throws LookupError for a type name not registered, before taking a particle.
    JexParticle& Emit(const std::string& typeName, float x, float y, float dx, float dy, float depth, JexColor color);
    /// The particle becomes active at the next update; it is returned so the caller can adjust it.
    JexParticle& Emit(const std::shared_ptr<JexParticleType>& type, float x, float y, float dx, float dy, float depth,
                      JexColor color);

    /// Returns every active particle to the pool; those emitted since the last update stay pending.
    void Clear();
    void Update(float secondsElapsed) override;
    void Draw() override;

    const ParticleList& ActiveParticles() const { return activeParticles; }
    const std::shared_ptr<JexImage>& ParticleImage() const { return particleImage; }
    int SpriteWidth() const { return spriteWidth; }
    int SpriteHeight() const { return spriteHeight; }

protected:
    /// The particle's colour with its alpha multiplied by the particle's fade.
    static JexColor FadedColor(const JexParticle& particle);

    std::shared_ptr<JexImage> particleImage;
    int spriteWidth = 0;
    int spriteHeight = 0;
    JexMath::Rectangle spriteSubRectangle;

private:
    std::vector<std::pair<std::string, std::shared_ptr<JexParticleType>>> particleTypes;
    ObjectPool<JexParticle> particlePool;
    ParticleList activeParticles;
    ParticleList particlesToAdd;
    // Scratch lists kept between updates so that a steady frame allocates nothing.
    ParticleList walking;
    std::vector<JexParticle*> particlesToRemove;
    std::vector<std::shared_ptr<JexParticleType>> typesWalking;
};

}  // namespace Jexora
