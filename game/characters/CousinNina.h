#pragma once
#include <memory>

#include "adventure/state/WorldInstance.h"
#include "game/characters/Cousin.h"

namespace Brollo {

/// Nina rings the doorbell until she is let in, then runs about, follows the player, pesters Mom
/// and Granny, and listens to Granny's stories once Granny is comfortable.
class CousinNina : public Cousin {
public:
    static inline Questrel::WorldInstance<CousinNina> Instance;

    CousinNina();

    /// Sends the twins to Granny for a story.
    void TriggerGrannyStory();

    void Update(float secondsElapsed) override;
    void AddBehaviors() override;
    void AddIdleActions() override;

private:
    float ringSeconds = 0;
    std::shared_ptr<LineBucket> brotherBucket;
};

}  // namespace Brollo
