#pragma once
// The game's placeable room-object types: what the room layouts name and what the edit mode
// browses and places.

namespace Questrel {
class ItemInventory;
}

namespace Brollo {

/// Adds the game's categories of placeable types to the catalogue, by class name in browsing order.
void AddPlaceableTypes(Questrel::ItemInventory& catalogue);

}  // namespace Brollo
