/*
 * Turns requests about the dinner and the ending into direct calls on the characters and food
 * items. Carried items are classified by runtime type, so callers need only the TableThing enum
 * and not the item classes. Where a character is looked up and is not present, the request is
 * dropped without an error, while the speaker getters hand the null on to the caller. No state is
 * kept here; SetEating writes a flag that belongs to SitInChairBehavior and is shared by all who
 * use it.
 */
#include "game/story/StoryCast.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/Player.h"
#include "game/characters/SitInChairBehavior.h"
#include "game/characters/Snowball.h"
#include "game/characters/UncleLeon.h"
#include "game/food/BrolloBird.h"
#include "game/food/Gravy.h"
#include "game/food/MashedPotatoBowl.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Potatoes.h"
#include "game/food/Yams.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/PlainFurniture.h"
#include "game/story/InGame.h"
#include "game/yard/YardItems.h"

namespace Brollo::StoryCast {

using Questrel::InventoryItem;

// Tries the classes one at a time and takes the first match, so a class derived from another
// listed one would have to be tested before its base. An unmatched item is Other.
TableThing KindOf(InventoryItem& item) {
    if (dynamic_cast<FenceBoardItem*>(&item)) return TableThing::FenceBoard;
    if (dynamic_cast<TableCloth*>(&item)) return TableThing::TableCloth;
    if (dynamic_cast<BrolloBird*>(&item)) return TableThing::Brollo;
    if (dynamic_cast<Yams*>(&item)) return TableThing::Yams;
    if (dynamic_cast<Gravy*>(&item)) return TableThing::Gravy;
    if (dynamic_cast<CranberrySauce*>(&item)) return TableThing::CranberrySauce;
    if (dynamic_cast<JelloSalad*>(&item)) return TableThing::JelloSalad;
    if (dynamic_cast<MashedPotatoBowl*>(&item)) return TableThing::MashedPotatoes;
    if (dynamic_cast<GreenBeans*>(&item)) return TableThing::GreenBeans;
    return TableThing::Other;
}

// An item that is not a bird gives false, because the failed cast is null and ends the test before
// Cooked is read.
bool IsCooked(InventoryItem& item) {
    auto* bird = dynamic_cast<BrolloBird*>(&item);
    return bird && bird->Cooked;
}

bool BowlHasPotatoes(InventoryItem& item) {
    auto* bowl = dynamic_cast<MashedPotatoBowl*>(&item);
    return bowl && bowl->HasPotatoes;
}

void HidePotatoes() {
    if (Potatoes* potatoes = Potatoes::Instance.Get()) potatoes->Visible = false;
}

void PutPieOn(Table& table) { table.AddItem(*Questrel::World::Make<PumpkinPie>(), true); }

void RefreshMomReminders() {
    if (Brollo::Mom* mom = Brollo::Mom::Instance.Get()) mom->UpdatePlayerRemind();
}
void RefreshMomIdleActions() {
    if (Brollo::Mom* mom = Brollo::Mom::Instance.Get()) mom->ResetIdleActions(true);
}
void RefreshNinaIdleActions() {
    if (CousinNina* nina = CousinNina::Instance.Get()) nina->ResetIdleActions(true);
}
void StartMomHamErrand() {
    if (Brollo::Mom* mom = Brollo::Mom::Instance.Get()) mom->DoHamBone();
}
void SetEating(bool eat) { SitInChairBehavior::Eat = eat; }
Questrel::Speaker* Mom() { return Brollo::Mom::Instance.Get(); }
Questrel::Speaker* Dad() { return Brollo::Dad::Instance.Get(); }
Questrel::Speaker* UncleLeon() { return Brollo::UncleLeon::Instance.Get(); }

void RemoveDinerGuests() {
    InGame* state = InGame::Instance();
    if (!state || !state->Scene) return;
    // shared_from_this needs an object already held by a shared_ptr; a guest without an instance
    // is null and is skipped.
    auto remove = [state](Questrel::RoomObject* character) {
        if (character) state->Scene->RemoveObject(character->shared_from_this());
    };
    remove(Brollo::Mom::Instance.Get());
    remove(Brollo::Dad::Instance.Get());
    remove(Brollo::UncleLeon::Instance.Get());
    remove(Granny::Instance.Get());
    remove(Brother::Instance.Get());
    remove(CousinTina::Instance.Get());
    remove(CousinNina::Instance.Get());
    remove(Peabody::Instance.Get());
    remove(MrPickles::Instance.Get());
}

void PlaceSnowballBeside(Questrel::AdventurePlayer& player) {
    Snowball* cat = Snowball::Instance.Get();
    if (!cat) return;
    cat->SetRoom(player.Room());
    cat->SetMidX(player.MidX() - Px(14));
    // Lines up the bottoms of cat and player: a player at Y 100 with height 50 and a cat of height
    // 20 give 100 + 50 - 20 = 130, so both end at 150.
    cat->Y = player.Y + player.Height - cat->Height;
    cat->Animation()->PlaySequence("WalkRight");
    cat->SetDepth(0.5f);
}

void SnowballJumps() {
    Snowball* cat = Snowball::Instance.Get();
    if (!cat) return;
    cat->Animation()->PlaySequence("JumpRight");
    cat->Meow();
}

}  // namespace Brollo::StoryCast
