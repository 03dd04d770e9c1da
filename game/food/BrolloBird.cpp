/*
 * Keeps the bird's state in the Cooked flag, which picks its name, text and animation, and makes
 * it heavy by limiting its carrier. Pickup() refuses an unstuffed bird and sets the player's
 * walking limits; CanPutInContainer() clears them, and both Drop() overloads refuse.
 */
#include "game/food/BrolloBird.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

BrolloBird::BrolloBird() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Brollo"));
    Animation()->PlaySequence("Raw");
    SetCanDrop(false);
}

void BrolloBird::Cook() {
    Cooked = true;
    Animation()->PlaySequence("Cooked");
}

const std::string& BrolloBird::Name() const {
    // Static, since the function returns a reference that must outlive the call.
    static const std::string roast = "Roast Brollo", raw = "Brollo";
    return Cooked ? roast : raw;
}

std::string_view BrolloBird::LookAtString() const {
    if (Cooked) return "It looks perfect!\nReady for the table!";
    if (Story::Has(StoryFlag::StuffedBrollo)) return "Stuffed and ready\nfor the oven!";
    return "It's not cooked yet!";
}

Questrel::InventoryItem* BrolloBird::Pickup(Questrel::RoomObject& entity, bool playSound) {
    auto* player = dynamic_cast<Questrel::AdventurePlayer*>(&entity);
    if (!player) return nullptr;
    if (!Story::Has(StoryFlag::StuffedBrollo)) {
        GameWorld::DoPlayerInterrupt(GameWorld::Mom(), "It isn't stuffed yet!");
        return nullptr;
    }
    // Read before the base pickup, which may change the bird's room.
    Questrel::Room* takenFrom = Room();
    Questrel::InventoryItem* taken = InventoryItem::Pickup(entity, playSound);
    // Any other result, null included, goes back to the caller with no text or limits.
    if (taken != this) return taken;
    if (Cooked && takenFrom && takenFrom->Name == "PeabodyKitchen")
        player->SayText("Still too heavy.\nI need the Granny express again!");
    else
        player->SayText("Heavy! I can't carry it far!");
    // The carrier can stray Px(20) past either side of the bird: with X 300, a box ending at 360
    // and Px(20) = 80 the range is 220 to 440.
    player->ForceStartMoveX = X - Px(20);
    player->ForceEndMoveX = static_cast<float>(BoundingBox().Right()) + Px(20);
    return this;
}

// Merely asking clears the limits, and the answer is yes for any container.
bool BrolloBird::CanPutInContainer(Questrel::ItemContainer& container) {
    if (Questrel::AdventurePlayer* player = GameWorld::Player()) player->ClearForceStart();
    return true;
}

bool BrolloBird::Drop(Questrel::RoomObject& entity, bool useMomentum) { return false; }

bool BrolloBird::Drop(float x, float y, Questrel::Room* room) { return false; }

}  // namespace Brollo
