/*
 * Guards the candied yams with the HaveServingSpoon flag. Using the spoon on them sets the flag
 * and uses the spoon up; from then on Pickup goes through to the base class.
 */
#include "game/food/Yams.h"

#include <memory>

#include "engine/graphics/JexAnimation.h"
#include "game/food/ServingSpoon.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

Yams::Yams() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Yams"));
    SetName("Candied Yams");
    SetLookAtString("Topped with marshmallows!");
    SetIsItemInteractable(true);
}

void Yams::AddedToRoom() {
    InventoryItem::AddedToRoom();
    // The picture is rebuilt from the flag on each entry to a room, so the spoon shows again
    // without being stored as an item.
    Animation()->PlaySequence(Story::Has(StoryFlag::HaveServingSpoon) ? "WithSpoon" : "WithoutSpoon");
}

bool Yams::CanItemInteract(Questrel::InventoryItem& item) { return dynamic_cast<ServingSpoon*>(&item); }

std::string_view Yams::GetItemInteractText(Questrel::InventoryItem& item) {
    if (!dynamic_cast<ServingSpoon*>(&item)) return {};
    return "Put Serving Spoon in Yams";
}

bool Yams::ItemInteract(Questrel::InventoryItem& item) {
    // Other items are refused before anything changes, as the steps below set the flag and remove
    // the item for good.
    if (!dynamic_cast<ServingSpoon*>(&item)) return false;
    Story::SetAndSave(StoryFlag::HaveServingSpoon);
    Animation()->PlaySequence("WithSpoon");
    GameWorld::RemoveFromPlay(item);
    Questrel::BehavingActor* peabody = GameWorld::Peabody();
    GameWorld::ResetIdleActions(peabody);
    GameWorld::DoPlayerInterrupt(peabody, "Aunt Hilda's serving spoon!\nThanksgiving is saved!");
    return true;
}

Questrel::InventoryItem* Yams::Pickup(Questrel::RoomObject& entity, bool playSound) {
    // The flag decides for any entity, not just the player.
    if (Story::Has(StoryFlag::HaveServingSpoon)) return InventoryItem::Pickup(entity, playSound);
    GameWorld::DoPlayerInterrupt(GameWorld::Peabody(), "Noo! They still need my Aunt Hilda's\nserving spoon!");
    return nullptr;
}

}  // namespace Brollo
