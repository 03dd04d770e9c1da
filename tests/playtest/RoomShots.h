#pragma once
// The playtester's "rooms" mode: a picture of every room of the house and neighbourhood, as the game
// shows it, for looking over the art and the furniture.
#include <string>
#include <vector>

namespace Playtest {

/// `rooms DIR [--real] [--size WxH] [--flags NAME,...] [--room NAME]`, given the words after "rooms".
/// Saves DIR/<Room>.png for each room of a new game, or of a game whose save holds the story flags,
/// or for the one room named; 0 only when every picture was saved and the game logged no failure.
int RunRooms(const std::vector<std::string>& args);

}  // namespace Playtest
