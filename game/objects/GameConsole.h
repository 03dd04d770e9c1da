#pragma once
#include <memory>
#include <string>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/state/WorldInstance.h"
#include "engine/core/RandomBucket.h"
#include "game/objects/IPowerable.h"

namespace Brollo {

/// The brother's video game system: it wants its cartridge, then the brother plays at it and the
/// player can play "Gorbwing" on it; unplugging it sends the children to the table.
class GameConsole : public Questrel::InteractableEntity, public IPowerable {
public:
    static inline Questrel::WorldInstance<GameConsole> Instance;

    GameConsole();

    /// The cartridge is in.
    bool HasGame() const;
    bool HasPower() const { return hasPower; }

    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    bool Interact(Questrel::RoomObject& entity) override;
    void StartInteraction() override;
    void StopInteraction() override;

    /// The sound of the game while the brother plays, again and again.
    void PlayGameSound();
    /// The arcade's resume action.
    void GameEnded() {}

    bool CanChangePower(bool power) override;
    void SetPower(bool power) override;

private:
    void ScheduleGameSound(float seconds);

    bool hasPower = true;
    Jexora::RandomBucket<std::string> brotherComplainBucket;
    Jexora::RandomBucket<std::string> brotherExclaimBucket;
};

}  // namespace Brollo
