#pragma once
#include <functional>
#include <string>

namespace Jexora {
class JexAnimation;
}

namespace Brollo {

/// Makes the walking, stepping and standing sequences of a character's animation from the image's
/// "WalkLeft": "WalkRight", "StepLeft", "StepRight", "StandLeft" (unless the image has its own)
/// and "StandRight". `onStep` runs at each frame switch of the walk, both ways. An image without a
/// "WalkLeft" of two frames is a content error that names `imageLabel`.
void AddWalkAndStandSequences(Jexora::JexAnimation& animation, const std::string& imageLabel,
                              std::function<void()> onStep = nullptr);

}  // namespace Brollo
