/*
 * Gives the yard items their names and look-at texts; the heater recognises its tank by C++ type,
 * not by these strings.
 */
#include "game/yard/YardItems.h"

namespace Brollo {

Crowbar::Crowbar() : InventoryItem("CrowbarFlat") { SetName("Crowbar"); }

PropaneTank::PropaneTank() : InventoryItem("PropaneTank") {
    SetName("Propane Tank");
    SetLookAtString("It is an extra propane tank.");
}

FenceBoardItem::FenceBoardItem() : InventoryItem("FenceBoardItem") {
    SetName("Fence Board");
    SetLookAtString("I pried it off of Mr. Peabody's fence.");
}

}  // namespace Brollo
