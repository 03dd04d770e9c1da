/*
 * Gives food and yard code its access to the player, the scene and the random generator, and takes
 * items out of the world. Everything is looked up at the moment of the call and tested for null,
 * so nothing goes stale here between calls.
 */
#include "game/world/FoodWorld.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexRandom.h"

namespace Brollo::FoodWorld {

Questrel::AdventurePlayer* Player() {
    auto* state = Questrel::AdventureGameState::Instance;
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

// The draw is passed on unclamped, so code that scales it to an index must allow for a result of
// 1.
float Random() { return Jexora::JexGame::Random ? Jexora::JexGame::Random->Next() : 0.0f; }

std::shared_ptr<Jexora::JexPixelScene> Scene() {
    auto* state = Questrel::AdventureGameState::Instance;
    return state ? state->Scene : nullptr;
}

void TakeFromPlayer(Questrel::InventoryItem& item) {
    Questrel::AdventurePlayer* player = Player();
    if (player && player->CarriedItem == &item) player->CarriedItem = nullptr;
}

// The places are tried in order and the first match ends the search, so an item in a container is
// not looked for in a room as well.
void RemoveFromPlay(Questrel::InventoryItem& item) {
    Questrel::AdventurePlayer* player = Player();
    if (player && player->CarriedItem == &item) {
        // A carried item is in no room or scene.
        player->CarriedItem = nullptr;
    } else if (item.Container) {
        item.Container->RemoveItem(item, true);
    } else if (Questrel::Room* room = item.Room(); room && room->ContainsObject(item)) {
        // Having a room is not enough: the room must also list the item, otherwise the scene is
        // tried.
        room->RemoveObject(item, true);
    } else if (auto scene = item.Jexora::JexObject::Scene()) {
        scene->RemoveObject(item.shared_from_this());
    }
}

}  // namespace Brollo::FoodWorld
