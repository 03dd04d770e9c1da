/*
 * Runs the kitchen stove as a container with special cases laid over the base behaviour. Each
 * override deals with the gravy boat, the bird or the green beans first and passes the rest to
 * OpenableContainer. The story flags decide what is shown and allowed: MomFreakout picks which
 * pots are drawn on top, and BoatHasGravy stops a second filling. While the casserole cooks,
 * Update keeps ringing a timer.
 */
#include "game/food/Oven.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "engine/core/JexGame.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexDrawable.h"
#include "game/food/BrolloBird.h"
#include "game/food/Gravy.h"
#include "game/food/PlainFoodItems.h"
#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using Questrel::InventoryItem;

namespace {

constexpr float TimerRingInterval = 10;

// An object with no animation, or with no sequence playing, counts as not matching.
bool IsCurrentSequence(const Questrel::RoomObject& object, const std::string& name) {
    auto animation = object.Animation();
    return animation && animation->CurrentSequence() && animation->CurrentSequence()->Name == name;
}

}  // namespace

Oven::Oven() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Stove"));
    SetItemXOffset(Px(3));
    SetItemYOffset(Px(11));
    MaxItemHeight = Jexora::TruncateToInt(Px(5));
    SetName("Oven");
    InteractSeconds = 20;
    cookingPots = std::make_shared<Jexora::JexDrawable>("CookingPots");
    cookingPot = std::make_shared<Jexora::JexDrawable>("CookingPot");
}

bool Oven::IsCookingGreenBeans() const {
    // The sequence alone is not enough: the item inside must also be the casserole, recognised by
    // its class and not by its name.
    return IsCurrentSequence(*this, "Cooking") && Item && dynamic_cast<GreenBeans*>(Item);
}

void Oven::Update(float secondsElapsed) {
    OpenableContainer::Update(secondsElapsed);
    if (!IsCookingGreenBeans()) return;
    timerRingSeconds += secondsElapsed;
    // The interval must be exceeded, not just reached. With steps of 0.5 seconds, the twentieth
    // brings the count to 10 and stays silent; the twenty-first makes 10.5, rings and starts again
    // from 0, dropping the extra 0.5.
    if (timerRingSeconds > TimerRingInterval) {
        PlaySound("TimerRingHigh");
        timerRingSeconds = 0;
    }
}

void Oven::Draw() {
    OpenableContainer::Draw();
    if (!Visible) return;
    DrawObject(Story::Has(StoryFlag::MomFreakout) ? *cookingPot : *cookingPots);
}

void Oven::AddedToRoom() {
    OpenableContainer::AddedToRoom();
    // Both drawables are placed, since the flag may change while the room is shown and Draw can
    // then switch to the other one. The position is copied here once and does not follow the stove
    // if it moves later.
    for (auto* pots : {cookingPots.get(), cookingPot.get()}) {
        pots->X = X;
        pots->Y = Y - Px(1);
        pots->SetDepth(Depth() - 0.001f);
    }
}

bool Oven::CanItemInteract(InventoryItem& item) {
    // The boat is accepted even when already full, so that ItemInteract can answer with a line.
    if (dynamic_cast<Gravy*>(&item)) return true;
    return OpenableContainer::CanItemInteract(item);
}

std::string_view Oven::GetItemInteractText(InventoryItem& item) {
    if (dynamic_cast<Gravy*>(&item)) return "Fill Gravy Boat";
    return OpenableContainer::GetItemInteractText(item);
}

bool Oven::ItemInteract(InventoryItem& item) {
    if (dynamic_cast<Gravy*>(&item)) {
        if (Story::Has(StoryFlag::BoatHasGravy)) {
            GameWorld::PlayerSays("I already filled it!");
            return false;
        }
        Story::SetAndSave(StoryFlag::BoatHasGravy);
        // The boat picks its own sequence only when added to the game, so one already in play has
        // to be switched here.
        if (Gravy* gravy = Gravy::Instance.Get()) gravy->Animation()->PlaySequence("Full");
        GameWorld::PlayerSays("All filled up!");
        if (Jexora::JexGame::Instance) Jexora::JexGame::Instance->PlaySound("DefaultItem");
        return true;
    }
    // The bird is turned away before the base class can try to store it.
    if (dynamic_cast<BrolloBird*>(&item)) {
        GameWorld::PlayerSays("It won't fit! I'll need\nto find another oven.");
        return false;
    }
    return OpenableContainer::ItemInteract(item);
}

bool Oven::Interact(Questrel::RoomObject& entity) {
    // The check comes before the base call, so it sees the stove as it was when the player used
    // it.
    if (GameWorld::IsPlayer(entity) && IsCookingGreenBeans())
        GameWorld::PlayerSays("The green bean casserole\nis cooked and ready!");
    return OpenableContainer::Interact(entity);
}

void Oven::StartInteraction() { OpenableContainer::StartInteraction(); }

bool Oven::OpenContainer(Questrel::RoomObject& entity) {
    if (!dynamic_cast<Questrel::AdventurePlayer*>(&entity)) return false;
    return OpenableContainer::OpenContainer(entity);
}

}  // namespace Brollo
