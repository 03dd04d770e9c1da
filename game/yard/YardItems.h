#pragma once
// The plain tools and parts of the yard puzzles.
#include "adventure/items/InventoryItem.h"

namespace Brollo {

class Crowbar : public Questrel::InventoryItem {
public:
    Crowbar();
};

class PropaneTank : public Questrel::InventoryItem {
public:
    PropaneTank();
};

/// The loose board pried off the neighbour's fence; it fills the gap of the dinner table.
class FenceBoardItem : public Questrel::InventoryItem {
public:
    FenceBoardItem();
};

}  // namespace Brollo
