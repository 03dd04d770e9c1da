/*
 * Gives room objects their prompts, their look-at line and timed use by an actor. Interact first
 * refuses anyone but the occupier, then lets the player speak the look-at line, while other
 * characters simply succeed. StartInteraction calls Interact, plays the animation and queues
 * FinishInteractAction on the occupier's behaviour; that calls Interact a second time and soon
 * stops the behaviour. Subclasses whose Interact toggles something rely on these paired calls.
 */
#include "adventure/objects/InteractableEntity.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/ActorBehavior.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexAnimation.h"

namespace Questrel {

using namespace Jexora;

namespace {

constexpr const char* BeingUsed = "It's being used.";

AdventurePlayer* ThePlayer() { return AdventureGameState::Instance ? AdventureGameState::Instance->Player : nullptr; }

bool IsThePlayer(const RoomObject& entity) {
    AdventurePlayer* player = ThePlayer();
    // The player is converted to RoomObject first, so that both addresses refer to the same base
    // part.
    return player && static_cast<const RoomObject*>(player) == &entity;
}

}  // namespace

InteractableEntity::InteractableEntity() {
    SetCollisionGroup("Interactable");
    SetCollisionPriority(0.45f);
}

InteractableEntity::InteractableEntity(const std::string& imageName) : InteractableEntity() {
    InitializeFromSimpleImage(imageName);
}

// A fixed action text wins over the look-at prompt. With neither, the result is empty, which
// CanInteract reads as nothing to do.
std::string_view InteractableEntity::ActionString() const {
    if (!actionString.empty()) return actionString;
    if (!LookAtString().empty()) return actionText.Join({"Look at ", Name()});
    return {};
}

void InteractableEntity::AppendActionString(std::string& builder) const { builder += ActionString(); }

bool InteractableEntity::CanInteract(RoomObject& entity) { return !ActionString().empty(); }

// True means refused. The occupier passes, since StartInteraction and FinishInteractAction call
// Interact on its behalf. The player is told why; other characters are refused silently.
bool InteractableEntity::RefuseOccupied(RoomObject& entity) {
    if (!Occupier || static_cast<RoomObject*>(Occupier) == &entity) return false;
    if (IsThePlayer(entity)) ThePlayer()->SayText(BeingUsed);
    return true;
}

// True means the caller may go on: ItemContainer::ItemInteract adds the item after this check.
// Here an occupier blocks whoever it is.
bool InteractableEntity::ItemInteract(InventoryItem& item) {
    if (!Occupier) return true;
    if (AdventurePlayer* player = ThePlayer()) player->SayText(BeingUsed);
    return false;
}

bool InteractableEntity::Interact(RoomObject& entity) {
    if (RefuseOccupied(entity)) return false;
    if (IsThePlayer(entity)) return PlayerInteract();
    return true;
}

bool InteractableEntity::PlayerInteract() {
    const std::string_view line = LookAtString();
    if (!line.empty())
        if (AdventurePlayer* player = ThePlayer()) player->SayText(line);
    // Succeeds even when there was no line to say.
    return true;
}

void InteractableEntity::StartInteraction() {
    BehavingActor* occupier = Occupier;
    if (!occupier) throw InvalidOperation("StartInteraction of " + ToString() + " without an occupier");
    Interact(*occupier);
    if (auto animation = occupier->Animation(); animation && animation->HasSequence(InteractAnimation))
        animation->PlaySequence(InteractAnimation);
    float r = JexGame::Random ? JexGame::Random->Next() : 0.5f;
    // Ranges around InteractSeconds: 8 seconds with a random value of 0.25 gives 6 + 1 = 7.
    // Without a generator the value 0.5 gives exactly InteractSeconds.
    CurrentInteractSeconds = InteractSeconds * 0.75f + InteractSeconds * 0.5f * r;
    DoBehaviorAction([this] { FinishInteractAction(); }, CurrentInteractSeconds);
}

void InteractableEntity::FinishInteractAction() {
    BehavingActor* occupier = Occupier;
    // The occupier may have gone by the time the queued action runs; then there is nothing left to
    // finish.
    if (!occupier) return;
    Interact(*occupier);
    auto behavior = occupier->CurrentBehavior();
    if (!behavior) return;
    auto* current = &*behavior;
    // The lambda holds a plain pointer to the behaviour it is queued on, so it does not keep that
    // behaviour alive. The stop comes one second after the closing Interact.
    DoBehaviorAction([current] { current->StopBehavior(); }, 1);
}

// Makes the second Interact call early, without the timed stop, so an openable container left open
// by StartInteraction is closed.
void InteractableEntity::InterruptInteract() {
    if (Occupier) Interact(*Occupier);
}

// Needs both an occupier and its current behaviour, and throws if either is absent, because the
// behaviour is what runs the action after the delay.
void InteractableEntity::DoBehaviorAction(std::function<void()> action, float seconds) {
    if (!Occupier) throw InvalidOperation("DoBehaviorAction of " + ToString() + " without an occupier");
    auto behavior = Occupier->CurrentBehavior();
    if (!behavior) throw InvalidOperation("DoBehaviorAction of " + ToString() + ": the occupier has no behaviour");
    behavior->DoAction(std::move(action), seconds);
}

void InteractableEntity::RemovedFromRoom() {
    RoomObject::RemovedFromRoom();
    // Inventory items are exempt: they leave a room whenever they are picked up from it or hidden
    // in a container, which need not end their use.
    if (Occupier && !dynamic_cast<InventoryItem*>(this)) StopInteraction();
}

}  // namespace Questrel
