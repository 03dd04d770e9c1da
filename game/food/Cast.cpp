/*
 * Gives access to the characters through free functions that speak in framework types, so callers
 * need no character headers for them. The lookups return null, and commands to a character do
 * nothing, when that character is absent. MakeMrPickles() is the one function here that creates a
 * character.
 */
#include "game/food/Cast.h"

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "game/characters/BrolloActor.h"
#include "game/characters/CousinNina.h"
#include "game/characters/Crow.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/Pigeon.h"
#include "game/characters/UncleLeon.h"
#include "game/story/StoryFlag.h"

namespace Brollo::Cast {

using Questrel::BehavingActor;

// The Brollo:: prefix is needed: inside Cast the bare name Mom means this function, not the class.
Questrel::BehavingActor* Mom() { return Brollo::Mom::Instance.Get(); }

Questrel::BehavingActor* Dad() { return Brollo::Dad::Instance.Get(); }

Questrel::BehavingActor* Peabody() { return Brollo::Peabody::Instance.Get(); }

Questrel::BehavingActor* Granny() { return Brollo::Granny::Instance.Get(); }

Questrel::BehavingActor* MrPickles() { return Brollo::MrPickles::Instance.Get(); }

void DoPlayerInterrupt(BehavingActor* character, const std::string& text) {
    // The cast also filters null and actors that are not a BrolloActor; both are ignored.
    if (auto* actor = dynamic_cast<BrolloActor*>(character)) actor->DoPlayerInterrupt(text, nullptr);
}

void ResetIdleActions(BehavingActor* character) {
    if (auto* actor = dynamic_cast<BrolloActor*>(character)) actor->ResetIdleActions(true);
}

// Without Granny or a bucket the result is an empty string.
std::string GrannyComplaint() {
    if (auto* granny = Brollo::Granny::Instance.Get())
        if (auto bucket = granny->GetInterruptBucket()) return bucket->MainComplaint;
    return {};
}

void TriggerGrannyStory() {
    if (auto* nina = CousinNina::Instance.Get()) nina->TriggerGrannyStory();
}

// True only between the two story flags, and only while a dog exists.
bool DogFollowsBone() {
    return MrPickles() && Story::Has(StoryFlag::PicklesMissing) && !Story::Has(StoryFlag::PicklesFound);
}

void MakeMrPickles(Questrel::Room& room, float midX) {
    auto dog = Questrel::World::Make<Brollo::MrPickles>();
    dog->SetRoom(&room);
    // midX is the middle, so half the width comes off: 500 with a Width of 60 gives 470. The next
    // line rests his feet on the middle of the floor.
    dog->X = midX - dog->Width / 2;
    dog->Y = room.FloorMid() - dog->Height;
    if (auto* state = Questrel::AdventureGameState::Instance; state && state->Scene) state->Scene->AddObject(dog);
}

void LeonFreakOut() {
    if (auto* leon = UncleLeon::Instance.Get()) leon->FreakOut();
}

void LeonCalm() {
    if (auto* leon = UncleLeon::Instance.Get()) leon->Calm();
}

void LeonCheer() {
    if (auto* leon = UncleLeon::Instance.Get()) leon->Cheer();
}

void SendDadTo(Questrel::InteractableEntity& entity) {
    BehavingActor* dad = Dad();
    if (!dad || !dad->HasBehavior("SimpleInteract")) return;
    // Ends what Dad is doing before the new interaction starts; without the behaviour he has been
    // left undisturbed above.
    dad->InterruptBehavior();
    dad->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract").StartInteract(entity, nullptr);
}

void StopDadAt(const Questrel::InteractableEntity& entity) {
    BehavingActor* dad = Dad();
    if (!dad) return;
    auto* current = dynamic_cast<Questrel::SimpleInteractBehavior*>(dad->CurrentBehavior());
    // Compared by address, so Dad is stopped only if this very entity is what he is busy with.
    if (current && current->InteractObject == &entity) current->StopBehavior();
}

void DisruptCrow() {
    if (auto* crow = Crow::Instance.Get()) crow->Disrupt();
}

PigeonPerch* AddPerch(Questrel::RoomObject& object, float xOffset, float yOffset) {
    return Pigeon::AddPerch(object, xOffset, yOffset);
}

void RemovePerches(Questrel::RoomObject& object) { Pigeon::RemovePerches(object); }

void DisturbPerch(PigeonPerch* perch) {
    // The perch is dereferenced for the call, so null has to stop here.
    if (perch) Pigeon::DisturbPerch(*perch);
}

}  // namespace Brollo::Cast
