/*
 * Builds and copies frame sequences; the longer constructor delegates to the shorter one, which
 * moves the frames into a new shared array.
 */
#include "engine/graphics/JexAnimationSequence.h"

namespace Jexora {

JexAnimationSequence::JexAnimationSequence(std::string name, std::vector<int> frames, float animationSpeed, bool loop)
    : Name(std::move(name)),
      Frames(std::make_shared<std::vector<int>>(std::move(frames))),
      AnimationSpeed(animationSpeed),
      Loop(loop) {}

JexAnimationSequence::JexAnimationSequence(std::string name, std::vector<int> frames, float animationSpeed, bool loop,
                                           std::function<void()> frameSwitchAction)
    : JexAnimationSequence(std::move(name), std::move(frames), animationSpeed, loop) {
    FrameSwitchAction = std::move(frameSwitchAction);
}

std::shared_ptr<JexAnimationSequence> JexAnimationSequence::ShallowCopy() const {
    // Changing elements of the array afterwards shows in both sequences, while assigning a new
    // Frames pointer affects only one.
    return std::make_shared<JexAnimationSequence>(*this);
}

}  // namespace Jexora
