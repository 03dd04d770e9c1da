#include "game/objects/GrandfatherClock.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"

namespace Brollo {

GrandfatherClock::GrandfatherClock() {
    auto animation = std::make_shared<Jexora::JexAnimation>("GrandfatherClock");
    // A copy of the registered sequence, so that the action belongs to this clock alone.
    if (auto registered = animation->GetSequence("TickTock")) {
        auto own = registered->ShallowCopy();
        own->FrameSwitchAction = [this] { TickTock(); };
        animation->AddSequence(own);
        animation->PlaySequence("TickTock");
    }
    SetAnimation(animation);
    SetName("Grandfather Clock");
    SetLookAtString("Tick Tock!");
    depth = 0.8f;
}

void GrandfatherClock::TickTock() {
    auto animation = Animation();
    if (!animation) return;
    PlaySound(animation->CurrentFrame() == 0 ? "Tick" : "Tock");
}

}  // namespace Brollo
