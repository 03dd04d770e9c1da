#include "game/story/DiningTable.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/objects/EItemStackable.h"
#include "engine/core/Errors.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "game/objects/PlainFurniture.h"
#include "game/story/InGame.h"
#include "game/story/ScriptedWalk.h"
#include "game/story/TableFoodItems.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using Questrel::InventoryItem;

DiningTable::DiningTable() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("DiningTable"));
    SetName("Dining Table");
    SetVerticalStackable(Questrel::EItemStackable::Top);
    SetDepth(0.52f);
}

void DiningTable::UseExtendedAnimation(const std::string& sequence) {
    auto animation = std::make_shared<Jexora::JexAnimation>("DiningTableExtended");
    SetAnimation(animation);
    if (!sequence.empty()) animation->PlaySequence(sequence);
}

bool DiningTable::IsExtended() const {
    // The game sets the extension first, but a save edited by hand or restored in part may hold the
    // board or the cloth alone; only the long table has their sequences.
    return Story::Has(StoryFlag::DiningTableExtended) || Story::Has(StoryFlag::DiningTableHasBoard) ||
           Story::Has(StoryFlag::DiningTableHasTablecloth);
}

void DiningTable::AddedToGame() {
    InteractableEntity::AddedToGame();
    if (IsExtended()) UseExtendedAnimation("LongWithoutLeaf");
    if (Story::Has(StoryFlag::DiningTableHasTablecloth))
        Animation()->PlaySequence("LongWithTableCloth");
    else if (Story::Has(StoryFlag::DiningTableHasBoard))
        Animation()->PlaySequence("LongWithLeaf");
    UpdateItems(false);
}

std::string_view DiningTable::ActionString() const {
    if (!IsExtended()) return "Extend Table";
    return InteractableEntity::ActionString();
}

std::string_view DiningTable::LookAtString() const {
    if (!Story::Has(StoryFlag::DiningTableHasBoard)) return "It is long enough, now,\nbut it is missing a middle...";
    if (!Story::Has(StoryFlag::DiningTableHasTablecloth))
        return "It is long enough, now,\nbut it still looks terrible!";
    if (HasBrollo()) return "All ready to eat!";
    if (IsSet()) return "It is ready for dinner!\nNow all we need is the brollo!";
    if (Story::Has(StoryFlag::MomFreakout))
        return "I should get the all food on the table\nor we'll never have our T-Day dinner!";
    return "All ready for some food!";
}

std::string_view DiningTable::GetItemInteractText(InventoryItem& item) {
    if (GameWorld::KindOf(item) == GameWorld::TableThing::FenceBoard) return "Put Board into Table.";
    return itemText.Join({"Put ", item.ShortName(), " on Table"});
}

bool DiningTable::Interact(Questrel::RoomObject& entity) {
    Questrel::AdventurePlayer* player = GameWorld::Player();
    if (player && &entity == player && !IsExtended()) {
        player->SayText("That should be long enough,\nbut I need something to fill the center.");
        UseExtendedAnimation("LongWithoutLeaf");
        Story::Set(StoryFlag::DiningTableExtended);
        PlaySound("DefaultItem");
        return true;
    }
    return InteractableEntity::Interact(entity);
}

void DiningTable::Refuse(const std::string& line) {
    if (Questrel::AdventurePlayer* player = GameWorld::Player()) player->SayText(line);
}

