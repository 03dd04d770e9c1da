/*
 * Ties the pigeon to the television: a pigeon landing on the dish's perch starts the TV
 * interruption, and its leaving ends it. Using the owl on the dish sets the ScaredPigeon flag,
 * after which Perch refuses every landing. The perch pointer is held only from AddedToRoom until
 * RemovedFromRoom.
 */
#include "game/television/SatelliteDish.h"

#include "adventure/rooms/Room.h"
#include "game/food/Potatoes.h"
#include "game/objects/ArtPixels.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/television/TV.h"
#include "game/world/GameWorld.h"
#include "game/yard/FakeOwl.h"

namespace Brollo {

SatelliteDish::SatelliteDish() : InteractableEntity("SatteliteDish") {
    SetName("Satellite Dish");
    SetLookAtString("It makes the miracle of\ntelevision possible.");
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
}

void SatelliteDish::AddedToRoom() {
    InteractableEntity::AddedToRoom();
    perch = GameWorld::AddPerch(*this, Px(2), Px(4));
}

void SatelliteDish::RemovedFromRoom() {
    InteractableEntity::RemovedFromRoom();
    GameWorld::RemovePerches(*this);
    // Cleared along with the perches just removed, so that DishPerch does not hand out a pointer
    // to one of them.
    perch = nullptr;
}

bool SatelliteDish::Perch(Pigeon& pigeon) {
    if (Story::Has(StoryFlag::ScaredPigeon)) return false;
    if (TV* tv = TV::Instance.Get()) tv->StartInterrupt();
    return true;
}

void SatelliteDish::Leave(Pigeon& pigeon) {
    if (TV* tv = TV::Instance.Get()) tv->EndInterrupt();
}

bool SatelliteDish::CanItemInteract(Questrel::InventoryItem& item) { return dynamic_cast<FakeOwl*>(&item); }

std::string_view SatelliteDish::GetItemInteractText(Questrel::InventoryItem& item) {
    if (!dynamic_cast<FakeOwl*>(&item)) return {};
    return "Put Fake Owl next to Satellite Dish";
}

bool SatelliteDish::ItemInteract(Questrel::InventoryItem& item) {
    auto* owl = dynamic_cast<FakeOwl*>(&item);
    if (!owl) return false;
    GameWorld::TakeFromPlayer(*owl);
    PlaceOwl(*owl, true);
    GameWorld::PlayerSays("That should keep the pigeons away!");
    GameWorld::DisturbPerch(perch);
    Story::SetAndSave(StoryFlag::ScaredPigeon);
    if (Potatoes* potatoes = Potatoes::Instance.Get()) potatoes->Play("Peeled");
    if (InGame* game = InGame::Instance()) game->CheckMomStuff();
    GameWorld::ResetIdleActions(GameWorld::Dad());
    return true;
}

void SatelliteDish::PlaceOwl(FakeOwl& owl, bool bounce) {
    owl.Drop(static_cast<float>(BoundingBox().Right()), Y, Room());
    // The dish's bottom line is the owl's floor, and the Y set below replaces the one passed to
    // Drop. For a dish at Y 40 with height 30 and an owl of height 20, the floor is 70; without
    // bounce the owl rests at 50, with bounce it starts Px(4) above 40.
    owl.FloorLevel = Y + Height;
    if (bounce)
        owl.Y = Y - Px(4);
    else
        owl.Y = owl.FloorLevel - owl.Height;
}

}  // namespace Brollo
