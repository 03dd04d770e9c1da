#pragma once
#include <memory>

#include "engine/core/ScriptedSequence.h"

namespace Jexora {
class FadeCredits;
}

namespace Brollo {

/// The intro over a new-game world: the camera follows the crow's flight, three title lines fade in
/// and out, the screen fades to black and the in-game state restarts to load the saved story.
class IntroSequence : public Jexora::ScriptedSequence {
public:
    IntroSequence();

    /// The title lines, once the second step has made them.
    const std::shared_ptr<Jexora::FadeCredits>& IntroCredits() const { return introCredits; }

private:
    std::shared_ptr<Jexora::FadeCredits> introCredits;
};

}  // namespace Brollo
