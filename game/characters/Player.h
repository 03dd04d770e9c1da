#pragma once
#include "adventure/actors/AdventurePlayer.h"
#include "engine/math/Vector2.h"

namespace Jexora {
struct JexTouch;
}

namespace Brollo {

/// The girl the player steers: the framework's player with the game's rules added. She aims and
/// fires the sprout shooter by pulling back with the pad, keys or a finger, pushes Granny within
/// the room's limits, keeps the roast bird away from doors, and leads the lost dog home with the
/// ham bone.
class Player : public Questrel::AdventurePlayer {
public:
    Player();

    void Constructed() override;

    /// Installed on the game touch area: aims with a finger while "BeginShoot" is held. Never
    /// consumes the touch.
    bool HandleGameTouchAreaTouch(const Jexora::JexTouch& touch);
    /// The frame switch of the walk: the step sound unless aiming.
    void DoStep();

    JexMath::Vector2 TouchShotAxis() const { return touchShotAxis; }
    JexMath::Vector2 LastShotAxis() const { return lastShotAxis; }
    bool HaveTouch() const { return haveTouch; }

    void Draw() override;
    void Update(float secondsElapsed) override;
    JexMath::Rectangle BoundingBox() const override;
    void Unfreeze() override;
    bool CanMove() const override;
    void SetCanMove(bool value) override;
    bool CheckBounds() override;
    bool CanPickUp(Questrel::InventoryItem& item) override;
    bool CanInteractWith(Questrel::InteractableEntity& entity) override;

private:
    bool CarriesBrusselShooter() const;
    bool Aiming() const;
    void UpdateHamBoneGoal();
    void UpdateAiming();

    bool haveTouch = false;
    JexMath::Vector2 touchShotAxis;
    JexMath::Vector2 initialTouchPosition;
    JexMath::Vector2 lastShotAxis;
};

}  // namespace Brollo
