#pragma once
// Furniture that holds one item: tables and shelves always open, the closet, bin and box that
// open and close. Each fixes where the item lies, how large it may be and its action text.
#include <string>

#include "adventure/items/ItemContainer.h"
#include "adventure/items/OpenableContainer.h"

namespace Brollo {

/// An always-open holder whose action text is "Put " + the item's short name + an ending.
class ItemHolder : public Questrel::ItemContainer {
public:
    ItemHolder(const std::string& imageName, std::string textEnding);
    /// Empty for the container's own text.
    std::string TextEnding;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
};

class CafeTable : public ItemHolder {
public:
    CafeTable();
};

class EndTable : public ItemHolder {
public:
    EndTable();
};

class RoundTable : public ItemHolder {
public:
    RoundTable();
};

class SmallTable : public ItemHolder {
public:
    SmallTable();
};

class Table : public ItemHolder {
public:
    Table();
};

class Cupboard : public ItemHolder {
public:
    Cupboard();
};

class Dresser : public ItemHolder {
public:
    Dresser();
};

class Shelves : public ItemHolder {
public:
    Shelves();

protected:
    Shelves(const std::string& imageName, int maxWidthArt, int maxHeightArt);
};

class ShelvesOutside : public Shelves {
public:
    ShelvesOutside();
};

class NarrowShelves : public ItemHolder {
public:
    NarrowShelves();
};

/// Shows what hangs on it; nothing can be put on it.
class CoatRack : public ItemHolder {
public:
    CoatRack();
};

class WhiteSofa : public ItemHolder {
public:
    WhiteSofa();
};

/// Reached only over its body while closed; open, its door widens it.
class LinenCloset : public Questrel::OpenableContainer {
public:
    LinenCloset();
    JexMath::Rectangle BoundingBox() const override;
};

class StorageBin : public Questrel::OpenableContainer {
public:
    StorageBin();
};

/// Its item lies just behind it.
class StorageBox : public Questrel::OpenableContainer {
public:
    StorageBox();
};

}  // namespace Brollo
