#pragma once
#include <memory>

#include "game/characters/InterruptBehavior.h"

namespace Brollo {

/// The twins' pestering of Granny once she sits comfortably by the lit heater: they ask for
/// stories, she ponders, and each time the player comes back from another zone she tells one.
class StoryInterruptBehavior : public InterruptBehavior {
public:
    StoryInterruptBehavior();

    void StartBehavior() override;
    void Update(float seconds) override;

    float StorySeconds() const { return storySeconds; }
    bool CanTellStory() const { return canTellStory; }

private:
    float storySeconds = 0;
    float resetSeconds = 0;
    bool canTellStory = false;
    std::shared_ptr<LineBucket> startBucket;
    std::shared_ptr<LineBucket> continueBucket;
    std::shared_ptr<LineBucket> reactBucket;
    std::shared_ptr<LineBucket> storyBucket;
    std::shared_ptr<LineBucket> ponderBucket;
};

}  // namespace Brollo
