#pragma once
#include <chrono>
#include <functional>
#include <optional>

namespace Questrel {

/// One thing an idle actor may do, with its weight in the random choice and the least
/// wall-clock gap between two runs.
class IdleAction {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    IdleAction() = default;
    IdleAction(float weight, std::function<void()> action) : IdleChanceWeight(weight), Action(std::move(action)) {}
    IdleAction(float weight, std::function<void()> action, float secondsBetween)
        : IdleChanceWeight(weight), Action(std::move(action)), SecondsBetween(secondsBetween) {}

    float IdleChanceWeight = 0;
    /// Const: the idle behaviour calls it in place while it runs.
    const std::function<void()> Action;
    float SecondsBetween = 180;
    /// None: never done, so eligible at once.
    std::optional<TimePoint> LastOccurred;
};

}  // namespace Questrel
