/*
 * Gives other code access to the characters without including their headers. Each character header
 * is included only if it exists, and a macro records that; without it the affected function
 * compiles to a null result, an empty string or nothing at all. A character looked up through
 * Instance but not present gives the same outcome, so callers need one check for both cases.
 * Functions such as SendDadTo build on the getters and need no conditional code of their own.
 */
#include "game/world/Cast.h"

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "game/story/StoryFlag.h"

#if __has_include("game/characters/BrolloActor.h")
#include "game/characters/BrolloActor.h"
// Defined only next to a successful include, so the functions below can test one name instead of
// repeating the path.
#define BROLLO_HAVE_BROLLO_ACTOR 1
#endif
#if __has_include("game/characters/Mom.h")
#include "game/characters/Mom.h"
#define BROLLO_HAVE_MOM 1
#endif
#if __has_include("game/characters/Dad.h")
#include "game/characters/Dad.h"
#define BROLLO_HAVE_DAD 1
#endif
#if __has_include("game/characters/Peabody.h")
#include "game/characters/Peabody.h"
#define BROLLO_HAVE_PEABODY 1
#endif
#if __has_include("game/characters/Granny.h")
#include "game/characters/Granny.h"
#define BROLLO_HAVE_GRANNY 1
#endif
#if __has_include("game/characters/CousinNina.h")
#include "game/characters/CousinNina.h"
#define BROLLO_HAVE_NINA 1
#endif
#if __has_include("game/characters/MrPickles.h")
#include "game/characters/MrPickles.h"
#define BROLLO_HAVE_PICKLES 1
#endif
#if __has_include("game/characters/UncleLeon.h")
#include "game/characters/UncleLeon.h"
#define BROLLO_HAVE_LEON 1
#endif
#if __has_include("game/characters/Crow.h")
#include "game/characters/Crow.h"
#define BROLLO_HAVE_CROW 1
#endif
#if __has_include("game/characters/Pigeon.h")
#include "game/characters/Pigeon.h"
#define BROLLO_HAVE_PIGEON 1
#endif

