#pragma once
#include "adventure/behaviors/SimpleInteractBehavior.h"

namespace Brollo {

/// Mr. Peabody chopping the raw yams: each change of the chopping frame sounds a chop and now and
/// then flings a food scrap.
class ChopFoodBehavior : public Questrel::SimpleInteractBehavior {
public:
    ChopFoodBehavior();

    /// The next chop flings a scrap for certain.
    bool ForceChop = false;

    void StartBehavior() override;
    void Update(float seconds) override;

private:
    int lastAnimationFrame = -1;
};

}  // namespace Brollo
