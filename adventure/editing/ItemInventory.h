#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "adventure/editing/ItemInfoCategory.h"
#include "adventure/rooms/RoomObjectTypes.h"

namespace Questrel {

class RoomObject;

/// The item catalogue: the placeable room-object types by category, in browsing order, and by
/// name. Room layouts name their objects through it and the edit mode lifts, browses and places
/// what it lists.
class ItemInventory : public RoomObjectTypes {
public:
    /// The catalogue made last, or none.
    static inline ItemInventory* Instance = nullptr;

    /// Empty; becomes Instance.
    ItemInventory();
    ~ItemInventory() override;
    ItemInventory(const ItemInventory&) = delete;
    ItemInventory& operator=(const ItemInventory&) = delete;

    /// In browsing order.
    std::vector<ItemInfoCategory> ItemCategories;

    /// Appends the category and indexes its entries by name; a repeated name resolves to the
    /// newer entry.
    void AddItemCategory(const ItemInfoCategory& category);
    bool IsBrowseable(const std::string& typeName) const;
    /// Whether the object's exact type is catalogued.
    bool IsBrowseable(const RoomObject& object) const;
    /// Throws LookupError for a name not catalogued.
    const RoomObjectType& GetItemType(const std::string& itemTypeName) const;
    /// Throws LookupError for a name not catalogued.
    const ItemInfo& GetItemInfo(const std::string& itemTypeName) const;

    const RoomObjectType* FindType(const std::string& name) const override;
    const RoomObjectType* FindType(std::type_index type) const override;
    /// Throws LookupError for a name not catalogued.
    void DecrementAvailable(const std::string& itemTypeName) override;
    void IncrementAvailable(const std::string& itemTypeName) override;

private:
    struct Position {
        std::size_t Category;
        std::size_t Item;
    };
    ItemInfo& Entry(const std::string& itemTypeName);
    const ItemInfo* FindEntry(const std::string& itemTypeName) const;

    std::unordered_map<std::string, Position> byName;
    std::unordered_map<std::type_index, Position> byType;
};

}  // namespace Questrel
