/*
 * Gives Dad one occupation per story stage and lets the player hand him the ladder. AddIdleActions
 * picks the occupation from the story flags, and LookAtString describes it from the object he is
 * currently using. ItemInteract takes the ladder, shows it in the Hallway, saves the story flag
 * and tells the running game, which moves the story on.
 */
#include "game/characters/Dad.h"

#include <memory>

#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "game/food/Potatoes.h"
#include "game/objects/Ladder.h"
#include "game/objects/LadderInventoryItem.h"
#include "game/objects/OutdoorDecoration.h"
#include "game/objects/Sofa.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/television/TV.h"
#include "game/world/GameWorld.h"

namespace Brollo {

Dad::Dad() : BrolloActor("Dad") {
    Instance = this;
    SetName("Dad");
    SetLookAtString("It's my Dad.");
}

std::string_view Dad::LookAtString() const {
    auto* interact = dynamic_cast<Questrel::SimpleInteractBehavior*>(CurrentBehavior());
    // The cast alone would also accept another behaviour derived from SimpleInteractBehavior, so
    // the address is compared with the registered one. HasBehavior is asked before GetBehavior
    // fetches it by name.
    if (interact && HasBehavior("SimpleInteract") && interact == &GetBehavior("SimpleInteract")) {
        Questrel::InteractableEntity* object = interact->InteractObject;
        if (dynamic_cast<FallBush*>(object)) return "Dad is trimming the bushes.\nIn November?";
        if (auto* ladder = dynamic_cast<Ladder*>(object))
            return ladder->Visible ? "I think he's trying to fix\nthe ladder."
                                   : "I think he wants to get\nup into the attic.";
        if (dynamic_cast<Potatoes*>(object)) return "Dad is peeling potatoes.\nVery slowly...";
        if (dynamic_cast<Sofa*>(object)) return "He is chilling on the sofa.";
        if (dynamic_cast<TV*>(object)) return "I think he's trying to\nfix the TV...";
    }
    return "It's my Dad.";
}

bool Dad::CanItemInteract(Questrel::InventoryItem& item) { return dynamic_cast<LadderInventoryItem*>(&item); }

std::string_view Dad::GetItemInteractText(Questrel::InventoryItem& item) {
    return dynamic_cast<LadderInventoryItem*>(&item) ? "Give Ladder to Dad" : std::string_view();
}

bool Dad::ItemInteract(Questrel::InventoryItem& item) {
    if (!dynamic_cast<LadderInventoryItem*>(&item)) return false;
    Questrel::AdventurePlayer* player = GameWorld::Player();
    // The hand is emptied only if it holds this very item, so a different carried item is left
    // alone.
    if (player && player->CarriedItem == &item) player->CarriedItem = nullptr;
    SayText("Thank you!");
    if (Ladder* ladder = GameWorld::FindInRoom<Ladder>("Hallway")) ladder->Visible = true;
    // Set before DoHaveLadderStuff runs, so code called from there already finds the flag set.
    Story::SetAndSave(StoryFlag::HaveLadder);
    if (InGame* game = InGame::Instance()) game->DoHaveLadderStuff();
    PlaySound("DefaultItem");
    return false;
}

void Dad::AddIdleActions() {
    using Story::Has;
    // The first flag not yet set decides the stage. With CanStuffBrollo set and BrolloInOven not,
    // he goes to the ladder, whatever ScaredPigeon says.
    if (!Has(StoryFlag::CanStuffBrollo)) {
        AddIdleAction(
            1, [this] { UseObject(GameWorld::FindInRoom<FallBush>("FrontYard")); }, 1);
    } else if (!Has(StoryFlag::BrolloInOven)) {
        AddIdleAction(
            1,
            [this, stuck = Lines({"Hmmm... stuck."}),
             lost = Lines({"Where did I put the ladder?", "Did I let Peabody borrow it?"})] {
                Ladder* ladder = GameWorld::FindInRoom<Ladder>("Hallway");
                // Visibility is checked when the action runs, so his words change once the ladder
                // is handed over, without a new list. A ladder that is not found counts as lost.
                UseObject(ladder, Refilled(ladder && ladder->Visible ? stuck : lost));
            },
            1);
    } else if (!Has(StoryFlag::ScaredPigeon)) {
        AddIdleAction(
            1, [this] { UseObject(GameWorld::FindInRoom<Potatoes>("Kitchen")); }, 1);
    } else {
        AddIdleAction(
            1,
            [this] {
                Questrel::AdventureGameState* state = GameWorld::State();
                // Looked up by name in the whole state, not in one room; the cast yields null if
                // there is no such object or it cannot be interacted with.
                auto* sofa =
                    state ? dynamic_cast<Questrel::InteractableEntity*>(state->GetNamedObject("Sofa")) : nullptr;
                UseObject(sofa);
            },
            1);
    }
}

}  // namespace Brollo
