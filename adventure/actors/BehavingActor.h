#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/actors/MovingActor.h"
#include "engine/core/RandomBucket.h"

namespace Questrel {

class ActorBehavior;
class DoorBase;
class IdleBehavior;

/// A moving actor driven by a stack of behaviours: the top one runs every frame, the idle
/// behaviour while the stack is empty. Behaviours steer it by acceleration, go-to commands and
/// pauses. It also opens closed side doors it walks into, carries one item, chatters at low
/// priority and says whether it may be interrupted now.
///
/// The named table owns the behaviours; the stack only refers to them (one may be on it twice).
class BehavingActor : public MovingActor {
public:
    using LineBucket = Jexora::RandomBucket<std::string>;

    BehavingActor();
    explicit BehavingActor(const std::string& imageName);
    ~BehavingActor() override;

    /// The item this actor carries (the player carries its own, AdventurePlayer::CarriedItem).
    InventoryItem* Item = nullptr;
    /// May use doors other than stairs.
    bool CanOpenDoors = true;
    /// Added to DX per second in every behaviour update.
    float Acceleration = 0;
    /// While set, collisions stay on although the actor is outside the current zone.
    bool OverrideZoneCheck = false;
    /// The closest interactable touched in the last behaviour update.
    InteractableEntity* CollidingEntity = nullptr;
    /// Runs while the stack is empty.
    std::shared_ptr<Questrel::IdleBehavior> IdleBehavior;

    virtual std::shared_ptr<LineBucket> SayTextBucket() const { return sayTextBucket; }
    virtual void SetSayTextBucket(std::shared_ptr<LineBucket> value) { sayTextBucket = std::move(value); }

    /// Stores it under the name (replacing an earlier one) and makes this its actor.
    void AddBehavior(const std::string& name, std::shared_ptr<ActorBehavior> behavior);
    /// Throws LookupError for a name never added.
    ActorBehavior& GetBehavior(const std::string& name) const;
    /// The same, as the derived type; throws InvalidOperation when it is of another type.
    template <class T>
    T& GetBehavior(const std::string& name) const {
        auto* typed = dynamic_cast<T*>(&GetBehavior(name));
        if (!typed) throw Jexora::InvalidOperation("BehavingActor: behaviour \"" + name + "\" is of another type");
        return *typed;
    }
    bool HasBehavior(const std::string& name) const;
    /// The top of the stack, or none.
    ActorBehavior* CurrentBehavior() const;
    std::size_t BehaviorStackSize() const { return behaviorStack.size(); }
    /// Pushes and starts it. The behaviour must be owned by a shared_ptr (InvalidOperation).
    void PushBehavior(ActorBehavior& behavior);
    /// Throws InvalidOperation on an empty stack.
    void PopBehavior(bool resumePrevious);
    void InterruptBehavior();
    virtual bool CanBeInterrupted() const;

    /// A shorter pause never cuts a longer one.
    void Pause(float seconds);
    float PauseSeconds() const { return pauseSeconds; }
    void Stop() override;
    void Stop(float idleSeconds);
    using MovingActor::GoToX;
    void GoToX(float x, std::function<void()> arriveAction) override;

    std::string_view ActionString() const override;
    void SetActionString(const std::string& value) override;
    bool PlayerInteract() override;
    bool CollisionEnabled() const override;

    virtual void UpdateBehavior(float seconds);
    virtual bool CanOpenDoor(DoorBase* door);
    /// Drops the carried item where the actor stands, without momentum.
    void DropItem();
    virtual bool CanSpeakLowPriority();
    /// Chatter: a line from the bucket when the moment allows.
    virtual bool SaySomething();
    /// A line from the bucket, or empty.
    virtual std::string GetSomethingToSay();

    void Update(float secondsElapsed) override;
    void Draw() override;

protected:
    /// The behaviours' acceleration, unless paused.
    float SplitStepAcceleration() const override { return pauseSeconds > 0 ? 0 : Acceleration; }

private:
    std::shared_ptr<LineBucket> sayTextBucket;
    std::vector<std::weak_ptr<ActorBehavior>> behaviorStack;
    std::vector<std::pair<std::string, std::shared_ptr<ActorBehavior>>> behaviors;
    float pauseSeconds = 0;
    float pausedSeconds = 0;
};

}  // namespace Questrel
