#pragma once
#include <functional>
#include <limits>
#include <vector>

#include "adventure/actors/Speaker.h"
#include "engine/math/Point.h"
#include "engine/math/Vector2.h"

namespace Questrel {

class InventoryItem;
class InteractableEntity;

/// The walking speaker: turns one direction per update (the player's axis, a forced step from the
/// touch area, or the way to a go-to target) into a lagged horizontal velocity, holds the actor
/// inside its walk limits unless an exit lets it through, moves it into the room it walked into,
/// and picks the walking and standing poses. Every person, pet and the player walks through it.
class MovingActor : public Speaker {
public:
    MovingActor();
    explicit MovingActor(const std::string& imageName);

    /// Acceleration at full input, pixels per second per second (300 art pixels).
    float RunSpeed;
    float Drag = 0.8f;
    /// A direction for the next update only; cleared when used.
    float ForceMove = 0;
    /// Exits are decided by the room's objects at the actor's feet.
    bool ObeyObjectBounds = false;
    /// No walk limits at all.
    bool IgnoreBounds = false;
    /// The x of the current go-to target; 0 when none.
    float DestinationX = 0;
    float ForceStartMoveX = std::numeric_limits<float>::lowest();
    float ForceEndMoveX = std::numeric_limits<float>::max();
    /// Per sprite-sheet frame, the art pixel of the hand inside that frame.
    std::vector<JexMath::Point> HandPositions;
    /// A walk limit stopped the actor in this update.
    bool MoveToLocationStopped = false;

    virtual bool CanMove() const { return canMove; }
    virtual void SetCanMove(bool value) { canMove = value; }
    /// The larger of ForceStartMoveX and the room's limit.
    virtual float StartMoveX() const;
    /// The smaller of ForceEndMoveX and the room's limit.
    virtual float EndMoveX() const;
    /// A go-to is in progress.
    bool Moving() const { return moveToLocation; }
    /// World position of the hand in the current frame; throws LookupError for a frame without one.
    JexMath::Vector2 HandPosition() const;

    virtual void Face(const RoomObject& object);
    virtual void Face(float x);
    void GoToX(float x) { GoToX(x, nullptr); }
    virtual void GoToX(float x, std::function<void()> arriveAction);
    /// Clamps the actor to its walk limits; true when it may go both ways.
    virtual bool CheckBounds();
    virtual bool CanMoveRight();
    virtual bool CanMoveLeft();
    virtual void Stop();
    /// Shows the other frame of a two-frame sequence.
    virtual void SwitchPose();
    void ClearForceStart();
    virtual bool CanPickUp(InventoryItem& item);
    virtual bool CanInteractWith(InteractableEntity& entity) { return true; }
    virtual bool CanItemInteractWith(InteractableEntity& entity) { return true; }
    virtual void ItemPickedUp(InventoryItem& item) {}
    virtual void ItemDropped(InventoryItem& item) {}

    bool HasLeftExit() const;
    bool HasRightExit() const;

    /// 0.1 while walking: the weakest candidate in every closest-collision choice.
    float CollisionPriority() const override;
    void SetCollisionPriority(float value) override { RoomObject::SetCollisionPriority(value); }
    void Update(float secondsElapsed) override;

protected:
    /// How many equal parts a frame's velocity step is taken in: one up to a twelfth of a second.
    static int VelocityStepParts(float secondsElapsed);
    /// An acceleration of the actor's own, per second, that a frame taken in parts adds in each
    /// part; a frame in one part leaves it to the derived class, after the step.
    virtual float SplitStepAcceleration() const { return 0; }
    /// Plays the sequence unless it is current already.
    void PlayIfNotCurrent(const std::string& sequenceName);
    /// The name held by the animation's current sequence (empty without one); read it again after
    /// playing another.
    const std::string& CurrentSequenceName() const;

private:
    bool canMove = false;
    bool moveToLocation = false;
    float fromX = 0;
    std::function<void()> arriveAction;
    float previousDrag = 0;
};

}  // namespace Questrel
