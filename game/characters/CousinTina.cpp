/*
 * Builds the second twin from the same CousinNina image and gives her a single idle action,
 * following Nina.
 */
#include "game/characters/CousinTina.h"

#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "game/characters/CousinNina.h"
#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

CousinTina::CousinTina() : Cousin("CousinNina") {
    Instance = this;
    // Nina takes off 0.02, so the two look-alikes do not share one depth.
    SetDepth(Depth() - 0.01f);
}

void CousinTina::AddIdleActions() {
    auto& follow = GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk");
    // Set ahead of the flag test, so it applies even while she has no idle action.
    follow.FollowOffset = Px(5);
    follow.ForceFollow = true;
    if (!Story::Has(StoryFlag::LeonArrived)) return;
    AddIdleAction(
        1,
        [this] {
            if (CousinNina* nina = CousinNina::Instance.Get())
                GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk").StartFollow(*nina, true);
        },
        0);
}

}  // namespace Brollo
