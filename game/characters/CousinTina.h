#pragma once
#include "adventure/state/WorldInstance.h"
#include "game/characters/Cousin.h"

namespace Brollo {

/// Tina always follows her twin Nina.
class CousinTina : public Cousin {
public:
    static inline Questrel::WorldInstance<CousinTina> Instance;

    CousinTina();

    void AddIdleActions() override;
};

}  // namespace Brollo