namespace Brollo::Cast {

using Questrel::BehavingActor;

Questrel::BehavingActor* Mom() {
#ifdef BROLLO_HAVE_MOM
    return Brollo::Mom::Instance.Get();
#else
    return nullptr;
#endif
}

Questrel::BehavingActor* Dad() {
#ifdef BROLLO_HAVE_DAD
    return Brollo::Dad::Instance.Get();
#else
    return nullptr;
#endif
}

Questrel::BehavingActor* Peabody() {
#ifdef BROLLO_HAVE_PEABODY
    return Brollo::Peabody::Instance.Get();
#else
    return nullptr;
#endif
}

Questrel::BehavingActor* Granny() {
#ifdef BROLLO_HAVE_GRANNY
    return Brollo::Granny::Instance.Get();
#else
    return nullptr;
#endif
}

Questrel::BehavingActor* MrPickles() {
#ifdef BROLLO_HAVE_PICKLES
    return Brollo::MrPickles::Instance.Get();
#else
    return nullptr;
#endif
}

void DoPlayerInterrupt(BehavingActor* character, const std::string& text) {
#ifdef BROLLO_HAVE_BROLLO_ACTOR
    // The cast gives null both for a null character and for one that is not a BrolloActor, and the
    // request is then dropped.
    if (auto* actor = dynamic_cast<BrolloActor*>(character)) actor->DoPlayerInterrupt(text, nullptr);
#else
    (void)character;
    (void)text;
#endif
}

void ResetIdleActions(BehavingActor* character) {
#ifdef BROLLO_HAVE_BROLLO_ACTOR
    if (auto* actor = dynamic_cast<BrolloActor*>(character)) actor->ResetIdleActions(true);
#else
    (void)character;
#endif
}

std::string GrannyComplaint() {
#ifdef BROLLO_HAVE_GRANNY
    // Either Granny herself or her bucket may be absent; both cases fall through to the empty
    // string at the end.
    if (auto* granny = Brollo::Granny::Instance.Get())
        if (auto bucket = granny->GetInterruptBucket()) return bucket->MainComplaint;
#endif
    return {};
}

void TriggerGrannyStory() {
#ifdef BROLLO_HAVE_NINA
    if (auto* nina = CousinNina::Instance.Get()) nina->TriggerGrannyStory();
#endif
}

bool DogFollowsBone() {
    // True only while there is a dog, PicklesMissing is set and PicklesFound is not. The null test
    // comes first, so without a dog no flag is read.
    return MrPickles() && Story::Has(StoryFlag::PicklesMissing) && !Story::Has(StoryFlag::PicklesFound);
}

void MakeMrPickles(Questrel::Room& room, float midX) {
#ifdef BROLLO_HAVE_PICKLES
    auto dog = Questrel::World::Make<Brollo::MrPickles>();
    dog->SetRoom(&room);
    // Centres the dog on midX with his feet on the middle of the floor: midX 200 with width 40
    // gives X 180, and FloorMid 300 with height 30 gives Y 270. Room and position are set before
    // the scene receives him.
    dog->X = midX - dog->Width / 2;
    dog->Y = room.FloorMid() - dog->Height;
    if (auto* state = Questrel::AdventureGameState::Instance; state && state->Scene) state->Scene->AddObject(dog);
#else
    (void)room;
    (void)midX;
#endif
}

void LeonFreakOut() {
#ifdef BROLLO_HAVE_LEON
    if (auto* leon = UncleLeon::Instance.Get()) leon->FreakOut();
#endif
}

void LeonCalm() {
#ifdef BROLLO_HAVE_LEON
    if (auto* leon = UncleLeon::Instance.Get()) leon->Calm();
#endif
}

void LeonCheer() {
#ifdef BROLLO_HAVE_LEON
    if (auto* leon = UncleLeon::Instance.Get()) leon->Cheer();
#endif
}

void SendDadTo(Questrel::InteractableEntity& entity) {
    BehavingActor* dad = Dad();
    // HasBehavior is asked first because GetBehavior's result is used directly, with no null to
    // test for a missing behavior.
    if (!dad || !dad->HasBehavior("SimpleInteract")) return;
    dad->InterruptBehavior();
    dad->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract").StartInteract(entity, nullptr);
}

void StopDadAt(const Questrel::InteractableEntity& entity) {
    BehavingActor* dad = Dad();
    if (!dad) return;
    auto* current = dynamic_cast<Questrel::SimpleInteractBehavior*>(dad->CurrentBehavior());
    // Stops Dad only if he is busy with this very entity; if he has since turned to something
    // else, that goes on undisturbed.
    if (current && current->InteractObject == &entity) current->StopBehavior();
}

void DisruptCrow() {
#ifdef BROLLO_HAVE_CROW
    if (auto* crow = Crow::Instance.Get()) crow->Disrupt();
#endif
}

PigeonPerch* AddPerch(Questrel::RoomObject& object, float xOffset, float yOffset) {
#ifdef BROLLO_HAVE_PIGEON
    return Pigeon::AddPerch(object, xOffset, yOffset);
#else
    (void)object;
    (void)xOffset;
    (void)yOffset;
    return nullptr;
#endif
}

void RemovePerches(Questrel::RoomObject& object) {
#ifdef BROLLO_HAVE_PIGEON
    Pigeon::RemovePerches(object);
#else
    (void)object;
#endif
}

void DisturbPerch(PigeonPerch* perch) {
#ifdef BROLLO_HAVE_PIGEON
    // The perch is dereferenced for the call, so a null one, which AddPerch returns without the
    // pigeon header, is filtered out here.
    if (perch) Pigeon::DisturbPerch(*perch);
#else
    (void)perch;
#endif
}

}  // namespace Brollo::Cast
