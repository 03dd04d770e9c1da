#pragma once
// The fridges, cupboard, counters, shelves and panels of the two kitchens.
#include <string>

#include "adventure/items/ItemContainer.h"
#include "adventure/items/OpenableContainer.h"
#include "adventure/objects/SimpleObjects.h"

namespace Brollo {

class Fridge : public Questrel::OpenableContainer {
public:
    Fridge();
};

class PeabodyBuiltinFridge : public Questrel::OpenableContainer {
public:
    PeabodyBuiltinFridge();
};

/// Only Mr. Peabody opens it; it takes no items from the player.
class PeabodyBuiltinCupboard : public Questrel::OpenableContainer {
public:
    PeabodyBuiltinCupboard();
    bool CanInteract(Questrel::RoomObject& entity) override;
};

/// Always open; names the item by its short name.
class KitchenCounter : public Questrel::ItemContainer {
public:
    KitchenCounter();
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
};

/// Always open; names the item by its full name.
class PeabodyBuiltinCounter : public Questrel::ItemContainer {
public:
    PeabodyBuiltinCounter();
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
};

class KitchenShelf : public Questrel::SimpleWallObject {
public:
    KitchenShelf();
};

class PeabodyBuiltinShelf : public Questrel::SimpleWallObject {
public:
    PeabodyBuiltinShelf();
};

class PeabodyBuiltinTopPiece : public Questrel::SimpleWallObject {
public:
    PeabodyBuiltinTopPiece();
};

class PeabodyBuiltinEndPiece : public Questrel::SimpleWallObject {
public:
    PeabodyBuiltinEndPiece() : SimpleWallObject("PeabodyBuiltinEndPiece") {}
};

class PeabodyBuiltinCooktop : public Questrel::SimpleObject {
public:
    PeabodyBuiltinCooktop() : SimpleObject("PeabodyBuiltinCooktop") {}
};

class PeabodyBuiltinSidePiece : public Questrel::SimpleObject {
public:
    PeabodyBuiltinSidePiece() : SimpleObject("PeabodyBuiltinSidePiece") {}
};

class PeabodyBuiltinTallCupboard : public Questrel::SimpleObject {
public:
    PeabodyBuiltinTallCupboard();
};

}  // namespace Brollo
