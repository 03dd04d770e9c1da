/*
 * Makes a Door with its own action text and sound.
 */
#include "adventure/rooms/Stairs.h"

namespace Questrel {

Stairs::Stairs(const std::string& imageName) : Door(imageName) {
    SetActionString("Take Stairs");
    DoorSound = "Stairs";
}

}  // namespace Questrel
