#pragma once
#include <memory>
#include <string>

#include "adventure/state/WorldInstance.h"
#include "game/characters/BrolloActor.h"

namespace Brollo {

/// Mr. Peabody, the neighbour: chops his yams, searches for his serving spoon, sends the yams over,
/// worries about his lost dog and fusses over it when it is back.
class Peabody : public BrolloActor {
public:
    static inline Questrel::WorldInstance<Peabody> Instance;

    Peabody();

    void AddedToGame() override;
    std::string_view LookAtString() const override;
    void AddBehaviors() override;
    void AddIdleActions() override;

private:
    std::shared_ptr<LineBucket> searchTextBucket;
    std::shared_ptr<LineBucket> yamTextBucket;
};

}  // namespace Brollo
