#include "engine/graphics/JexParticle.h"

#include <cmath>

#include "engine/core/Truncate.h"
#include "engine/graphics/JexParticleType.h"

namespace Jexora {

void JexParticle::Initialize() {
    Elapsed = 0;
    CurrentFrame = 0;
    Alpha = 1;
}

bool JexParticle::Update(float secondsElapsed) {
    // Keep the type alive over its own hook, which may replace it.
    std::shared_ptr<JexParticleType> type = Type;
    if (type && !type->UpdateParticle(*this, secondsElapsed)) return false;
    Elapsed += secondsElapsed;
    if (Duration > 0 && Elapsed >= Duration) return false;
    if (!type) return true;
    if (type->Duration > 0 && Duration > 0) Alpha = std::max(1 - Elapsed / Duration, 0.0f);
    if (!type->Frames.empty()) {
        const int count = static_cast<int>(type->Frames.size());
        // A lifetime of 0 or less has no thirds to show: the first frame stays.
        const int frame = Duration > 0 ? TruncateToInt(std::floor(static_cast<double>(Elapsed) / Duration * count)) : 0;
        CurrentFrame = frame < 0 ? 0 : frame >= count ? count - 1 : frame;
    }
    return true;
}

}  // namespace Jexora
