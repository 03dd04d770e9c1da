/*
 * Prepares a character's animation sequences, behaviours and idle actions, and lets it stop the
 * player with a line. The constructor builds the sequences from the image; Constructed then calls
 * the virtual AddBehaviors and AddIdleActions and hands the finished list to a new idle behaviour,
 * a step ResetIdleActions repeats when the actions must change. DoPlayerInterrupt freezes the
 * player and puts this character in the "Interrupted" behaviour until the line ends, and several
 * characters may hold the player at once.
 */
#include "game/characters/BrolloActor.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "adventure/behaviors/IdleAction.h"
#include "adventure/behaviors/IdleBehavior.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "adventure/behaviors/WanderBehavior.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/characters/SitInChairBehavior.h"
#include "game/characters/WalkSequences.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/Chair.h"
#include "game/objects/KiddieFurniture.h"
#include "game/world/GameWorld.h"

namespace Brollo {

namespace {

/// Whether a character other than speaker still stops the player: in this game only a stop says a
/// holding line.
bool AnotherStopHolds(const BrolloActor& speaker) {
    Questrel::AdventureGameState* state = GameWorld::State();
    if (!state || !state->Scene) return false;
    // If A and B both stopped the player and A's line ends first, B is found here and the player
    // stays frozen; when B's ends too, nobody is found. The speaker is left out so that its own
    // line cannot keep the player held.
    for (const auto& object : state->Scene->Objects) {
        auto* other = dynamic_cast<const BrolloActor*>(object.get());
        if (other && other != &speaker && other->HoldingLine()) return true;
    }
    return false;
}

}  // namespace

using Jexora::JexAnimation;
using Jexora::JexAnimationSequence;

// Classes derived from Chair count too.
bool BrolloActor::IsChair(const Questrel::RoomObject& object) { return dynamic_cast<const Chair*>(&object) != nullptr; }

bool BrolloActor::IsKiddieChair(const Questrel::RoomObject& object) {
    return dynamic_cast<const KiddieChair*>(&object) != nullptr;
}

namespace {

// Tests the count before reading, so that the error names the image and the sequence.
int FirstFrame(const JexAnimationSequence& sequence, const std::string& imageName) {
    if (sequence.FrameCount() < 1)
        throw Jexora::FormatError("Character image \"" + imageName + "\": sequence \"" + sequence.Name +
                                  "\" has no frames");
    return sequence.Frames->at(0);
}

}  // namespace

BrolloActor::BrolloActor(const std::string& imageName) : ChairType(&IsChair) {
    auto animation = std::make_shared<JexAnimation>(imageName);
    // Content errors surface here, before any behaviour is made.
    AddWalkAndStandSequences(*animation, "Character image \"" + imageName + "\"");
    // StandLeft is used here without a test, so the call above that adds the standing sequences
    // must come first.
    const int stand0 = FirstFrame(*animation->GetSequence("StandLeft"), imageName);
    // Both branches make GestureLeft, so the mirrored GestureRight below has a source for images
    // without a gesture frame too.
    if (auto gestureFrame = animation->GetSequence("GestureLeftFrame"))
        animation->AddSequence("GestureLeft", {FirstFrame(*gestureFrame, imageName), stand0}, 4, false);
    else
        animation->AddSequence("GestureLeft", {stand0}, 0, false);
    animation->AddSequenceMirrorX("GestureRight", "GestureLeft");
    // An image's own GestureBack is kept; one without StandBack gets none here.
    if (auto back = animation->GetSequence("StandBack"); back && !animation->HasSequence("GestureBack")) {
        const int b = FirstFrame(*back, imageName);
        animation->AddSequence("GestureBack", {b, b, -b, -b, b, -b}, 1, true);
    }
    animation->PlaySequence("StandLeft");
    SetAnimation(animation);

    SetDepth(0.35f);
    SetCollisionPriority(0.6f);
    RunSpeed = Px(300);
}

void BrolloActor::Constructed() {
    BehavingActor::Constructed();
    AddBehaviors();
    idleActions.clear();
    // Fills idleActions, so it must run before the list is handed to the idle behaviour.
    AddIdleActions();
    auto idle = std::make_shared<Questrel::IdleBehavior>();
    idle->Actor = this;
    idle->IdleActions = idleActions;
    IdleBehavior = idle;
}

void BrolloActor::AddBehaviors() {
    auto find = std::make_shared<Questrel::FindObjectBehavior>();
    find->CanBeInterrupted = true;
    AddBehavior("FindObject", find);
    // The same class under a second name, left without the interruptible setting that "FindObject"
    // gets.
    AddBehavior("FindObjectNoInterrupt", std::make_shared<Questrel::FindObjectBehavior>());
    auto interact = std::make_shared<Questrel::SimpleInteractBehavior>();
    interact->CanBeInterrupted = true;
    AddBehavior("SimpleInteract", interact);
    AddBehavior("Wander", std::make_shared<Questrel::WanderBehavior>());
    AddBehavior("FollowAndTalk", std::make_shared<Questrel::FollowAndTalkBehavior>());
    AddBehavior("SitInChair", std::make_shared<SitInChairBehavior>());
    AddBehavior("Interrupted", std::make_shared<InterruptedBehavior>());
}

Questrel::IdleAction& BrolloActor::AddIdleAction(float weight, std::function<void()> action, float secondsBetween) {
    idleActions.push_back(std::make_shared<Questrel::IdleAction>(weight, std::move(action), secondsBetween));
    // The action is held by a shared pointer, so this reference stays valid while the list grows,
    // but not necessarily once it is rebuilt.
    return *idleActions.back();
}

// Two lines with silent 2 make four entries, so half of a full round says nothing.
std::shared_ptr<BrolloActor::LineBucket> BrolloActor::Lines(std::initializer_list<const char*> lines, int silent) {
    auto bucket = std::make_shared<LineBucket>();
    for (const char* line : lines) bucket->Add(std::string(line));
    if (silent > 0) bucket->Add(std::string(), silent);
    return bucket;
}

// The bucket must not be null. The reference returned is the one passed in, so the caller's
// pointer has to live on.
const std::shared_ptr<BrolloActor::LineBucket>& BrolloActor::Refilled(const std::shared_ptr<LineBucket>& bucket) {
    bucket->Reset();
    return bucket;
}

void BrolloActor::UseObject(Questrel::InteractableEntity* entity, std::shared_ptr<LineBucket> chatter,
                            std::function<void()> finishAction) {
    auto& interact = GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract");
    // Set on each call, even to null, so that chatter from an earlier use does not carry over.
    interact.SayTextBucket = std::move(chatter);
    // Without an entity the finish action is dropped, not run.
    if (entity) interact.StartInteract(*entity, std::move(finishAction));
}

void BrolloActor::ResetIdleActions(bool interruptBehavior) {
    if (interruptBehavior) InterruptBehavior();
    // The old list may be running this very call: build a new one and swap the behaviour.
    idleActions = {};
    AddIdleActions();
    auto idle = std::make_shared<Questrel::IdleBehavior>();
    idle->Actor = this;
    idle->IdleActions = idleActions;
    IdleBehavior = idle;
}

void BrolloActor::DoPlayerInterrupt(const std::string& text, std::function<void()> finishAction) {
    Questrel::AdventurePlayer* player = GameWorld::Player();
    if (!player) throw Jexora::InvalidOperation("DoPlayerInterrupt of " + ToString() + ": no player");
    player->ClearText();
    // A stop of this character still running ends first, so that only the new line holds the player.
    ClearText();
    Stop();
    player->Face(*this);
    Face(*player);
    InterruptBehavior();
    auto& interrupted = GetBehavior<InterruptedBehavior>("Interrupted");
    interrupted.Interrupter = player;
    // Never on the stack twice: one end of the line pops it once.
    if (CurrentBehavior() != &interrupted) PushBehavior(interrupted);
    // Must follow ClearText above: ending an earlier line of this character runs its release,
    // which may unfreeze the player.
    player->Freeze();
    SwitchPose();
    // The hold ends with the line, however the line ends; the finish action only when it runs out.
    std::weak_ptr<Questrel::ActorBehavior> held = interrupted.weak_from_this();
    SayTextHolding(
        text, 3,
        [this, held, player] {
            // If the behaviour is gone by then, only the player's release is left to do.
            if (auto behavior = held.lock()) behavior->StopBehavior(true);
            // Stopped by two characters at once, the player goes free with the last of their lines.
            if (!AnotherStopHolds(*this)) player->Unfreeze();
        },
        std::move(finishAction));
}

}  // namespace Brollo
