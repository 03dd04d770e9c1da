#pragma once
#include "engine/graphics/DriftParticle.h"
#include "engine/graphics/JexColor.h"

namespace Brollo {

/// A drifting particle whose colour dims with the time of day.
class LitDriftParticle : public Jexora::DriftParticle {
public:
    Jexora::JexColor Color = Jexora::JexColor::White;
    bool UpdateParticle(Jexora::JexParticle& particle, float secondsElapsed) override;
};

}  // namespace Brollo
