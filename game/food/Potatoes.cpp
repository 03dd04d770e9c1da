/*
 * Takes the potatoes through their stages: peeled, cooked, seasoned, mashed and served. Peeling,
 * cooking and mashing are read from story flags, while the seasoning is a list held in this
 * object. Items used on the pot reach ItemInteract, which sorts them into masher, bowl or possible
 * ingredient, and AddIngredient judges the last group. Mashing needs three ingredients, and
 * serving needs the mashed flag.
 */
#include "game/food/Potatoes.h"

#include <algorithm>
#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "engine/core/JexGame.h"
#include "engine/graphics/JexAnimation.h"
#include "game/food/MashedPotatoBowl.h"
#include "game/food/PlainFoodItems.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using Questrel::InventoryItem;

namespace {

// Does nothing when there is no game instance.
void PlayGameSound(const std::string& name) {
    if (Jexora::JexGame::Instance) Jexora::JexGame::Instance->PlaySound(name);
}

/// The line for each ingredient the potatoes take, by short name.
const char* IngredientLine(const std::string& shortName) {
    // The match is exact, including capitals. A null result means the item is no ingredient, and
    // AddIngredient relies on that to refuse it.
    if (shortName == "Milk") return "Milk will make them creamy!";
    if (shortName == "Butter") return "Butter - I'll just\nadd the whole stick...";
    if (shortName == "Salt") return "Potatoes always\nneed a bit of salt.";
    return nullptr;
}

}  // namespace

Potatoes::Potatoes() {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Potatoes"));
    SetName("Potatoes");
    SetVerticalStackable(Questrel::EItemStackable::Bottom);
    depth = 0.6f;
    InteractDepthOffset = -0.06f;
}

// The stages are not stored in the object; each call asks the story, so a newly set flag counts at
// once.
bool Potatoes::Peeled() const { return Story::Has(StoryFlag::ScaredPigeon); }
bool Potatoes::Cooked() const { return Story::Has(StoryFlag::MomFreakout); }
bool Potatoes::Mashed() const { return Story::Has(StoryFlag::PotatoesMashed); }

bool Potatoes::HasIngredient(const std::string& shortName) const {
    return std::any_of(ingredients.begin(), ingredients.end(),
                       [&](const auto& entry) { return entry.first == shortName; });
}

void Potatoes::Play(const std::string& sequenceName) { Animation()->PlaySequence(sequenceName); }

const std::string& Potatoes::Name() const {
    static const std::string seasoned = "Seasoned Potatoes", plain = "Potatoes";
    return HaveAllIngredients() ? seasoned : plain;
}

void Potatoes::AddedToRoom() {
    InteractableEntity::AddedToRoom();
    // Once the potatoes are cooked, the sequence is left as it is.
    if (!Cooked()) Play(Peeled() ? "Peeled" : "Unpeeled");
}

std::string_view Potatoes::LookAtString() const {
    // The latest stage is tested first, because the earlier flags can still be set when the
    // potatoes are mashed.
    if (Mashed()) {
        MashedPotatoBowl* bowl = MashedPotatoBowl::Instance.Get();
        // With no bowl in the world, the line about leftovers is used.
        if (bowl && !bowl->HasPotatoes) return "They are mashed - I just\nneed something to serve them in.";
        return "There are still more\nif we need them.";
    }
    if (Cooked()) {
        if (HaveAllIngredients()) return "All ready to mash!";
        if (!ingredients.empty()) return "They need more seasoning.";
        return "They're cooked, but they're\nnot seasoned or mashed.\nThey need my help!";
    }
    return Peeled() ? "Dad finally finished peeling them." : "They aren't even peeled yet.";
}

bool Potatoes::CanItemInteract(InventoryItem& item) { return Cooked(); }

std::string_view Potatoes::GetItemInteractText(InventoryItem& item) {
    if (!Cooked()) return {};
    if (dynamic_cast<MashedPotatoBowl*>(&item)) return "Put Potatoes into Bowl";
    if (dynamic_cast<Masher*>(&item)) return "Mash the Potatoes";
    // A string_view is returned, so the joined text must outlive this call; a local string would
    // leave it dangling. Milk gives "Add Milk to Potatoes".
    return itemText.Join({"Add ", item.ShortName(), " to Potatoes"});
}

bool Potatoes::ItemInteract(InventoryItem& item) {
    if (dynamic_cast<Masher*>(&item)) {
        // The masher is taken from the player only on success, though both outcomes return true.
        if (HaveAllIngredients()) {
            GameWorld::PlayerSays("Here we go!\nMash those potatoes!");
            GameWorld::TakeFromPlayer(item);
            Story::SetAndSave(StoryFlag::PotatoesMashed);
            PlayGameSound("DefaultItem");
        } else {
            GameWorld::PlayerSays("They aren't ready\nto be mashed yet.");
        }
        return true;
    }
    if (auto* bowl = dynamic_cast<MashedPotatoBowl*>(&item)) {
        if (!Mashed()) {
            GameWorld::PlayerSays("I need to mash them first!");
            return false;
        }
        if (bowl->HasPotatoes) {
            GameWorld::PlayerSays("I already filled the bowl!");
            return false;
        }
        GameWorld::PlayerSays("This bowl is perfect for\nserving them.");
        // The field and the sequence change together: the bowl chooses its picture only when added
        // to the game, while its name and look-at line follow the field. The player keeps the
        // bowl.
        bowl->HasPotatoes = true;
        bowl->Animation()->PlaySequence("Full");
        PlaySound("DefaultItem");
        return true;
    }
    // The item leaves the player only after it was accepted, so a refused one stays in hand.
    if (!AddIngredient(item)) return false;
    GameWorld::TakeFromPlayer(item);
    return true;
}

bool Potatoes::AddIngredient(InventoryItem& item) {
    const std::string& shortName = item.ShortName();
    // HaveAllIngredients only counts entries, so duplicates must be stopped here. After milk and
    // butter, a second milk is refused and the count stays at 2; salt then makes it 3.
    if (HasIngredient(shortName)) {
        GameWorld::PlayerSays("I've already added\nenough " + shortName + ".", 2);
        return false;
    }
    const char* line = IngredientLine(shortName);
    if (!line) {
        GameWorld::PlayerSays("I don't think so!");
        return false;
    }
    // Stored before the check below, so that the third ingredient already counts and brings the
    // hint about mashing.
    ingredients.emplace_back(shortName, true);
    // Without a player the ingredient is still added and only the spoken line is dropped.
    if (Questrel::AdventurePlayer* player = GameWorld::Player()) {
        if (HaveAllIngredients())
            player->SayText(line, 2, [player] { player->SayText("Now I just need\nto mash them!"); });
        else
            player->SayText(line, 2);
    }
    PlayGameSound("DefaultItem");
    return true;
}

}  // namespace Brollo
