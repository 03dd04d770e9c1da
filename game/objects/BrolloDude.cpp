/*
 * Builds a display figure that loops its head movement from the moment it is constructed.
 */
#include "game/objects/BrolloDude.h"

#include <memory>

#include "engine/core/JexGame.h"
#include "engine/graphics/JexAnimation.h"
#include "game/world/GameWorld.h"

namespace Brollo {

BrolloDude::BrolloDude() {
    auto animation = std::make_shared<Jexora::JexAnimation>("BrolloDude");
    float r = GameWorld::Random();
    // The random value is drawn once per figure and stretches the timing: 0.5 gives 1.125. Figures
    // side by side therefore drift apart.
    animation->AddSequence("MovingHead", {0, 0, 3, 0, 2, 2, 0, 1, 0, 0, 3, 0, 2, -1, 2}, 1 + 0.25f * r, true);
    SetAnimation(animation);
    animation->PlaySequence("MovingHead");
    SetName("Thanksgiving Display");
    SetLookAtString("Thanksgiving decorations. Really?");
}

}  // namespace Brollo
