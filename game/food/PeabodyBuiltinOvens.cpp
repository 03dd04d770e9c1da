/*
 * Decides what using the lower oven does from two facts: whether the door is open and whether the
 * bird inside is cooked. AddItem lets the bird in, then Interact either starts the cooking,
 * refuses, or falls back to the plain container behaviour. The bird's Cooked field is only read
 * here; until it is set, a closed oven stays shut to the player.
 */
#include "game/food/PeabodyBuiltinOvens.h"

#include <memory>

#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimation.h"
#include "game/food/BrolloBird.h"
#include "game/objects/ArtPixels.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

PeabodyBuiltinOvens::PeabodyBuiltinOvens() : OpenableContainer("PeabodyBuiltinOvens") {
    SetItemXOffset(Px(2));
    SetItemYOffset(Px(18));
    SetName("Lower Oven");
    MaxItemWidth = Jexora::TruncateToInt(Px(11));
    MaxItemHeight = Jexora::TruncateToInt(Px(10));
    SetDepth(Depth() - 0.01f);
}

bool PeabodyBuiltinOvens::HoldsBird() const { return Item && dynamic_cast<BrolloBird*>(Item); }

void PeabodyBuiltinOvens::AddedToGame() {
    OpenableContainer::AddedToGame();
    // Left open with the bird inside, it shows the open oven, not the cooking one.
    if (HoldsBird() && !Open()) Animation()->PlaySequence("Cooking");
}

bool PeabodyBuiltinOvens::AddItem(Questrel::InventoryItem& item, bool force) {
    // Forced adds skip both the bird check and the spoken lines.
    if (force) return OpenableContainer::AddItem(item, true);
    auto* bird = dynamic_cast<BrolloBird*>(&item);
    if (!bird) {
        GameWorld::PlayerSays("I don't want to cook that!");
        return false;
    }
    // The base class can still refuse the bird, and then no line about the fit is spoken.
    if (!OpenableContainer::AddItem(item, false)) return false;
    if (!bird->Cooked) GameWorld::PlayerSays("It fits perfectly!");
    return true;
}

bool PeabodyBuiltinOvens::Interact(Questrel::RoomObject& entity) {
    // An empty oven gives a null bird too, so it takes the plain container path below.
    auto* bird = dynamic_cast<BrolloBird*>(Item);
    if (!GameWorld::IsPlayer(entity) || !bird) return OpenableContainer::Interact(entity);
    if (Open()) {
        if (bird->Cooked) {
            GameWorld::PlayerSays("The brollo is already cooked!");
            return false;
        }
        GameWorld::PlayerSays("Let's get cooking!");
        Story::SetAndSave(StoryFlag::BrolloInOven);
        if (InGame* game = InGame::Instance()) game->DoBrolloInOvenStuff();
        OpenableContainer::Interact(entity);
        // Played after the base call, so that a sequence started there does not replace "Cooking".
        Animation()->PlaySequence("Cooking");
        return true;
    }
    if (!bird->Cooked) {
        GameWorld::PlayerSays("The brollo isn't finished cooking yet!");
        return false;
    }
    // Only a closed oven with a cooked bird gets this far.
    GameWorld::PlayerSays("It looks perfect!");
    return OpenableContainer::Interact(entity);
}

}  // namespace Brollo
