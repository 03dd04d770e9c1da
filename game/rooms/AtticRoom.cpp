/*
 * Puts the floor lines at offsets of 0, 1 and 2 art pixels and lights the room from a level shared
 * by all attic rooms.
 */
#include "game/rooms/AtticRoom.h"

#include "engine/core/JexGame.h"

namespace Brollo {

AtticRoom::AtticRoom(const std::string& backdropName) : BrolloRoom(backdropName) {
    FloorFrontOffset = 0;
    FloorMidOffset = Jexora::JexGame::PixelScale;
    FloorBackOffset = 2 * Jexora::JexGame::PixelScale;
}

float AtticRoom::LightLevel() const { return AtticLightLevel; }

}  // namespace Brollo
