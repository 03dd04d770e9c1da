/*
 * Sets the names and the look-at text of the cartridge item, nothing more.
 */
#include "game/objects/GorbwingCartridge.h"

namespace Brollo {

GorbwingCartridge::GorbwingCartridge() : InventoryItem("GorbwingCartridge") {
    SetName("Gorbwing Video Game");
    SetShortName("Video Game");
    SetLookAtString("It is a game cartridge for my Brother's system.");
}

}  // namespace Brollo
