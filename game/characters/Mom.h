#pragma once
#include <memory>
#include <string>

#include "adventure/state/WorldInstance.h"
#include "engine/core/RandomBucket.h"
#include "game/characters/BrolloActor.h"

namespace Brollo {

/// Mom cooks, takes the bread for the stuffing, carves the ham, and reminds the player of the next
/// thing the story needs whenever the player is in her room.
class Mom : public BrolloActor {
public:
    static inline Questrel::WorldInstance<Mom> Instance;

    Mom();

    /// Rebuilds the reminders from the story flags.
    void UpdatePlayerRemind();
    /// Says one reminder now.
    void DoReminder();
    /// The ham errand: fridge, counter, the bone for the dog, the sliced ham on the table.
    void DoHamBone();

    const Jexora::RandomBucket<std::string>& PlayerRemindBucket() const { return playerRemindBucket; }
    float PlayerRemindSeconds() const { return playerRemindSeconds; }

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    bool Interact(Questrel::RoomObject& entity) override;
    void AddIdleActions() override;

private:
    Jexora::RandomBucket<std::string> playerRemindBucket;
    float playerRemindSeconds = 0;
    float canRemindSeconds = 0;
};

}  // namespace Brollo
