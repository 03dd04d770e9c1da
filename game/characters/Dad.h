#pragma once
#include <string>

#include "adventure/state/WorldInstance.h"
#include "game/characters/BrolloActor.h"

namespace Brollo {

/// Dad potters about by story stage (the bushes, the ladder, the potatoes, the sofa) and takes the
/// ladder from the player, which brings the guests.
class Dad : public BrolloActor {
public:
    static inline Questrel::WorldInstance<Dad> Instance;

    Dad();

    std::string_view LookAtString() const override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    void AddIdleActions() override;
};

}  // namespace Brollo
