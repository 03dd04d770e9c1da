/*
 * Sets up the folded tablecloth item with its image, name and look text.
 */
#include "game/story/TableCloth.h"

namespace Brollo {

TableCloth::TableCloth() : InventoryItem("TableClothFolded") {
    SetName("Tablecloth");
    SetLookAtString("It's got a Fall-inspired print.");
}

}  // namespace Brollo
