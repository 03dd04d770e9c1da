/*
 * Runs an actor from a stack of behaviours on top of MovingActor's motion. Update moves first,
 * counts down a pause, then scans for a touched interactable, adds acceleration, picks the walk
 * animation, opens a closed side door and at last runs the top behaviour or the idle one.
 * Acceleration or a pause set by a behaviour therefore counts from the next Update on. The table
 * of names owns the behaviours while the stack holds weak links, so calls during which the stack
 * may change lock the link first.
 */
#include "adventure/actors/BehavingActor.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/behaviors/ActorBehavior.h"
#include "adventure/behaviors/IdleBehavior.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/rooms/DoorBase.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/rooms/Stairs.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"

namespace Questrel {

namespace {

/// Sets a flag for the length of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag(flag), before(flag) { flag = true; }
    // Restores the earlier value rather than false, so a flag that was already set outside the
    // scope stays set.
    ~FlagScope() { flag = before; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag;
    bool before;
};

// An actor or door without a room shares a zone with nothing.
bool SameZone(const Questrel::Room* a, const Questrel::Room* b) { return a && b && a->Zone == b->Zone; }

}  // namespace

BehavingActor::BehavingActor() = default;

BehavingActor::BehavingActor(const std::string& imageName) : MovingActor(imageName) {}

BehavingActor::~BehavingActor() = default;

void BehavingActor::AddBehavior(const std::string& name, std::shared_ptr<ActorBehavior> behavior) {
    if (!behavior) throw Jexora::ArgumentError("AddBehavior \"" + name + "\" of " + ToString() + ": no behaviour");
    behavior->Actor = this;
    for (auto& entry : behaviors) {
        if (entry.first == name) {
            // Replacing drops the table's hold on the old behaviour. If nothing else owns it, its
            // links on the stack expire but stay there: CurrentBehavior then gives null, and
            // UpdateBehavior runs neither it nor the idle one until it is popped.
            entry.second = std::move(behavior);
            return;
        }
    }
    behaviors.emplace_back(name, std::move(behavior));
}

ActorBehavior& BehavingActor::GetBehavior(const std::string& name) const {
    for (const auto& entry : behaviors)
        if (entry.first == name) return *entry.second;
    throw Jexora::LookupError("GetBehavior: " + ToString() + " has no behaviour \"" + name + "\"");
}

bool BehavingActor::HasBehavior(const std::string& name) const {
    for (const auto& entry : behaviors)
        if (entry.first == name) return true;
    return false;
}

ActorBehavior* BehavingActor::CurrentBehavior() const {
    if (behaviorStack.empty()) return nullptr;
    // The lock ends with this statement, so the raw pointer is good only while the table or
    // another owner keeps the behaviour. Callers that must outlast a change lock the link
    // themselves.
    return behaviorStack.back().lock().get();
}

void BehavingActor::PushBehavior(ActorBehavior& behavior) {
    std::weak_ptr<ActorBehavior> link = behavior.weak_from_this();
    if (link.expired())
        throw Jexora::InvalidOperation("PushBehavior of " + ToString() +
                                       ": the behaviour is not owned by a shared_ptr");
    // Pushed before it starts, so that StartBehavior already finds itself on top and may push or
    // pop in turn; held keeps it alive through that. The behaviour below is not told.
    behaviorStack.push_back(link);
    std::shared_ptr<ActorBehavior> held = link.lock();
    held->StartBehavior();
}

void BehavingActor::PopBehavior(bool resumePrevious) {
    if (behaviorStack.empty()) throw Jexora::InvalidOperation("PopBehavior of " + ToString() + ": empty stack");
    // The popped behaviour gets no call of its own. With A below B, popping with true resumes A;
    // with false, A simply gets the next update.
    behaviorStack.pop_back();
    if (resumePrevious && !behaviorStack.empty())
        if (std::shared_ptr<ActorBehavior> below = behaviorStack.back().lock()) below->ResumeBehavior();
}

void BehavingActor::InterruptBehavior() {
    if (behaviorStack.empty()) return;
    // Only passes the request on: the stack is unchanged unless the behaviour changes it.
    if (std::shared_ptr<ActorBehavior> current = behaviorStack.back().lock()) current->InterruptBehavior();
}

bool BehavingActor::CanBeInterrupted() const {
    ActorBehavior* current = CurrentBehavior();
    return !current || current->CanBeInterrupted;
}

void BehavingActor::Pause(float seconds) { pauseSeconds = std::max(pauseSeconds, seconds); }

void BehavingActor::Stop() { Stop(0); }

void BehavingActor::Stop(float idleSeconds) {
    MovingActor::Stop();
    Acceleration = 0;
    // Stop() arrives here with 0, which leaves a longer pause running.
    Pause(idleSeconds);
}

void BehavingActor::GoToX(float x, std::function<void()> arriveAction) {
    // Update would keep adding a leftover acceleration to the go-to's speed. It is cleared before
    // the base call, because that may run the arrive action at once, and the action may set a new
    // one.
    Acceleration = 0;
    MovingActor::GoToX(x, std::move(arriveAction));
}

std::string_view BehavingActor::ActionString() const {
    if (ActorBehavior* current = CurrentBehavior()) {
        // A behaviour's text overrides the actor's own; an empty one means it has none to offer.
        const std::string_view text = current->ActionString();
        if (!text.empty()) return text;
    }
    return MovingActor::ActionString();
}

void BehavingActor::SetActionString(const std::string& value) { MovingActor::SetActionString(value); }

bool BehavingActor::PlayerInteract() {
    std::shared_ptr<ActorBehavior> current = behaviorStack.empty() ? nullptr : behaviorStack.back().lock();
    // The actor's own reaction runs only when no behaviour handled the call.
    if (!current || !current->PlayerInteract()) MovingActor::PlayerInteract();
    return true;
}

bool BehavingActor::CollisionEnabled() const {
    if (!OverrideZoneCheck) {
        AdventureGameState* state = AdventureGameState::Instance;
        Questrel::Room* current = state ? state->CurrentRoom() : nullptr;
        Questrel::Room* own = Room();
        // Without a current room or a room of its own, the zone cannot rule the actor out and the
        // base class decides.
        if (current && own && own->Zone != current->Zone) return false;
    }
    return MovingActor::CollisionEnabled();
}

bool BehavingActor::CanOpenDoor(DoorBase* door) {
    // Stairs pass even with CanOpenDoors off, but their OpenAction is still asked below.
    if (!CanOpenDoors && !dynamic_cast<Stairs*>(door)) return false;
    if (!door) return false;
    // A copy, so the rule outlives its call even if it replaces the door's OpenAction.
    std::function<bool(RoomObject&)> rule = door->OpenAction;
    return rule ? rule(*this) : true;
}

void BehavingActor::DropItem() {
    InventoryItem* carried = Item;
    if (!carried) return;
    carried->Drop(*this, false);
    ItemDropped(*carried);
    // Cleared after ItemDropped, so that call still finds the item in Item.
    Item = nullptr;
}

bool BehavingActor::CanSpeakLowPriority() {
    if (Speaking) return false;
    AdventureGameState* state = AdventureGameState::Instance;
    AdventurePlayer* player = state ? state->Player : nullptr;
    if (!player || player->Speaking) return false;
    // No chatter while the player is held still with the camera on them.
    if (!player->CanMove() && state->CameraFocusEntity == player) return false;
    Questrel::Room* own = Room();
    return player->Visible && own && own->SecondsSinceLastSpeech >= 1;
}

std::string BehavingActor::GetSomethingToSay() {
    std::shared_ptr<LineBucket> bucket = SayTextBucket();
    if (!bucket || bucket->TotalCount() < 1) return {};
    return bucket->Choose();
}

bool BehavingActor::SaySomething() {
    if (!CanSpeakLowPriority()) return false;
    // The line is chosen before the pose changes, so an empty bucket leaves the actor as it was.
    std::string line = GetSomethingToSay();
    if (line.empty()) return false;
    SwitchPose();
    SayText(line);
    return true;
}

void BehavingActor::UpdateBehavior(float seconds) {
    if (!behaviorStack.empty()) {
        // Held for the update: the behaviour may pop itself or be replaced meanwhile.
        if (std::shared_ptr<ActorBehavior> current = behaviorStack.back().lock()) current->Update(seconds);
        return;
    }
    if (std::shared_ptr<Questrel::IdleBehavior> idle = IdleBehavior) idle->Update(seconds);
}

void BehavingActor::Update(float secondsElapsed) {
    MovingActor::Update(secondsElapsed);
    if (pauseSeconds > 0) {
        // The pause holds back behaviours, not motion, which has already run. With frames of 0.05,
        // a pause of 0.12 skips three and saves 0.15 seconds; the fourth hands the behaviour 0.2,
        // so its timers lose nothing.
        pauseSeconds -= secondsElapsed;
        pausedSeconds += secondsElapsed;
        return;
    }
    const float seconds = pausedSeconds + secondsElapsed;
    // A frame taken in parts had this frame's acceleration added in each part already; what is
    // left is the catch-up of a pause.
    const float acceleratedSeconds = VelocityStepParts(secondsElapsed) > 1 ? pausedSeconds : seconds;
    pausedSeconds = 0;

    CollidingEntity = nullptr;
    AdventureGameState* state = AdventureGameState::Instance;
    if (state && state->Scene) {
        // Lets an actor outside the current zone still meet doors; the flag falls back before any
        // behaviour runs.
        FlagScope scan(OverrideZoneCheck);
        auto touched = state->Scene->CheckClosestCollision(*this, "Interactable");
        CollidingEntity = dynamic_cast<InteractableEntity*>(touched.get());
    }

    DX += acceleratedSeconds * Acceleration;

    ActorBehavior* current = CurrentBehavior();
    if ((!current || !current->ControlsAnimation) && Animation()) {
        // Read once: the second test only runs when the first played nothing.
        const std::string& name = CurrentSequenceName();
        if (DX > 0 && name != "WalkRight") Animation()->PlaySequence("WalkRight");
        if (DX < 0 && name != "WalkLeft") Animation()->PlaySequence("WalkLeft");
    }

    if (auto* door = dynamic_cast<SideDoor*>(CollidingEntity)) {
        if (SameZone(door->Room(), Room()) && !door->Open && CanOpenDoor(door)) {
            door->Interact(*this);
            door->AutoClose(0.75f);
        }
    }

    UpdateBehavior(seconds);
}

void BehavingActor::Draw() {
    MovingActor::Draw();
    std::shared_ptr<ActorBehavior> current = behaviorStack.empty() ? nullptr : behaviorStack.back().lock();
    if (current) current->Draw();
}

}  // namespace Questrel
