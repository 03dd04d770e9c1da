#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Questrel {

class BehavingActor;
class Door;

/// One behaviour on a behaving actor's stack: what the actor does while it is on top. It may hold
/// one delayed action at a time. The actor's table owns it.
///
/// A callback that a behaviour hands to its own actor (to the actor's find behaviour, its walk or
/// its own pending action) captures the behaviour raw: the table keeps both for the actor's life.
/// A callback of one or two pointers also fits inside std::function, so making and copying it
/// allocates nothing while the characters go about their business.
class ActorBehavior : public std::enable_shared_from_this<ActorBehavior> {
public:
    ActorBehavior() = default;
    ActorBehavior(const ActorBehavior&) = delete;
    ActorBehavior& operator=(const ActorBehavior&) = delete;
    virtual ~ActorBehavior() = default;

    /// Set by BehavingActor::AddBehavior.
    BehavingActor* Actor = nullptr;
    /// The behaviour chooses the actor's animation itself.
    bool ControlsAnimation = false;
    bool CanBeInterrupted = false;
    float TotalElapsedSeconds = 0;

    /// The prompt for the actor while this behaviour runs; empty for none.
    virtual std::string_view ActionString() const { return {}; }
    virtual void StartBehavior();
    /// Stops without resuming the behaviour below.
    virtual void InterruptBehavior();
    virtual void ResumeBehavior() {}
    void StopBehavior() { StopBehavior(true); }
    /// Pops it when it is the actor's current behaviour; drops the pending action in any case.
    virtual void StopBehavior(bool resumePrevious);
    virtual bool PlayerInteract() { return false; }
    virtual void Update(float seconds);
    virtual void Draw() {}

    /// Replaces the pending action; it runs once after the seconds of updates (0 never runs).
    void DoAction(std::function<void()> action, float inSeconds);
    void ClearDoAction();
    bool HasPendingAction() const { return static_cast<bool>(doAction); }

protected:
    /// The actor; throws InvalidOperation when the behaviour was never added to one.
    BehavingActor& RequireActor() const;
    /// Whether the actor stands where it may go through the door: at either of its walk limits, or
    /// within 3 art pixels of the door's middle.
    static bool PlacedAtDoor(BehavingActor& actor, const Door& door);

private:
    std::function<void()> doAction;
    float doActionSeconds = 0;
};

}  // namespace Questrel
