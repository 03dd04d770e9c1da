#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "adventure/behaviors/ActorBehavior.h"
#include "adventure/behaviors/IdleAction.h"

namespace Questrel {

/// What a behaving actor does while its stack is empty: one of its idle actions, chosen at random
/// by weight among those whose gap has passed. Gaps are measured on the steady wall clock, so
/// paused and background time counts.
class IdleBehavior : public ActorBehavior {
public:
    using Clock = std::function<IdleAction::TimePoint()>;
    /// The clock of the gaps: the platform's steady clock unless a test sets another.
    static inline Clock WallClock;
    static IdleAction::TimePoint Now();

    IdleBehavior();

    /// In the order the game added them.
    std::vector<std::shared_ptr<IdleAction>> IdleActions;

    IdleAction& AddIdleAction(float weight, std::function<void()> action);
    IdleAction& AddIdleAction(float weight, std::function<void()> action, float secondsBetween);

    void ResumeBehavior() override {}
    void Update(float seconds) override;

private:
    std::shared_ptr<IdleAction> lastIdleAction;
};

}  // namespace Questrel
