#pragma once
// Who holds the player still, as far as the game lets it be read from outside: a character whose
// "Interrupted" hold names the player, the player's own line, a scripted walk, the edit cursor.
// Everything that reads it is here, so that it changes in one place when the game tells more.
#include <string>
#include <typeinfo>
#include <vector>

namespace Jexora {
class JexObject;
}

namespace Playtest {

class Driver;

/// Who holds the player and with which line, in words; "nobody that can be seen" when none is.
std::string WhoHoldsThePlayer(const Driver& d);
/// The scripted walks in the scene now.
std::vector<const Jexora::JexObject*> ScriptedWalks(const Driver& d);
/// A readable name of the object's class.
std::string TypeName(const std::type_info& type);

}  // namespace Playtest
