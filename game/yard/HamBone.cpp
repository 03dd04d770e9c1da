/*
 * Ties an item to the dog that follows it. Picking up, storing or dropping the bone can interrupt
 * the dog, so that he does not go on with an action begun before the bone moved. A drop while he
 * follows also sends him to use the bone, and once he is found the player can no longer take it.
 */
#include "game/yard/HamBone.h"

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "engine/graphics/JexAnimation.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

HamBone::HamBone() : InventoryItem("HamBone") {
    Instance = this;
    SetName("Ham Bone");
    SetLookAtString("It is the leftover bone\nfrom the ham.");
    InteractSeconds = 0;
}

void HamBone::StartInteraction() {
    InventoryItem::StartInteraction();
    if (Questrel::BehavingActor* actor = Occupier) {
        // Equal middles give the left gesture. An actor without that sequence keeps its present
        // animation.
        const char* gesture = MidX() > actor->MidX() ? "GestureDownRight" : "GestureDownLeft";
        if (auto animation = actor->Animation(); animation && animation->HasSequence(gesture))
            animation->PlaySequence(gesture, 0);
    }
    DX = 0;
}

Questrel::InventoryItem* HamBone::Pickup(Questrel::RoomObject& entity, bool playSound) {
    if (Story::Has(StoryFlag::PicklesFound)) {
        GameWorld::PlayerSays("I'll leave that for Mr. Pickles.");
        return nullptr;
    }
    if (Questrel::BehavingActor* dog = GameWorld::MrPickles()) dog->InterruptBehavior();
    return InventoryItem::Pickup(entity, playSound);
}

void HamBone::DoExtraPickupStuff(Questrel::RoomObject& entity) {
    InventoryItem::DoExtraPickupStuff(entity);
    Questrel::BehavingActor* dog = GameWorld::MrPickles();
    // Here the dog is interrupted only while he is the bone's Occupier; Pickup interrupts him
    // whatever he does.
    if (dog && Occupier == dog) dog->InterruptBehavior();
}

bool HamBone::CanPutInContainer(Questrel::ItemContainer& container) {
    // DogFollowsBone is true only with a dog present, so MrPickles() needs no null test here.
    if (GameWorld::DogFollowsBone()) GameWorld::MrPickles()->InterruptBehavior();
    return true;
}

bool HamBone::Drop(float x, float y, Questrel::Room* room) {
    if (GameWorld::DogFollowsBone()) {
        Questrel::BehavingActor* dog = GameWorld::MrPickles();
        // The interruption has to come before StartInteract, or it would end the new action.
        dog->InterruptBehavior();
        if (dog->HasBehavior("SimpleInteract"))
            dog->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract").StartInteract(*this, nullptr);
    }
    return InventoryItem::Drop(x, y, room);
}

}  // namespace Brollo
