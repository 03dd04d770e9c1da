/*
 * Runs one use of an entity from approach to release. StartInteract goes through the "FindObject"
 * search and ImmediateInteract skips it, but both end in DoInteract, which pushes the behaviour,
 * claims the entity through its Occupier and lends the actor a depth to match. StopBehavior undoes
 * these steps and calls the finish action last.
 */
#include "adventure/behaviors/SimpleInteractBehavior.h"

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/objects/InteractableEntity.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"

namespace Questrel {

using Jexora::JexGame;

SimpleInteractBehavior::SimpleInteractBehavior() { ControlsAnimation = true; }

void SimpleInteractBehavior::StartInteract(InteractableEntity& entity, std::function<void()> finish) {
    BehavingActor& actor = RequireActor();
    InteractObject = &entity;
    finishAction = std::move(finish);
    // The entity and finish action must be stored first, because the search runs DoInteract at
    // once when the actor is already there.
    actor.GetBehavior<FindObjectBehavior>("FindObject")
        .StartFindObject(
            entity, [this] { DoInteract(); }, false, true);
}

void SimpleInteractBehavior::ImmediateInteract(InteractableEntity& entity, std::function<void()> finish) {
    InteractObject = &entity;
    finishAction = std::move(finish);
    DoInteract();
}

void SimpleInteractBehavior::DoInteract() {
    BehavingActor& actor = RequireActor();
    InteractableEntity* entity = InteractObject;
    if (!entity) return;
    // The entity may have been taken, moved or removed during the walk, so it is checked again
    // here. A refused use returns before anything is pushed or changed, and the finish action is
    // not called.
    if (entity->Occupier && entity->Occupier != &actor) return;
    Room* room = entity->Room();
    if (!room || !room->ContainsObject(*entity)) return;
    actor.PushBehavior(*this);
    entity->Occupier = &actor;
    // The old depth has to be read before SetDepth below; inUse tells StopBehavior that the saved
    // value is valid.
    depthBak = actor.Depth();
    inUse = true;
    actor.SetDepth(entity->Depth() + entity->InteractDepthOffset);
    entity->StartInteraction();
}

void SimpleInteractBehavior::InterruptBehavior() {
    if (InteractableEntity* entity = InteractObject) entity->InterruptInteract();
    ActorBehavior::InterruptBehavior();
}

void SimpleInteractBehavior::StopBehavior(bool resumePrevious) {
    ActorBehavior::StopBehavior(resumePrevious);
    BehavingActor* actor = Actor;
    // The depth was only changed by a use that began.
    if (inUse && actor) actor->SetDepth(depthBak);
    inUse = false;
    if (InteractableEntity* entity = InteractObject) {
        entity->StopInteraction();
        // Only the actor's own claim is released, so another actor's use of the entity keeps its
        // Occupier.
        if (actor && entity->Occupier == actor) entity->Occupier = nullptr;
    }
    // Called through a copy, since the callback may start another interaction and so replace
    // finishAction while it runs.
    std::function<void()> finish = finishAction;
    if (finish) finish();
}

void SimpleInteractBehavior::Update(float seconds) {
    std::shared_ptr<ActorBehavior> self = weak_from_this().lock();
    ActorBehavior::Update(seconds);
    std::shared_ptr<Jexora::RandomBucket<std::string>> bucket = SayTextBucket;
    if (!bucket || !Actor) return;
    sayTextSeconds -= seconds;
    // The wait starts at zero, so the first line can come almost at once. While the actor may not
    // speak, the wait stays below zero and each update tries again.
    if (sayTextSeconds < 0 && Actor->CanSpeakLowPriority()) {
        if (bucket->TotalCount() > 0) {
            const std::string line = bucket->Choose();
            if (!line.empty()) Actor->SayText(line);
        }
        // Set even when there was no line to say, so an empty bucket is not asked again on the
        // next update.
        sayTextSeconds = 5.0f + static_cast<float>(JexGame::Random ? JexGame::Random->Next(5) : 0);
    }
}

}  // namespace Questrel
