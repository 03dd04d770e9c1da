#pragma once
#include <string>

#include "adventure/state/WorldInstance.h"
#include "game/characters/BrolloActor.h"

namespace Brollo {

/// Uncle Leon wheels Granny in, then watches football on the sofa: he cheers with the match,
/// freaks out when the picture cuts out and calms down when it comes back.
class UncleLeon : public BrolloActor {
public:
    static inline Questrel::WorldInstance<UncleLeon> Instance;

    UncleLeon();

    /// Upset because the TV picture is gone.
    bool FreakingOut = false;

    void FreakOut();
    void Calm();
    void Cheer();
    void Sit();

    void Update(float secondsElapsed) override;
    std::string_view LookAtString() const override;
};

}  // namespace Brollo
