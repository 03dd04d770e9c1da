/*
 * Builds a dog's poses from a few base frames and chooses his pastime by story stage: chasing food
 * and sitting by a sink, following the player who carries the bone, or going to the bone once he
 * is found. CanOpenDoor looks at the behaviour those idle actions start, so a new action that must
 * cross a door needs a matching case there. The constructor registers the shared instance and
 * removal from the game clears it.
 */
#include "game/characters/MrPickles.h"

#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/ChaseFoodBehavior.h"
#include "game/kitchen/Sink.h"
#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"
#include "game/yard/HamBone.h"

namespace Brollo {

namespace {

// Returns the image frame stored at a zero-based place in the named sequence. A sequence with one
// frame fails for index 1, and the error names the sequence and place that the art lacks.
int Frame(const Jexora::JexAnimation& animation, const std::string& name, int index) {
    auto sequence = animation.GetSequence(name);
    if (!sequence || sequence->FrameCount() <= index)
        throw Jexora::FormatError("Character image \"MrPickles\": \"" + name + "\" lacks frame " +
                                  std::to_string(index));
    return sequence->Frames->at(static_cast<std::size_t>(index));
}

}  // namespace

MrPickles::MrPickles() : BrolloActor("MrPickles") {
    Instance = this;
    SetName("Mr. Pickles");
    SetActionString("Pet Mr. Pickles");
    RunSpeed = Px(500);
    SetDepth(0.35f);
    CanOpenDoors = false;
    ObeyObjectBounds = true;
    auto animation = Animation();
    // The source frames are read before any sequence is added, because GestureDownLeft is
    // registered again below under its own name.
    const int g0 = Frame(*animation, "GestureDownLeft", 0);
    const int w0 = Frame(*animation, "WalkLeft", 0);
    const int s0 = Frame(*animation, "SitFrontBase", 0);
    const int s1 = Frame(*animation, "SitFrontBase", 1);
    const int b0 = Frame(*animation, "BackJumpBase", 0);
    const int b1 = Frame(*animation, "BackJumpBase", 1);
    if (!animation->HasSequence("StandLeftLookFront"))
        throw Jexora::FormatError("Character image \"MrPickles\" needs \"StandLeftLookFront\"");
    // Taken from the old sequence so that its replacement keeps the same looping.
    const bool gestureLoop = animation->GetSequence("GestureDownLeft")->Loop;
    animation->AddSequence("GestureDownLeft", {g0, w0, g0, w0, g0}, 1, gestureLoop);
    // Comes after the replacement, so the right-hand gesture mirrors the new five-frame list.
    animation->AddSequenceMirrorX("GestureDownRight", "GestureDownLeft");
    animation->AddSequenceMirrorX("StandRightLookFront", "StandLeftLookFront");
    // Repeated entries hold a pose longer. With s0 = 4 and s1 = 5 the list is 4, 4, 4, -5, -5, 4,
    // 5, 5, 5.
    animation->AddSequence("SitFront", {s0, s0, s0, -s1, -s1, s0, s1, s1, s1}, 1, true);
    animation->AddSequence("SitLeft", {s0}, 0, false);
    animation->AddSequenceMirrorX("SitRight", "SitLeft");
    animation->AddSequence("Stand", {s1}, 0, false);
    animation->AddSequence("BackJumpUpDown", {b0, b0, b0, b1, b1, b1, b0, b0, b1}, 1, true);
    animation->AddSequence("StandBack", {b0}, 0, false);
    animation->AddSequence("BackHigh", {b1}, 0, false);
}

bool MrPickles::IsFollowingBone() {
    // True only between the two flags: false before he goes missing and false again once he is
    // found.
    return Story::Has(StoryFlag::PicklesMissing) && !Story::Has(StoryFlag::PicklesFound);
}

void MrPickles::AddedToGame() {
    BrolloActor::AddedToGame();
    Animation()->PlaySequence("SitFront");
}

void MrPickles::RemovedFromGame() {
    BrolloActor::RemovedFromGame();
    // Clears the instance only if it is still this dog, so a newer one registered by its own
    // constructor is kept. Peabody tests it for null before greeting him.
    if (Instance == this) Instance = nullptr;
}

bool MrPickles::Interact(Questrel::RoomObject& entity) {
    PlaySound("DogBark");
    return true;
}

// Makes exceptions to the CanOpenDoors = false set in the constructor, judged by his errand and
// not by which door it is. Following passes; a search passes only when its target is the player or
// the ham bone, so a walk to the sink opens none.
bool MrPickles::CanOpenDoor(Questrel::DoorBase* door) {
    Questrel::ActorBehavior* current = CurrentBehavior();
    if (dynamic_cast<Questrel::FollowAndTalkBehavior*>(current)) return true;
    if (auto* find = dynamic_cast<Questrel::FindObjectBehavior*>(current)) {
        Questrel::RoomObject* target = find->TargetObject;
        return target && (target == GameWorld::Player() || dynamic_cast<HamBone*>(target));
    }
    return false;
}

void MrPickles::AddBehaviors() {
    BrolloActor::AddBehaviors();
    AddBehavior("ChaseFood", std::make_shared<ChaseFoodBehavior>());
}

void MrPickles::AddIdleActions() {
    if (Story::Has(StoryFlag::PicklesFound)) {
        // Once he is found but no bone exists, he gets no idle action from this method.
        if (!HamBone::Instance) return;
        // FindObject is one shared behaviour, so this distance stays in force until other code
        // changes it. Here it is set while the list is built; the following action sets its own
        // when it runs.
        GetBehavior<Questrel::FindObjectBehavior>("FindObject").WaitForDX = Px(3);
        AddIdleAction(
            1, [this] { UseObject(HamBone::Instance.Get()); }, 0);
        return;
    }
    if (GameWorld::PlayerCarries<HamBone>()) {
        AddIdleAction(
            1,
            [this] {
                // The bone may have been put down since the list was built, so it is checked again
                // before following.
                if (!GameWorld::PlayerCarries<HamBone>()) return;
                GetBehavior<Questrel::FindObjectBehavior>("FindObject").WaitForDX = Px(10);
                GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk").StartFollow(*GameWorld::Player(), true);
            },
            0);
        return;
    }
    AddIdleAction(
        1, [this] { PushBehavior(GetBehavior("ChaseFood")); }, 1);
    AddIdleAction(
        1,
        [this] {
            // Looked up when the action runs; without a sink the action ends with nothing started.
            PeabodyBuiltinSink* sink = GameWorld::FindInRoom<PeabodyBuiltinSink>("PeabodyKitchen");
            if (!sink) return;
            GetBehavior<Questrel::FindObjectBehavior>("FindObject")
                .StartFindObject(
                    *sink, [this] { Animation()->PlaySequence("SitFront"); }, false, true);
        },
        0);
}

}  // namespace Brollo
