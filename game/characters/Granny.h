#pragma once
#include <memory>
#include <string>
#include <vector>

#include "adventure/state/WorldInstance.h"
#include "game/characters/BrolloActor.h"
#include "game/characters/GrannyComplainBucket.h"

namespace Jexora {
class JexSoundInstance;
}
namespace Questrel {
class MovingActor;
}

namespace Brollo {

class BrolloBird;
class GrannyInventory;

/// Granny in her wheelchair: pushed about by Uncle Leon or the player, she complains about spots
/// that do not suit her, carries the roast bird on her lap, and tells the twins stories when she is
/// comfortable.
class Granny : public BrolloActor {
public:
    static inline Questrel::WorldInstance<Granny> Instance;

    Granny();

    /// Who pushes her; none while she stands.
    Questrel::MovingActor* Pusher = nullptr;

    /// The complaint bucket for where she is, or none when she is comfortable.
    std::shared_ptr<GrannyComplainBucket> GetInterruptBucket() const;
    void StartPushing(Questrel::MovingActor& pusher);
    bool StopPushing();
    bool HasBrollo() const { return brollo != nullptr; }
    BrolloBird* Brollo() const { return brollo; }
    /// The pseudo-item the player carries while pushing her.
    GrannyInventory& Inventory() const { return *grannyInventory; }

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    void RemovedFromGame() override;
    void Constructed() override;
    JexMath::Rectangle BoundingBox() const override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    bool Interact(Questrel::RoomObject& entity) override;
    bool CanBeInterrupted() const override;

private:
    void UpdateBrollo();
    void UpdateAnimations();
    bool CurrentIsInterrupted() const;

    std::shared_ptr<GrannyComplainBucket> noisyBucket;
    std::shared_ptr<GrannyComplainBucket> clockBucket;
    std::shared_ptr<GrannyComplainBucket> smallBucket;
    std::shared_ptr<GrannyComplainBucket> coldBucket;
    std::shared_ptr<GrannyComplainBucket> noHeaterBucket;
    std::shared_ptr<GrannyComplainBucket> heaterTooFarBucket;
    std::shared_ptr<GrannyComplainBucket> garageBucket;
    BrolloBird* brollo = nullptr;
    float brolloDepthBak = 0;
    std::shared_ptr<GrannyInventory> grannyInventory;
    std::shared_ptr<Jexora::JexSoundInstance> wheelchairSound;
    std::shared_ptr<std::vector<int>> walkLeftFramesBak;
    std::shared_ptr<std::vector<int>> walkRightFramesBak;
    float depthBak = 0;
};

}  // namespace Brollo
