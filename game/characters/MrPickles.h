#pragma once
#include "adventure/state/WorldInstance.h"
#include "game/characters/BrolloActor.h"

namespace Brollo {

/// Mr. Peabody's dog: chases food scraps and rests by the sink; lost, then led home with the ham
/// bone, he settles down gnawing it.
class MrPickles : public BrolloActor {
public:
    /// None while the dog is missing (he is out of the game).
    static inline Questrel::WorldInstance<MrPickles> Instance;

    MrPickles();

    /// While he is missing and not yet found he follows the ham bone.
    static bool IsFollowingBone();

    void AddedToGame() override;
    void RemovedFromGame() override;
    bool Interact(Questrel::RoomObject& entity) override;
    bool CanOpenDoor(Questrel::DoorBase* door) override;
    void AddBehaviors() override;
    void AddIdleActions() override;
};

}  // namespace Brollo
