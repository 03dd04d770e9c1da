#pragma once
#include <functional>

namespace Jexora {

/// An action the application object's update runs once, after FrameDelay more frames.
class FrameDelayedAction {
public:
    FrameDelayedAction() = default;
    FrameDelayedAction(int frameDelay, std::function<void()> action)
        : FrameDelay(frameDelay), Action(std::move(action)) {}

    int FrameDelay = 0;
    std::function<void()> Action;
};

}  // namespace Jexora
