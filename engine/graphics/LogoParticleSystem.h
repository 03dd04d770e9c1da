#pragma once
#include <memory>
#include <string>

#include "engine/graphics/PixelParticleSystem.h"

namespace Jexora {

class JexDrawable;

/// The start-up logo's particle system: breaks a mask or bit array into particles, optionally only
/// some of them, and can draw a soft drop shadow under every particle.
class LogoParticleSystem : public PixelParticleSystem {
public:
    explicit LogoParticleSystem(int drawPixelSize);

    bool DrawShadows() const { return drawShadows; }
    void SetDrawShadows(bool value);

    void EmitParticles(const std::string& typeName, const JexMask& mask, float xOffset, float yOffset);
    /// One particle at rest per mask pixel of alpha above 50, each kept with the given probability.
    void EmitParticles(const std::string& typeName, const JexMask& mask, float xOffset, float yOffset, bool clear,
                       float emitProbability);
    void EmitParticles(const std::string& typeName, JexColor color, const JexBitArray& bits, float xOffset,
                       float yOffset, int width, int height);
    /// One particle at rest per set bit, bit i x width + j for pixel (j, i), each kept with the
    /// given probability.
    void EmitParticles(const std::string& typeName, JexColor color, const JexBitArray& bits, float xOffset,
                       float yOffset, int width, int height, float emitProbability, bool clear);

    void Draw() override;

private:
    std::shared_ptr<JexDrawable> shadowImage;
    bool drawShadows = false;
};

}  // namespace Jexora
