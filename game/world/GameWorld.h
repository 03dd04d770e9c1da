#pragma once
// What the game's objects, characters and story reach of the running world: the state, the player,
// the rooms and the scene, the characters by what is asked of them, the pigeon's perches and the
// dinner table's dishes. Every call does nothing, or answers none, while there is no world or the
// character is absent from it.
#include <memory>
#include <string>
#include <string_view>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"

namespace Jexora {
class JexPixelScene;
}
namespace Questrel {
class BehavingActor;
class InteractableEntity;
class InventoryItem;
class RoomObject;
}  // namespace Questrel

namespace Brollo {

class PigeonPerch;
class Table;

namespace GameWorld {

/// The running adventure state, or none.
Questrel::AdventureGameState* State();
/// The in-game state's player, or none.
Questrel::AdventurePlayer* Player();
bool IsPlayer(const Questrel::RoomObject& entity);
/// The player says the line; nothing without a player.
void PlayerSays(const std::string& text);
void PlayerSays(const std::string& text, float seconds);
/// The in-game state's scene, or none.
std::shared_ptr<Jexora::JexPixelScene> Scene();
/// The one random draw of the game's objects and characters: the game's generator, in [0, 1); 0
/// without one.
float Random();

/// The room of that name, or none when there is no world or no such room.
Questrel::Room* FindRoom(std::string_view roomName);
/// The index-th object of the type in the named room's object order, or none.
template <class T>
T* FindInRoom(std::string_view roomName, std::size_t index = 0) {
    Questrel::Room* room = FindRoom(roomName);
    return room ? room->FindObjectOfType<T>(index) : nullptr;
}
inline bool SameZone(const Questrel::Room* a, const Questrel::Room* b) { return a && b && a->Zone == b->Zone; }

/// Whether the player carries an item of the type.
template <class T>
bool PlayerCarries() {
    Questrel::AdventurePlayer* player = Player();
    return player && dynamic_cast<T*>(player->CarriedItem) != nullptr;
}
/// The item leaves the player's hands, when it is there.
void TakeFromPlayer(Questrel::InventoryItem& item);
/// The item leaves the world's play: out of the player's hands, its container (forced) or its
/// room and the scene. The world keeps it until play ends, so links to it stay valid.
void RemoveFromPlay(Questrel::InventoryItem& item);

Questrel::BehavingActor* Mom();
Questrel::BehavingActor* Dad();
Questrel::BehavingActor* UncleLeon();
Questrel::BehavingActor* Peabody();
Questrel::BehavingActor* Granny();
Questrel::BehavingActor* CousinNina();
Questrel::BehavingActor* MrPickles();

/// The character stops the player and says the line.
void DoPlayerInterrupt(Questrel::BehavingActor* character, const std::string& text);
/// Rebuilds the character's idle actions from the story flags, interrupting what it does.
void ResetIdleActions(Questrel::BehavingActor* character);
/// Mom's reminders to the player follow the story flags again.
void RefreshMomReminders();
/// Mom's errand for the ham, once the table is first set.
void StartMomHamErrand();

/// The main complaint of Granny's bucket for where she is; empty when she is comfortable.
std::string GrannyComplaint();
void TriggerGrannyStory();

/// The dog is in the world and follows the ham bone.
bool DogFollowsBone();
/// Brings the lost dog out in the room, his middle at the x, on the middle floor line.
void MakeMrPickles(Questrel::Room& room, float midX);

void LeonFreakOut();
void LeonCalm();
void LeonCheer();

/// Sends Dad to use the entity, interrupting what he does.
void SendDadTo(Questrel::InteractableEntity& entity);
/// Stops Dad when he is using the entity.
void StopDadAt(const Questrel::InteractableEntity& entity);

void DisruptCrow();

/// The pigeon's perch on the object at the offset.
PigeonPerch* AddPerch(Questrel::RoomObject& object, float xOffset, float yOffset);
void RemovePerches(Questrel::RoomObject& object);
void DisturbPerch(PigeonPerch* perch);

/// What a carried item is to the dining table.
enum class TableThing {
    Other,
    FenceBoard,
    TableCloth,
    Brollo,
    Yams,
    Gravy,
    CranberrySauce,
    JelloSalad,
    MashedPotatoes,
    GreenBeans
};

TableThing KindOf(Questrel::InventoryItem& item);
/// Whether the item is a cooked brollo.
bool IsCooked(Questrel::InventoryItem& item);
/// Whether the item is the potato bowl with potatoes in it.
bool BowlHasPotatoes(Questrel::InventoryItem& item);

/// The seated characters eat.
void SetEating(bool eat);
/// Everybody but the player and the cat leaves the night scene.
void RemoveDinerGuests();
void PlaceSnowballBeside(Questrel::AdventurePlayer& player);
void SnowballJumps();
void HidePotatoes();
/// A new pie on the table, forced.
void PutPieOn(Table& table);

}  // namespace GameWorld
}  // namespace Brollo
