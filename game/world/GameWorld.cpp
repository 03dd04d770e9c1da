/*
 * Joins the game's objects, characters and story to the running world, so that callers need not
 * include the concrete character and item classes. State lookups start at the adventure state's
 * instance and character lookups at each class's own Instance, both made anew on each call.
 * Characters go out as BehavingActor pointers and are cast back, or fetched again by class, where
 * a call needs more than that type offers. The rest sorts items by class for the dining table and
 * sets up the night scene with the cat, the potatoes and the pie.
 */
#include "game/world/GameWorld.h"

#include <algorithm>
#include <cmath>

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexRandom.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Crow.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/Pigeon.h"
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
#include "game/story/TableCloth.h"
#include "game/yard/YardItems.h"

namespace Brollo::GameWorld {

using Questrel::BehavingActor;
using Questrel::InventoryItem;

Questrel::AdventureGameState* State() { return Questrel::AdventureGameState::Instance; }

Questrel::AdventurePlayer* Player() {
    Questrel::AdventureGameState* state = State();
    return state ? state->Player : nullptr;
}

bool IsPlayer(const Questrel::RoomObject& entity) {
    Questrel::AdventurePlayer* player = Player();
    return player && player == &entity;
}

void PlayerSays(const std::string& text) {
    if (Questrel::AdventurePlayer* player = Player()) player->SayText(text);
}

void PlayerSays(const std::string& text, float seconds) {
    if (Questrel::AdventurePlayer* player = Player()) player->SayText(text, seconds);
}

std::shared_ptr<Jexora::JexPixelScene> Scene() {
    Questrel::AdventureGameState* state = State();
    return state ? state->Scene : nullptr;
}

// Without a generator the result is 0, the low end of the range. A draw of exactly 1 becomes the
// largest float below 1, so an index such as int(Random() * 4) stays at 3 or less.
float Random() {
    if (!Jexora::JexGame::Random) return 0;
    // The generator's float draw can round up to 1.
    return std::min(Jexora::JexGame::Random->Next(), std::nextafter(1.0f, 0.0f));
}

Questrel::Room* FindRoom(std::string_view roomName) {
    Questrel::AdventureGameState* state = State();
    return state ? state->FindRoom(roomName) : nullptr;
}

// The comparison is by address, so another item of the same class in the player's hands stays
// there.
void TakeFromPlayer(InventoryItem& item) {
    Questrel::AdventurePlayer* player = Player();
    if (player && player->CarriedItem == &item) player->CarriedItem = nullptr;
}

// For a carried item, clearing CarriedItem is all there is to do. Otherwise the container, the
// room and the scene are asked in that order, and the first that holds the item ends the search.
void RemoveFromPlay(InventoryItem& item) {
    Questrel::AdventurePlayer* player = Player();
    if (player && player->CarriedItem == &item) {
        // A carried item is in no room or scene.
        player->CarriedItem = nullptr;
    } else if (item.Container) {
        item.Container->RemoveItem(item, true);
    } else if (Questrel::Room* room = item.Room(); room && room->ContainsObject(item)) {
        room->RemoveObject(item, true);
    } else if (auto scene = item.Jexora::JexObject::Scene()) {
        // Reached by an item that is in a scene but not listed in a room. shared_from_this needs
        // the item to be held by a shared_ptr already.
        scene->RemoveObject(item.shared_from_this());
    }
}

BehavingActor* Mom() { return Brollo::Mom::Instance.Get(); }
BehavingActor* Dad() { return Brollo::Dad::Instance.Get(); }
BehavingActor* UncleLeon() { return Brollo::UncleLeon::Instance.Get(); }
BehavingActor* Peabody() { return Brollo::Peabody::Instance.Get(); }
BehavingActor* Granny() { return Brollo::Granny::Instance.Get(); }
BehavingActor* CousinNina() { return Brollo::CousinNina::Instance.Get(); }
BehavingActor* MrPickles() { return Brollo::MrPickles::Instance.Get(); }

// The cast gives null both for a null character and for one that is not a BrolloActor, so either
// is passed over and callers can hand in the result of Mom() or Dad() untested.
void DoPlayerInterrupt(BehavingActor* character, const std::string& text) {
    if (auto* actor = dynamic_cast<BrolloActor*>(character)) actor->DoPlayerInterrupt(text, nullptr);
}

void ResetIdleActions(BehavingActor* character) {
    if (auto* actor = dynamic_cast<BrolloActor*>(character)) actor->ResetIdleActions(true);
}

void RefreshMomReminders() {
    if (Brollo::Mom* mom = Brollo::Mom::Instance.Get()) mom->UpdatePlayerRemind();
}

void StartMomHamErrand() {
    if (Brollo::Mom* mom = Brollo::Mom::Instance.Get()) mom->DoHamBone();
}

// The bucket is asked for on each call, so the answer fits the present moment. No Granny and no
// bucket both give an empty string, which a caller cannot tell apart.
std::string GrannyComplaint() {
    if (auto* granny = Brollo::Granny::Instance.Get())
        if (auto bucket = granny->GetInterruptBucket()) return bucket->MainComplaint;
    return {};
}

void TriggerGrannyStory() {
    if (auto* nina = Brollo::CousinNina::Instance.Get()) nina->TriggerGrannyStory();
}

// The presence test comes first, so a caller that gets true can use MrPickles() without a null
// test of its own, as HamBone does.
bool DogFollowsBone() { return MrPickles() && Brollo::MrPickles::IsFollowingBone(); }

// X and Y are the dog's left and top edges, so half his width and his full height are taken off: a
// midX of 100 and a width of 20 give an X of 90. Without a scene he is still made and placed in
// the room, just not added to a scene.
void MakeMrPickles(Questrel::Room& room, float midX) {
    auto dog = Questrel::World::Make<Brollo::MrPickles>();
    dog->SetRoom(&room);
    dog->X = midX - dog->Width / 2;
    dog->Y = room.FloorMid() - dog->Height;
    if (auto scene = Scene()) scene->AddObject(dog);
}

void LeonFreakOut() {
    if (auto* leon = Brollo::UncleLeon::Instance.Get()) leon->FreakOut();
}

void LeonCalm() {
    if (auto* leon = Brollo::UncleLeon::Instance.Get()) leon->Calm();
}

void LeonCheer() {
    if (auto* leon = Brollo::UncleLeon::Instance.Get()) leon->Cheer();
}

// HasBehavior is asked first because the result of GetBehavior is used directly, with no test. The
// interruption must come before StartInteract, so that it ends Dad's old action and not the new
// one.
void SendDadTo(Questrel::InteractableEntity& entity) {
    BehavingActor* dad = Dad();
    if (!dad || !dad->HasBehavior("SimpleInteract")) return;
    dad->InterruptBehavior();
    dad->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract").StartInteract(entity, nullptr);
}

// Dad goes on undisturbed unless his current behavior is a SimpleInteractBehavior aimed at this
// very entity, compared by address. The cast also yields null when he has no current behavior.
void StopDadAt(const Questrel::InteractableEntity& entity) {
    BehavingActor* dad = Dad();
    if (!dad) return;
    auto* current = dynamic_cast<Questrel::SimpleInteractBehavior*>(dad->CurrentBehavior());
    if (current && current->InteractObject == &entity) current->StopBehavior();
}

void DisruptCrow() {
    if (auto* crow = Crow::Instance.Get()) crow->Disrupt();
}

PigeonPerch* AddPerch(Questrel::RoomObject& object, float xOffset, float yOffset) {
    return Pigeon::AddPerch(object, xOffset, yOffset);
}

void RemovePerches(Questrel::RoomObject& object) { Pigeon::RemovePerches(object); }

// Pigeon::DisturbPerch takes the perch itself and not a pointer, so the null test here lets an
// object pass on its perch pointer even when it never got a perch.
void DisturbPerch(PigeonPerch* perch) {
    if (perch) Pigeon::DisturbPerch(*perch);
}

// The classes are tested in turn and the first that fits decides. Should one of them ever derive
// from another, the derived class has to be tested first. A new kind of dish needs a line here as
// well as its enum value, or it comes out as Other.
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

// An item of another class gives false, so callers need not ask KindOf first.
bool IsCooked(InventoryItem& item) {
    auto* bird = dynamic_cast<BrolloBird*>(&item);
    return bird && bird->Cooked;
}

bool BowlHasPotatoes(InventoryItem& item) {
    auto* bowl = dynamic_cast<MashedPotatoBowl*>(&item);
    return bowl && bowl->HasPotatoes;
}

// The flag is static and shared by all SitInChairBehavior objects, so diners cannot be switched
// one by one.
void SetEating(bool eat) { SitInChairBehavior::Eat = eat; }

// Characters who are absent come as null and are skipped, so it does not matter which of them are
// in the world. The list is written out by hand: a new guest has to be added here to leave with
// the others.
void RemoveDinerGuests() {
    auto scene = Scene();
    if (!scene) return;
    for (Questrel::RoomObject* character :
         std::initializer_list<Questrel::RoomObject*>{Mom(), Dad(), UncleLeon(), Granny(), Brother::Instance.Get(),
                                                      CousinTina::Instance.Get(), CousinNina(), Peabody(), MrPickles()})
        if (character) scene->RemoveObject(character->shared_from_this());
}

// The cat's middle goes Px(14) to the left of the player's middle, and its lower edge is level
// with the player's. With a player Y of 50 and height of 40 and a cat height of 10, the cat's Y is
// 80, and both end at 90.
void PlaceSnowballBeside(Questrel::AdventurePlayer& player) {
    Snowball* cat = Snowball::Instance.Get();
    if (!cat) return;
    cat->SetRoom(player.Room());
    cat->SetMidX(player.MidX() - Px(14));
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

// The potatoes are hidden, not removed: only the Visible flag changes.
void HidePotatoes() {
    if (Potatoes* potatoes = Potatoes::Instance.Get()) potatoes->Visible = false;
}

// Each call makes another pie, so one call stands for one pie.
void PutPieOn(Table& table) { table.AddItem(*Questrel::World::Make<PumpkinPie>(), true); }

}  // namespace Brollo::GameWorld
