#include "adventure/behaviors/IdleBehavior.h"

#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "platform/Platform.h"
#include "platform/Services.h"

namespace Questrel {

IdleAction::TimePoint IdleBehavior::Now() {
    Clock clock = WallClock;
    if (clock) return clock();
    return Platform::Current().Services().Now();
}

IdleBehavior::IdleBehavior() { CanBeInterrupted = false; }

IdleAction& IdleBehavior::AddIdleAction(float weight, std::function<void()> action) {
    IdleActions.push_back(std::make_shared<IdleAction>(weight, std::move(action)));
    return *IdleActions.back();
}

IdleAction& IdleBehavior::AddIdleAction(float weight, std::function<void()> action, float secondsBetween) {
    IdleActions.push_back(std::make_shared<IdleAction>(weight, std::move(action), secondsBetween));
    return *IdleActions.back();
}

void IdleBehavior::Update(float seconds) {
    std::shared_ptr<ActorBehavior> self = weak_from_this().lock();
    ActorBehavior::Update(seconds);
    if (IdleActions.empty()) return;
    const IdleAction::TimePoint now = Now();
    if (lastIdleAction) {
        lastIdleAction->LastOccurred = now;
        lastIdleAction.reset();
    }
    auto eligible = [now](const IdleAction& action) {
        if (!action.LastOccurred) return true;
        const std::chrono::duration<double> gap = now - *action.LastOccurred;
        return gap.count() > static_cast<double>(action.SecondsBetween);
    };
    // Nothing below runs game code until the choice is made, so the list is walked in place.
    float total = 0;
    for (const auto& action : IdleActions)
        if (eligible(*action)) total += action->IdleChanceWeight;
    const float r = Jexora::JexGame::Random ? Jexora::JexGame::Random->Next() : 0.0f;
    float remaining = total * r;
    std::shared_ptr<IdleAction> chosen;
    for (const auto& action : IdleActions) {
        if (!eligible(*action)) continue;
        remaining -= action->IdleChanceWeight;
        if (remaining <= 0) {
            chosen = action;
            break;
        }
    }
    if (!chosen) return;
    lastIdleAction = chosen;
    // Held by `chosen`, the action outlives a callback that replaces this list or this behaviour,
    // and it is const, so it is called in place rather than copied.
    if (chosen->Action) chosen->Action();
}

}  // namespace Questrel
