#pragma once
// Lookups that the characters make when an action runs rather than when it is built: the targets
// of idle actions may not exist yet when the list is made.
#include <string>
#include <string_view>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"

namespace Brollo::Characters {

inline Questrel::AdventureGameState* State() { return Questrel::AdventureGameState::Instance; }

/// The player of the running world, or none.
inline Questrel::AdventurePlayer* ThePlayer() {
    Questrel::AdventureGameState* state = State();
    return state ? state->Player : nullptr;
}

/// The room of that name, or none when there is no world or no such room.
inline Questrel::Room* FindRoom(std::string_view roomName) {
    Questrel::AdventureGameState* state = State();
    return state ? state->FindRoom(roomName) : nullptr;
}

/// The index-th object of the type in the named room's object order, or none.
template <class T>
T* FindInRoom(std::string_view roomName, std::size_t index = 0) {
    Questrel::Room* room = FindRoom(roomName);
    return room ? room->FindObjectOfType<T>(index) : nullptr;
}

/// A random number in [0, 1).
inline float Random() { return Jexora::JexGame::Random ? Jexora::JexGame::Random->Next() : 0.0f; }

inline bool SameZone(const Questrel::Room* a, const Questrel::Room* b) { return a && b && a->Zone == b->Zone; }

/// Whether the player carries an item of the type.
template <class T>
bool PlayerCarries() {
    Questrel::AdventurePlayer* player = ThePlayer();
    return player && dynamic_cast<T*>(player->CarriedItem) != nullptr;
}

}  // namespace Brollo::Characters
