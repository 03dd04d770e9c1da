/*
 * Adds opening and closing to the one-item container. Interact toggles the state; StartInteraction
 * leaves the container open for an actor, and the inherited FinishInteractAction toggles it again
 * at the end. The open flag drives the picture and the item's visibility, so it is changed before
 * either is updated.
 */
#include "adventure/items/OpenableContainer.h"

#include <memory>

#include "adventure/actors/BehavingActor.h"
#include "adventure/items/InventoryItem.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexAnimation.h"

namespace Questrel {

using Jexora::JexAnimation;
using Jexora::JexGame;

OpenableContainer::OpenableContainer() = default;

OpenableContainer::OpenableContainer(const std::string& imageName) {
    auto animation = std::make_shared<JexAnimation>(imageName);
    // The sequences take the names the fields hold now. If a field is changed later,
    // PlayOpenSequence finds no such sequence and leaves the picture alone.
    animation->AddSequence(ClosedAnimationSequence, {0}, 0, false);
    animation->AddSequence(OpenAnimationSequence, {1}, 0, false);
    SetAnimation(animation);
}

std::string_view OpenableContainer::ActionString() const {
    return actionText.Join({Open() ? "Close " : "Open ", Name()});
}

std::string_view OpenableContainer::GetItemInteractText(InventoryItem& item) {
    // An empty text while closed, since an unforced AddItem would refuse the item anyway.
    if (!Open()) return {};
    return itemText.Join({"Put ", item.ShortName(), " in ", ShortName()});
}

bool OpenableContainer::Interact(RoomObject& entity) {
    if (RefuseOccupied(entity)) return false;
    if (Open())
        CloseContainer(entity);
    else
        OpenContainer(entity);
    return true;
}

void OpenableContainer::PlayOpenSequence() {
    auto animation = Animation();
    if (!animation) return;
    const std::string& sequence = Open() ? OpenAnimationSequence : ClosedAnimationSequence;
    if (animation->HasSequence(sequence)) animation->PlaySequence(sequence);
}

bool OpenableContainer::OpenContainer(RoomObject& entity) {
    if (Open()) return false;
    // Must come first, because PlayOpenSequence picks the sequence from Open().
    SetOpen(true);
    PlayOpenSequence();
    if (Item) PlaceItem();
    PlaySound(OpenCloseSound);
    return true;
}

bool OpenableContainer::CloseContainer(RoomObject& entity) {
    if (!Open()) return false;
    SetOpen(false);
    PlayOpenSequence();
    // The item leaves the room but stays in the slot, so the next opening lays it out again.
    HideItem();
    PlaySound(OpenCloseSound);
    return true;
}

void OpenableContainer::StartInteraction() {
    BehavingActor* occupier = Occupier;
    if (!occupier) throw Jexora::InvalidOperation("StartInteraction of " + ToString() + " without an occupier");
    Interact(*occupier);
    // If the container already stood open, the first Interact closed it; this second one reopens
    // it, so that the toggle in FinishInteractAction closes it.
    if (!Open()) Interact(*occupier);
    if (auto animation = occupier->Animation(); animation && animation->HasSequence(InteractAnimation))
        animation->PlaySequence(InteractAnimation);
    float r = JexGame::Random ? JexGame::Random->Next() : 0.5f;
    // With InteractSeconds at 10, a random value of 0 gives 7.5 seconds and 0.5 gives 10.
    CurrentInteractSeconds = InteractSeconds * (0.75f + 0.5f * r);
    DoBehaviorAction([this] { FinishInteractAction(); }, CurrentInteractSeconds);
}

void OpenableContainer::AddedToRoom() {
    // The base class lays out an open container's item first; the picture is then matched to the
    // current state.
    ItemContainer::AddedToRoom();
    PlayOpenSequence();
}

}  // namespace Questrel
