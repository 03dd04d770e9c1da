#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Questrel {

class InventoryItem;

/// A piece of furniture or a fixture that holds at most one item, shown lying on its top while
/// the container is open. Shelves and tables are always open; openable containers open and close.
class ItemContainer : public InteractableEntity {
public:
    ItemContainer();
    explicit ItemContainer(const std::string& imageName);

    /// The one item held.
    InventoryItem* Item = nullptr;
    /// The item's depth relative to the container's (negative: in front).
    float ItemDepthOffset = -0.001f;
    /// Centre the item when ItemXOffset is 0.
    bool CenterItemX = true;
    /// The player may put items into it.
    bool AcceptsItems = true;
    /// Widest item accepted; 0 or less means the container's width less two art pixels.
    int MaxItemWidth = 0;
    /// Tallest item accepted.
    int MaxItemHeight;

    /// Shows and gives access to its item.
    virtual bool Open() const { return open; }
    virtual void SetOpen(bool value) { open = value; }
    virtual float ItemXOffset() const { return itemXOffset; }
    virtual void SetItemXOffset(float value) { itemXOffset = value; }
    /// How far the item's bottom sits below the container's top.
    virtual float ItemYOffset() const { return itemYOffset; }
    virtual void SetItemYOffset(float value) { itemYOffset = value; }
    /// Whether the item went in; a full container refuses even when forced.
    virtual bool AddItem(InventoryItem& item, bool force);
    /// Gives up the held item (whatever the argument); false when closed and not forced, or empty.
    virtual bool RemoveItem(InventoryItem& item, bool force);
    /// Lays the held item on the container and into the container's room.
    virtual void PlaceItem();
    virtual void CenterItem();

    bool CanItemInteract(InventoryItem& item) override;
    std::string_view GetItemInteractText(InventoryItem& item) override;
    bool ItemInteract(InventoryItem& item) override;
    void AddedToRoom() override;
    void RemovedFromRoom() override;

protected:
    /// Takes the held item out of the room and the scene; it stays the container's.
    void HideItem();

    bool open = false;
    float itemXOffset = 0;
    float itemYOffset;
    float savedItemDepth = 0;
    float savedItemCollisionPriority = 0;
};

}  // namespace Questrel
