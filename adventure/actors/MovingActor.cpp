/*
 * Moves an actor sideways by a velocity that input, a one-frame push or a go-to drives and that a
 * lagged drag slows. Update chooses the direction in that order, steps DX, then lets CheckBounds
 * hold the actor inside the limits and moves it to the room that contains it. GoToX only records a
 * destination and starts the walk; Update notices the arrival and runs the action. The limits are
 * the tighter of the room's and the actor's forced ones, and an exit opens a side.
 */
#include "adventure/actors/MovingActor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/input/JexInputManager.h"

namespace Questrel {

using Jexora::JexGame;

MovingActor::MovingActor() : RunSpeed(300.0f * static_cast<float>(JexGame::PixelScale)) {}

MovingActor::MovingActor(const std::string& imageName)
    : Speaker(imageName), RunSpeed(300.0f * static_cast<float>(JexGame::PixelScale)) {}

float MovingActor::StartMoveX() const {
    Questrel::Room* own = Room();
    // The tighter limit wins: a room starting at 100 and a forced start of 250 give 250. EndMoveX
    // mirrors this with the smaller value.
    return own ? std::max(ForceStartMoveX, own->StartMoveX()) : ForceStartMoveX;
}

float MovingActor::EndMoveX() const {
    Questrel::Room* own = Room();
    return own ? std::min(ForceEndMoveX, own->EndMoveX()) : ForceEndMoveX;
}

JexMath::Vector2 MovingActor::HandPosition() const {
    auto animation = Animation();
    if (!animation || !animation->CurrentSequence())
        throw Jexora::InvalidOperation("HandPosition of " + ToString() + ": no animation");
    const auto& sequence = *animation->CurrentSequence();
    const int index = animation->CurrentFrame();
    if (!sequence.Frames || index < 0 || index >= sequence.FrameCount())
        throw Jexora::LookupError("HandPosition of " + ToString() + ": no current frame");
    // The sequence's entry, not the position within the sequence, picks the hand. The sign is
    // dropped, so entries 3 and -3 share HandPositions[3].
    const int frame = std::abs(sequence.Frames->at(static_cast<std::size_t>(index)));
    if (static_cast<std::size_t>(frame) >= HandPositions.size())
        throw Jexora::LookupError("HandPosition of " + ToString() + ": no hand for frame " + std::to_string(frame));
    return animation->GetFramePixelPosition(BoundingBox(), HandPositions.at(static_cast<std::size_t>(frame)));
}

// Returns a reference to the name held by the current sequence. After PlaySequence an earlier
// reference does not follow the change, so callers that need the new name must ask again.
const std::string& MovingActor::CurrentSequenceName() const {
    static const std::string none;
    const auto& animation = Animation();
    if (!animation || !animation->CurrentSequence()) return none;
    return animation->CurrentSequence()->Name;
}

void MovingActor::PlayIfNotCurrent(const std::string& sequenceName) {
    auto animation = Animation();
    if (!animation) return;
    // Lets callers ask every frame without calling PlaySequence again for a sequence that is
    // already current.
    if (CurrentSequenceName() != sequenceName) animation->PlaySequence(sequenceName);
}

void MovingActor::Face(const RoomObject& object) { Face(object.MidX()); }

void MovingActor::Face(float x) { PlayIfNotCurrent(x < MidX() ? "StandLeft" : "StandRight"); }

void MovingActor::GoToX(float x, std::function<void()> action) {
    DX = 0;
    DestinationX = x;
    // The start tells Update later which side the destination was approached from, and so when it
    // has been passed.
    fromX = MidX();
    MoveToLocationStopped = false;
    // Replaces the action of an earlier go-to, which then never runs.
    arriveAction = std::move(action);
    if (std::fabs(MidX() - x) < static_cast<float>(JexGame::PixelScale)) {
        // Arrived already: end any go-to first, so that the next update does not arrive again.
        moveToLocation = false;
        // A copy, because the action may call GoToX and so overwrite arriveAction while it runs.
        // Here it runs before GoToX returns.
        std::function<void()> arrived = arriveAction;
        if (arrived) arrived();
        return;
    }
    moveToLocation = true;
    if (auto animation = Animation()) animation->PlaySequence(x > MidX() ? "WalkRight" : "WalkLeft");
}

void MovingActor::Stop() {
    // The arrive action is not run: a stopped walk counts as not arrived.
    moveToLocation = false;
    DX = 0;
    DestinationX = 0;
    // The player keeps its walking sequence for now; AdventurePlayer::Update changes it after a
    // few still frames.
    if (dynamic_cast<AdventurePlayer*>(this)) return;
    auto animation = Animation();
    if (!animation) return;
    std::string stand = Jexora::JexUtil::EndsWith(CurrentSequenceName(), "Left") ? "StandLeft" : "StandRight";
    if (!animation->HasSequence(stand)) stand = "Stand";
    animation->PlaySequence(stand);
}

void MovingActor::SwitchPose() {
    auto animation = Animation();
    if (!animation || !animation->CurrentSequence()) return;
    // Swaps frames 0 and 1; sequences of any other length are left alone.
    if (animation->CurrentSequence()->FrameCount() == 2) animation->SetFrame(1 - animation->CurrentFrame());
}

void MovingActor::ClearForceStart() {
    // lowest() is needed here, as min() of a float is a tiny positive number and would act as a
    // limit.
    ForceStartMoveX = std::numeric_limits<float>::lowest();
    ForceEndMoveX = std::numeric_limits<float>::max();
}

// Only items at rest and outside a container can be taken; AdventurePlayer lifts this rule.
bool MovingActor::CanPickUp(InventoryItem& item) { return !item.Container && item.DX == 0 && item.DY == 0; }

bool MovingActor::HasLeftExit() const {
    Questrel::Room* own = Room();
    if (!own) return !(StartMoveX() > std::numeric_limits<float>::lowest());
    // A limit inside the room closes the exit: with StartX at 0 and a forced start of 200 there is
    // no way out to the left.
    if (StartMoveX() > own->StartX) return false;
    if (ObeyObjectBounds) return own->HasObjectLeft(static_cast<float>(BoundingBox().Bottom()));
    return own->HasLeftExit();
}

bool MovingActor::HasRightExit() const {
    Questrel::Room* own = Room();
    if (!own) return !(EndMoveX() < std::numeric_limits<float>::max());
    if (EndMoveX() < own->EndX()) return false;
    if (ObeyObjectBounds) return own->HasObjectRight(static_cast<float>(BoundingBox().Bottom()));
    return own->HasRightExit();
}

bool MovingActor::CanMoveLeft() { return HasLeftExit() || X > StartMoveX(); }

bool MovingActor::CanMoveRight() { return HasRightExit() || X + Width < EndMoveX(); }

// Returns true only when both sides are open; resting exactly on a limit gives false. With
// EndMoveX at 800, no right exit, a Width of 40 and X at 790, the actor is set back to 760.
bool MovingActor::CheckBounds() {
    if (IgnoreBounds) return true;
    const bool left = CanMoveLeft();
    const bool right = CanMoveRight();
    if (left && right) return true;
    if (left) {
        X = EndMoveX() - Width;
        // Only a go-to heading into the limit is given up, without its action, and
        // MoveToLocationStopped reports it. Walking away from the edge goes on.
        if (DX > 0) {
            moveToLocation = false;
            MoveToLocationStopped = true;
        }
        return false;
    }
    X = StartMoveX();
    if (DX < 0) {
        moveToLocation = false;
        MoveToLocationStopped = true;
    }
    return false;
}

int MovingActor::VelocityStepParts(float secondsElapsed) {
    // The lagged drag settles the speed at RunSpeed / 12 only for steps up to a twelfth of a
    // second; past that it overshoots and settles too fast. A longer frame (a slow machine's, up to
    // a tenth) takes the step in equal parts no longer than that, shorter frames in one, as ever.
    constexpr float longestStep = 1.0f / 12.0f;
    constexpr int mostParts = 120;  // ten seconds; the engine passes a tenth at most
    // Written as a negation so that a NaN also takes the single step.
    if (!(secondsElapsed > longestStep)) return 1;
    // A frame of 0.1 gives 1.2, rounded up to 2 parts of 0.05 each.
    return std::clamp(Jexora::TruncateToInt(std::ceil(secondsElapsed / longestStep)), 1, mostParts);
}

float MovingActor::CollisionPriority() const { return DX != 0 ? 0.1f : RoomObject::CollisionPriority(); }

void MovingActor::Update(float secondsElapsed) {
    Speaker::Update(secondsElapsed);
    // Reset each update, so it tells only of a go-to that this update's CheckBounds ended.
    MoveToLocationStopped = false;

    const std::string& sequenceName = CurrentSequenceName();
    if (sequenceName == "WalkLeft" || sequenceName == "WalkRight")
        Animation()->CurrentSequence()->AnimationSpeed =
            std::min(std::fabs(DX) / static_cast<float>(JexGame::PixelScale) * 0.4f, 10.0f);

    AdventureGameState* state = AdventureGameState::Instance;
    Questrel::Room* containing = state ? state->GetContainingRoom(*this) : nullptr;

    float direction = 0;
    if (CanMove() && state && state->CameraFocusEntity == this && state->PopupCount() == 0 && JexGame::InputManager) {
        const float axis = JexGame::InputManager->GetAxis("MoveLeftRight");
        if (axis != 0) {
            direction = axis;
            // Input cancels a go-to without running its action, and discards a waiting push.
            moveToLocation = false;
            DestinationX = 0;
            ForceMove = 0;
        }
    }
    if (direction == 0) {
        if (ForceMove != 0) {
            direction = ForceMove;
            moveToLocation = false;
            // The push lasts one update, so whoever wants a longer one must set it each frame.
            // CanMove is not asked here or for a go-to.
            ForceMove = 0;
            DestinationX = 0;
        } else if (moveToLocation) {
            // Passing the destination counts as arriving: walking from 100 to 200, a MidX of 207
            // ends the go-to, and the actor stays at 207.
            const bool arrived = DestinationX > fromX ? MidX() >= DestinationX : MidX() <= DestinationX;
            if (arrived) {
                // Cleared before the action, so that a go-to started by the action survives.
                moveToLocation = false;
                DX = 0;
                std::function<void()> arrivedAction = arriveAction;
                if (arrivedAction) arrivedAction();
            } else {
                direction = DestinationX > fromX ? 1.0f : -1.0f;
            }
        }
    }

    const int parts = VelocityStepParts(secondsElapsed);
    const float step = secondsElapsed / static_cast<float>(parts);
    // In a single step this is 0, because BehavingActor::Update adds the acceleration itself;
    // adding it here too would count it twice.
    const float ownAcceleration = parts > 1 ? SplitStepAcceleration() : 0;
    for (int part = 0; part < parts; ++part) {
        const float velocity = DX;
        // Drag can halt the actor but not turn it round: velocity 4 with drag 6 carries 0, not -2.
        const float carried = std::fabs(previousDrag) > std::fabs(velocity) ? 0 : velocity - previousDrag;
        DX = direction * RunSpeed * step + carried;
        // Kept for the next part, so drag lags by one. From rest, with no drag left over, a step
        // of 0.05 and a RunSpeed of 300 give 15 and then 30.
        previousDrag = velocity * Drag * step * 15;
        // Cuts the long tail of a slowing walk to an exact 0, which the standing animation and the
        // prompts test for. Acceleration comes after it, so a small one is not cut in the same
        // part.
        if (DX != 0 && std::fabs(DX) < static_cast<float>(JexGame::PixelScale)) DX = 0;
        DX += ownAcceleration * step;
    }

    // CheckBounds must stand first, as it also corrects X and has to run even without a containing
    // room. An actor held at a limit keeps its room.
    if (CheckBounds() && containing) SetRoom(containing);
}

}  // namespace Questrel
