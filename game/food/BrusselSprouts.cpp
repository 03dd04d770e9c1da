/*
 * Turns the plain slingshot into the sprout shooter when the two items are combined. All three
 * interaction methods accept only a Slingshot, told by its type.
 */
#include "game/food/BrusselSprouts.h"

#include "game/shooter/Slingshot.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

BrusselSprouts::BrusselSprouts() : InventoryItem("BrusselSprouts") {
    SetName("Bag of Brussels Sprouts");
    SetShortName("Brussels Sprouts");
    SetLookAtString("Wow. That's a *LOT* of brussels sprouts.\nI *HATE* brussels sprouts!");
    SetIsItemInteractable(true);
}

bool BrusselSprouts::CanItemInteract(Questrel::InventoryItem& item) { return dynamic_cast<Slingshot*>(&item); }

std::string_view BrusselSprouts::GetItemInteractText(Questrel::InventoryItem& item) {
    if (!dynamic_cast<Slingshot*>(&item)) return {};
    return "Use Brussels Sprouts as Slingshot Ammo";
}

bool BrusselSprouts::ItemInteract(Questrel::InventoryItem& item) {
    auto* slingshot = dynamic_cast<Slingshot*>(&item);
    if (!slingshot) return false;
    Story::SetAndSave(StoryFlag::HaveBrusselShooter);
    // Nothing after this touches the bag's own members; slingshot is a local pointer to the other
    // item.
    GameWorld::RemoveFromPlay(*this);
    slingshot->CreateBrusselShooter();
    return false;
}

}  // namespace Brollo
