#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Jexora {

/// A named list of sprite-sheet cells played at a speed; -n shows cell n mirrored horizontally.
/// Frames is shared between shallow copies and may be swapped while the sequence plays.
class JexAnimationSequence {
public:
    JexAnimationSequence() = default;
    JexAnimationSequence(std::string name, std::vector<int> frames, float animationSpeed, bool loop);
    JexAnimationSequence(std::string name, std::vector<int> frames, float animationSpeed, bool loop,
                         std::function<void()> frameSwitchAction);

    /// A new sequence with the same values; the frame array and the actions are shared.
    std::shared_ptr<JexAnimationSequence> ShallowCopy() const;
    /// Number of frames (0 without a frame array).
    int FrameCount() const { return Frames ? static_cast<int>(Frames->size()) : 0; }

    std::string Name;
    std::shared_ptr<std::vector<int>> Frames;
    float AnimationSpeed = 5;
    bool Loop = true;
    bool FlipHorizontally = false;
    bool FlipVertically = false;
    /// Run when the shown frame changes and when the sequence starts.
    std::function<void()> FrameSwitchAction;
    /// Run when a non-looping sequence passes its end.
    std::function<void()> FinishAction;
};

}  // namespace Jexora
