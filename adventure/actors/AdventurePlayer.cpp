/*
 * Turns the player's movement and touches into two button actions and their prompts. Each frame
 * Update lets BehavingActor::Update run the motion, picks the walking or standing animation and
 * halts at a closed side door. It then chooses the touched item, the entity to interact with and
 * the target for the carried item, stores them in three fields, and UpdateContext builds the
 * prompts from those before the clicks are tested against them. CanAct gates it: while it is
 * false, the prompts are cleared and pending clicks forgotten.
 */
#include "adventure/actors/AdventurePlayer.h"

#include <cmath>

#include "adventure/actors/TextBubble.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexUtil.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexText.h"

namespace Questrel {

using Jexora::JexGame;

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

AdventurePlayer::AdventurePlayer() : AdventurePlayer(std::string()) {}

AdventurePlayer::AdventurePlayer(const std::string& imageName)
    : BehavingActor(imageName),
      interactSender(Jexora::JexInputManager::NewClickSender()),
      itemSender(Jexora::JexInputManager::NewClickSender()) {
    SetCollisionGroup("Player");
    TextBubble->Text->Color = Jexora::JexColor::Yellow;
    TextBubble->Text->Depth = 0.04f;
    TextBubble->AvoidActionContext = true;
    SetDoSpeedRelativeAnimation(true);
}

bool AdventurePlayer::CanAct() const {
    AdventureGameState* state = AdventureGameState::Instance;
    // Without a game state there are no popups to ask about, so Frozen alone decides.
    return !Frozen && !(state && state->PopupCount() > 0);
}

void AdventurePlayer::Freeze() {
    // A go-to does not ask CanMove, so a walk to a tapped spot would go on while frozen.
    Stop();
    // MovingActor::Update takes ForceMove without asking CanMove, so a value left here would still
    // push the player for one frame.
    ForceMove = 0;
    SetCanMove(false);
    Frozen = true;
}

void AdventurePlayer::Unfreeze() {
    SetCanMove(true);
    Frozen = false;
}

void AdventurePlayer::AddedToGame() {
    BehavingActor::AddedToGame();
    Frozen = false;
    SetCanMove(true);
}

void AdventurePlayer::RemovedFromGame() {
    RoomObject::RemovedFromGame();
    // The four pointers are cleared before UpdateContext, which would otherwise build prompts from
    // things the player has left behind.
    CarriedItem = nullptr;
    collidingEntity = nullptr;
    collidingItem = nullptr;
    collidingItemInteractableEntity = nullptr;
    UpdateContext();
}

bool AdventurePlayer::CanPickUp(InventoryItem& item) { return true; }

void AdventurePlayer::Step() {
    if (DX != 0 && JexGame::Instance) JexGame::Instance->PlaySound("Step");
}

void AdventurePlayer::DropItem(bool useMomentum) {
    InventoryItem* carried = CarriedItem;
    // The item stays carried when Drop returns false.
    if (carried && carried->Drop(*this, useMomentum)) CarriedItem = nullptr;
}

// Without step sequences the gesture is SwitchPose's flip of a two-frame pose. With them the side
// comes from the end of the current name: "WalkLeft" gives "StepLeft", while a plain "Stand" plays
// nothing.
void AdventurePlayer::DoInteractAnimation() {
    auto animation = Animation();
    if (!animation) return;
    if (!animation->HasSequence("StepLeft")) {
        SwitchPose();
        return;
    }
    const std::string& name = CurrentSequenceName();
    if (Jexora::JexUtil::EndsWith(name, "Left"))
        animation->PlaySequence("StepLeft");
    else if (Jexora::JexUtil::EndsWith(name, "Right"))
        animation->PlaySequence("StepRight");
}

void AdventurePlayer::UpdateContext() {
    AdventureGameState* state = AdventureGameState::Instance;
    if (!CanAct()) {
        xActionString.clear();
        zActionString.clear();
        if (state) state->SetActionContext({}, {});
        return;
    }
    xActionString.clear();
    zActionString.clear();

    bool build = true;
    // Standing arms frameDelay with 1. The first call after a walk begins uses it up (1 to 0) and
    // still builds; later calls skip the target prompts until DX is 0 again.
    if (DX == 0) {
        frameDelay = 1;
    } else if (frameDelay >= 1) {
        --frameDelay;
    } else {
        build = false;
    }
    InventoryItem* carried = CarriedItem;
    if (build) {
        if (collidingEntity) collidingEntity->AppendActionString(xActionString);
        // The first match wins: using the carried item on a target comes before taking the touched
        // item, which a closed container rules out.
        if (carried && carried->IsInteractable && collidingItemInteractableEntity &&
            collidingItemInteractableEntity->CanItemInteract(*carried)) {
            zActionString += collidingItemInteractableEntity->GetItemInteractText(*carried);
        } else if (collidingItem && collidingItem->CanPickup() && CanPickUp(*collidingItem) &&
                   (!collidingItem->Container || collidingItem->Container->Open())) {
            collidingItem->AppendTakeActionString(zActionString);
        }
    }
    // This stands outside the build test, so the drop prompt shows while walking too. The default
    // text fills in only when nothing else did.
    if (zActionString.empty() && carried && carried->CanDrop()) carried->AppendDropActionString(zActionString);
    if (zActionString.empty()) zActionString += GetDefaultItemActionString();
    if (state) state->SetActionContext(xActionString, zActionString);
}

void AdventurePlayer::Update(float secondsElapsed) {
    const float velocityBefore = DX;
    BehavingActor::Update(secondsElapsed);

    auto animation = Animation();
    if (DoSpeedRelativeAnimation() && animation) {
        // The name is read again after each change of sequence.
        if (DX > 0 && CurrentSequenceName() != "WalkRight") animation->PlaySequence("WalkRight");
        if (DX < 0 && CurrentSequenceName() != "WalkLeft") animation->PlaySequence("WalkLeft");
        if (DX == 0) {
            ++zeroFrames;
            const std::string& name = CurrentSequenceName();
            // A halt of up to ten frames keeps the walking sequence; the eleventh still frame
            // turns "WalkLeft" into "StandLeft".
            if (zeroFrames > 10 && name != "Stand") {
                if (name == "WalkLeft")
                    animation->PlaySequence("StandLeft");
                else if (name == "WalkRight")
                    animation->PlaySequence("StandRight");
            }
        } else {
            zeroFrames = 0;
        }
        // Replaces the speed that MovingActor::Update set, so it has to run after it. At a DX of
        // 25 times PixelScale this gives 25 * 0.14 = 3.5, where the other gives 10.
        if (StartsWith(CurrentSequenceName(), "Walk"))
            animation->CurrentSequence()->AnimationSpeed =
                std::fabs(DX) * 0.14f / static_cast<float>(JexGame::PixelScale);
    }

    AdventureGameState* state = AdventureGameState::Instance;
    std::shared_ptr<Jexora::JexPixelScene> scene = state ? state->Scene : nullptr;
    if (scene) {
        // The filter admits side doors alone, so that a closer interactable of another kind cannot
        // hide a closed door.
        auto touched = scene->CheckClosestCollision(
            *this, nullptr, "Interactable",
            [](Jexora::Jex2DCollidableObject& member) { return dynamic_cast<SideDoor*>(&member) != nullptr; });
        if (auto* door = dynamic_cast<SideDoor*>(touched.get()); door && !door->Open) {
            // Only a walk towards the door's middle is halted, so the player can turn back: with
            // MidX at 300 and X at 280, a positive DX is stopped and a negative one is not.
            if ((X < door->MidX() && DX > 0) || (X > door->MidX() && DX < 0)) Stop();
        }
    }

    if (!CanAct()) {
        if (state) state->SetActionContext({}, {});
        // A press seen before the player stopped may end unseen; only presses that begin while
        // the player can act may act.
        if (Jexora::JexInputManager* input = JexGame::InputManager.get()) {
            input->ForgetClickRequest(interactSender);
            input->ForgetClickRequest(itemSender);
        }
        return;
    }
    // On the frame a walk ends, by drag or by the door above, the prompts return at once from the
    // targets already stored. Without a scene this is the only rebuild, as the next line returns.
    if (velocityBefore != 0 && DX == 0) UpdateContext();
    if (!scene) return;

    InventoryItem* carried = CarriedItem;
    auto itemHit = scene->CheckClosestCollision(*this, "InventoryItem");
    InventoryItem* item = dynamic_cast<InventoryItem*>(itemHit.get());
    auto entityHit =
        scene->CheckClosestCollision(*this, nullptr, "Interactable", [this](Jexora::Jex2DCollidableObject& member) {
            auto* entity = dynamic_cast<InteractableEntity*>(&member);
            return entity && entity->CanInteract(*this);
        });
    auto* entity = dynamic_cast<InteractableEntity*>(entityHit.get());
    // Searched apart from entity, because the closest thing to interact with need not accept the
    // carried item.
    InteractableEntity* itemTarget = nullptr;
    if (carried && carried->IsInteractable) {
        auto targetHit = scene->CheckClosestCollision(*this, nullptr, "Interactable",
                                                      [carried](Jexora::Jex2DCollidableObject& member) {
                                                          auto* target = dynamic_cast<InteractableEntity*>(&member);
                                                          return target && target->CanItemInteract(*carried);
                                                      });
        itemTarget = dynamic_cast<InteractableEntity*>(targetHit.get());
    }

    // Decides whether the touched item competes for "Interact". An item with look-at text gives
    // way to an entity that has an action but no look-at text; an item without look-at text needs
    // an action string of its own.
    bool itemCounts = false;
    if (item) {
        if (!item->LookAtString().empty())
            itemCounts = !(entity && !entity->ActionString().empty() && entity->LookAtString().empty());
        else
            itemCounts = !item->ActionString().empty();
    }
    // When both compete, the higher CollisionPriority wins and a tie goes to the entity. A walking
    // MovingActor has only 0.1, so an item at 0.5 beats it.
    InteractableEntity* interactTarget = entity;
    if (itemCounts) {
        if (!entity)
            interactTarget = item;
        else
            interactTarget = entity->CollisionPriority() >= item->CollisionPriority() ? entity : item;
    }

    // The touched item may itself be what the carried item is used on, provided both are marked
    // interactable and the touched one accepts it.
    InteractableEntity* itemActionTarget = itemTarget;
    if (item && carried && item->IsItemInteractable() && carried->IsInteractable && item->CanItemInteract(*carried) &&
        (!itemTarget || carried->CollisionPriority() >= itemTarget->CollisionPriority()))
        itemActionTarget = item;

    // UpdateContext and the click handling below read these fields, not the locals, so they are
    // set first; prompt and action then share the same targets.
    collidingEntity = interactTarget;
    collidingItem = item;
    collidingItemInteractableEntity = itemActionTarget;
    UpdateContext();

    Jexora::JexInputManager* input = JexGame::InputManager.get();
    if (!input) return;
    if (input->WasClicked("Interact", interactSender) && collidingEntity) {
        if (CanInteractWith(*collidingEntity)) {
            collidingEntity->Interact(*this);
            DoInteractAnimation();
        }
        // Runs even when CanInteractWith refused, since an interaction may have changed the texts
        // or what is carried.
        UpdateContext();
    }
    // An interaction that froze the player or opened a popup ends the turn: "Item" released in the
    // same frame must not act for a player who can no longer act.
    if (!CanAct()) return;
    if (input->WasClicked("Item", itemSender)) {
        // Read again, because the interaction above may have changed CarriedItem since the local
        // was filled.
        carried = CarriedItem;
        if (carried) {
            InteractableEntity* target = collidingItemInteractableEntity;
            // With full hands, "Item" tries use on the target first. Touching another item that
            // could be taken then only brings a remark, and the carried item is dropped only when
            // neither case holds.
            if (target && carried->IsInteractable && target->CanItemInteract(*carried) &&
                CanItemInteractWith(*carried)) {
                target->ItemInteract(*carried);
                DoInteractAnimation();
                UpdateContext();
            } else if (collidingItem && collidingItem->CanPickup() && CanPickUp(*collidingItem)) {
                SayText("My hands are full!", 2);
            } else if (carried->CanDrop()) {
                DoInteractAnimation();
                DropItem();
            }
        } else if (collidingItem && collidingItem->CanPickup() && CanPickUp(*collidingItem)) {
            // What Pickup returns becomes the carried item, not the one that was touched; on null
            // the hands stay empty.
            InventoryItem* taken = collidingItem->Pickup(*this, true);
            collidingItem = taken;
            if (taken) CarriedItem = taken;
        } else {
            DoDefaultItemAction();
        }
    }
}

}  // namespace Questrel