bool DiningTable::ItemInteract(InventoryItem& item) {
    using Thing = GameWorld::TableThing;
    Questrel::AdventurePlayer* player = GameWorld::Player();
    const Thing thing = GameWorld::KindOf(item);

    if (thing == Thing::FenceBoard) {
        if (!IsExtended()) {
            Refuse("I need to extend the table first.");
            return false;
        }
        if (player) {
            player->SayText("It isn't pretty, but does the job.");
            player->CarriedItem = nullptr;
        }
        Story::SetAndSave(StoryFlag::DiningTableHasBoard);
        GameWorld::RefreshMomReminders();
        // A cloth that an edited save put on before the board stays on it, as a relaunch shows it.
        UseExtendedAnimation(Story::Has(StoryFlag::DiningTableHasTablecloth) ? "LongWithTableCloth" : "");
        PlaySound("DefaultItem");
        return true;
    }
    if (thing == Thing::TableCloth) {
        if (!Story::Has(StoryFlag::DiningTableHasBoard)) {
            Refuse("I need to extend the table first!");
            return false;
        }
        if (player) {
            player->SayText("Nice! That covers up the ugly board.");
            player->CarriedItem = nullptr;
        }
        Story::SetAndSave(StoryFlag::DiningTableHasTablecloth);
        Animation()->PlaySequence("LongWithTableCloth");
        PlaySound("DefaultItem");
        GameWorld::RefreshMomReminders();
        return true;
    }
    if (!Story::Has(StoryFlag::DiningTableHasTablecloth)) {
        Refuse(thing == Thing::Other ? "That's not for dinner!" : "The table isn't ready\nto be set, yet.");
        return false;
    }

    auto serve = [](std::string_view flag) { Story::SetAndSave(flag); };
    switch (thing) {
        case Thing::Brollo:
            if (!GameWorld::IsCooked(item)) {
                Refuse("It isn't cooked yet!");
                return false;
            }
            if (player) player->ClearForceStart();
            Story::Set(StoryFlag::BrolloOnTable);
            Story::SetAndSave(StoryFlag::AdultsSitting);
            if (InGame* state = InGame::Instance()) state->AdultsSitDown(false);
            DoFoodAdded<BrolloFoodItem>("Let's put this in the center!");
            GameWorld::RefreshMomReminders();
            return true;
        case Thing::Yams:
            serve(StoryFlag::YamsOnTable);
            DoFoodAdded<YamsFoodItem>("Yams, check!");
            return true;
        case Thing::Gravy:
            if (!Story::Has(StoryFlag::BoatHasGravy)) {
                Refuse("It's empty!");
                return false;
            }
            serve(StoryFlag::GravyOnTable);
            DoFoodAdded<GravyFoodItem>("Gravy, check!");
            return true;
        case Thing::CranberrySauce:
            serve(StoryFlag::CranberrySauceOnTable);
            DoFoodAdded<CranberrySauceFoodItem>("Cranberry Sauce, check!");
            return true;
        case Thing::JelloSalad:
            serve(StoryFlag::JelloSaladOnTable);
            DoFoodAdded<JelloSaladFoodItem>("Jello salad, check!");
            return true;
        case Thing::MashedPotatoes:
            if (!GameWorld::BowlHasPotatoes(item)) {
                Refuse("The bowl is still empty!");
                return false;
            }
            serve(StoryFlag::MashedPotatoesOnTable);
            DoFoodAdded<MashedPotatoesFoodItem>("Mashed Potatoes, check!\nRight by my chair!");
            return true;
        case Thing::GreenBeans:
            serve(StoryFlag::GreenBeansOnTable);
            DoFoodAdded<GreenBeansFoodItem>("I think I'll put this\non the kid's table!");
            return true;
        default:
            Refuse("That's not for dinner!");
            return false;
    }
}

void DiningTable::DoFoodAdded(TableFoodItem* dish, const std::string& text) {
    if (!dish) throw Jexora::LookupError("DiningTable: no dish sprite in the dining room for \"" + text + "\"");
    UpdateItems(false);
    const bool justCompleted = CheckTableSet() && !HasBrollo();

    Questrel::AdventurePlayer* player = GameWorld::Player();
    if (!player) return;
    player->SayText(text, 3, [player, justCompleted] {
        if (justCompleted) player->SayText("Just need the brollo, now!");
    });

    if (InventoryItem* carried = player->CarriedItem) {
        player->CarriedItem = nullptr;
        if (Questrel::Room* room = carried->Room(); room && room->ContainsObject(*carried))
            room->RemoveObject(*carried, true);
        else if (InGame* state = InGame::Instance(); state && state->Scene)
            state->Scene->RemoveObject(carried->shared_from_this());
    }
    player->Freeze();
    ScriptedWalk::Start(*player, dish->MidX(), [this, player] {
        player->Unfreeze();
        PlaySound("DefaultItem");
    });
}

bool DiningTable::CheckTableSet() {
    for (std::string_view dish :
         {StoryFlag::YamsOnTable, StoryFlag::GravyOnTable, StoryFlag::GreenBeansOnTable,
          StoryFlag::CranberrySauceOnTable, StoryFlag::JelloSaladOnTable, StoryFlag::MashedPotatoesOnTable})
        if (!Story::Has(dish)) return false;
    if (IsSet()) return true;

    Story::Set(StoryFlag::TableIsSet);
    Story::SetAndSave(StoryFlag::PicklesMissing);
    // The pie comes with the set table, in this frame as after a relaunch.
    UpdateItems(false);
    GameWorld::ResetIdleActions(GameWorld::Mom());
    GameWorld::RefreshMomReminders();
    if (InGame* state = InGame::Instance()) state->DoPicklesStuff();
    GameWorld::StartMomHamErrand();
    GameWorld::ResetIdleActions(GameWorld::CousinNina());
    return true;
}

void DiningTable::UpdateItems(bool forceInvisible) {
    Questrel::Room* room = Room();
    if (!room) return;
    for (TableFoodItem* dish : room->FindAllObjectsOfType<TableFoodItem>()) {
        if (forceInvisible) {
            dish->Visible = false;
            continue;
        }
        const bool shown = Story::Has(dish->ShownBy());
        dish->Visible = shown;
        dish->SetCollisionEnabled(shown);
    }
    const bool extraChair = Story::Has(StoryFlag::BrolloInOven);
    for (ExtraChairCenter* chair : room->FindAllObjectsOfType<ExtraChairCenter>()) {
        chair->Visible = extraChair;
        chair->SetCollisionEnabled(extraChair);
    }
}

}  // namespace Brollo
