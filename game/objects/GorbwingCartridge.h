#pragma once
#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// The brother's "Gorbwing" game cartridge.
class GorbwingCartridge : public Questrel::InventoryItem {
public:
    GorbwingCartridge();
};

}  // namespace Brollo
