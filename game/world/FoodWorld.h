#pragma once
// What the food and yard objects reach of the running world: the player, the scene, and taking
// an item out of the world.
#include <memory>
#include <string>

namespace Jexora {
class JexPixelScene;
}
namespace Questrel {
class AdventurePlayer;
class InventoryItem;
class RoomObject;
}  // namespace Questrel

namespace Brollo::FoodWorld {

/// The in-game state's player, or none.
Questrel::AdventurePlayer* Player();
bool IsPlayer(const Questrel::RoomObject& entity);
/// The player says the line; nothing without a player.
void PlayerSays(const std::string& text);
void PlayerSays(const std::string& text, float seconds);
/// A draw of the game's random generator in [0, 1]; 0 without one.
float Random();
/// The in-game state's scene, or none.
std::shared_ptr<Jexora::JexPixelScene> Scene();
/// The item leaves the player's hands, when it is there.
void TakeFromPlayer(Questrel::InventoryItem& item);
/// The item leaves the world's play: out of the player's hands, its container (forced) or its
/// room and the scene. The world keeps it until play ends, so links to it stay valid.
void RemoveFromPlay(Questrel::InventoryItem& item);

}  // namespace Brollo::FoodWorld
