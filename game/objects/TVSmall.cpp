/*
 * Makes the newest television the shared Instance and plays whichever sequence a caller names.
 */
#include "game/objects/TVSmall.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"

namespace Brollo {

TVSmall::TVSmall() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("TVSmall"));
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
    depth = 0.44f;
}

void TVSmall::Play(const std::string& sequenceName) { Animation()->PlaySequence(sequenceName); }

std::string TVSmall::CurrentSequenceName() const {
    auto animation = Animation();
    // Both the animation and its sequence are tested, so a television that has played nothing yet
    // gives an empty string.
    return animation && animation->CurrentSequence() ? animation->CurrentSequence()->Name : std::string();
}

}  // namespace Brollo
