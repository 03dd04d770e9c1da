/*
 * Hands out the cartridge at most once per basket: the player's first search makes it in the
 * basket's room, and haveGameCartridge then turns later searches into a remark. Other actors get
 * the base behaviour.
 */
#include "game/objects/ClothesBasket.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/state/World.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/GorbwingCartridge.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

// Worked out from the story, so a basket built after the cartridge went into the console starts
// empty.
ClothesBasket::ClothesBasket()
    : InteractableEntity("ClothesBasket"), haveGameCartridge(!Story::Has(StoryFlag::ConsoleHasGorbwing)) {
    SetName("Basket of Dirty Clothes");
    SetActionString("Search Clothes");
}

bool ClothesBasket::Interact(Questrel::RoomObject& entity) {
    auto* player = dynamic_cast<Questrel::AdventurePlayer*>(&entity);
    if (!player) return InteractableEntity::Interact(entity);
    if (!haveGameCartridge) {
        player->SayText("I already searched the clothes.");
        return false;
    }
    auto cartridge = Questrel::World::Make<GorbwingCartridge>();
    cartridge->Drop(MidX(), Y + Px(3) - Height / 2, room);
    player->SayText("It is my brother's video game!");
    haveGameCartridge = false;
    return true;
}

}  // namespace Brollo
