/*
 * Keeps the catalogue and finds its entries by class name or by exact C++ type. Both maps store
 * category and item indices instead of pointers, so they stay valid when the vectors grow. They
 * are filled in AddItemCategory alone, so reordering or erasing in the public ItemCategories would
 * leave them pointing at wrong entries.
 */
#include "adventure/editing/ItemInventory.h"

#include <typeinfo>

#include "adventure/objects/RoomObject.h"
#include "engine/core/Errors.h"

namespace Questrel {

ItemInventory::ItemInventory() { Instance = this; }

ItemInventory::~ItemInventory() {
    // A newer catalogue may have taken over Instance, and it must stay registered.
    if (Instance == this) Instance = nullptr;
}

void ItemInventory::AddItemCategory(const ItemInfoCategory& category) {
    ItemCategories.push_back(category);
    std::size_t categoryIndex = ItemCategories.size() - 1;
    const auto& items = ItemCategories.back().Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The second entry of the third category gets position {2, 1}. An older entry of the same
        // name stays in its category's list but is no longer found by name.
        byName.insert_or_assign(items[i].Type.Name, Position{categoryIndex, i});
        byType.insert_or_assign(items[i].Type.Type, Position{categoryIndex, i});
    }
}

bool ItemInventory::IsBrowseable(const std::string& typeName) const { return byName.contains(typeName); }

bool ItemInventory::IsBrowseable(const RoomObject& object) const {
    // typeid gives the object's dynamic type, so an object of a derived class does not match its
    // base class's entry.
    return byType.contains(std::type_index(typeid(object)));
}

const ItemInfo* ItemInventory::FindEntry(const std::string& itemTypeName) const {
    auto found = byName.find(itemTypeName);
    if (found == byName.end()) return nullptr;
    return &ItemCategories[found->second.Category].Items[found->second.Item];
}

ItemInfo& ItemInventory::Entry(const std::string& itemTypeName) {
    // The cast is sound because this method is not const, so the catalogue may be changed.
    return const_cast<ItemInfo&>(GetItemInfo(itemTypeName));
}

const ItemInfo& ItemInventory::GetItemInfo(const std::string& itemTypeName) const {
    const ItemInfo* entry = FindEntry(itemTypeName);
    if (!entry) throw Jexora::LookupError("ItemInventory: no catalogued type named " + itemTypeName);
    return *entry;
}

const RoomObjectType& ItemInventory::GetItemType(const std::string& itemTypeName) const {
    return GetItemInfo(itemTypeName).Type;
}

const RoomObjectType* ItemInventory::FindType(const std::string& name) const {
    const ItemInfo* entry = FindEntry(name);
    return entry ? &entry->Type : nullptr;
}

const RoomObjectType* ItemInventory::FindType(std::type_index type) const {
    auto found = byType.find(type);
    if (found == byType.end()) return nullptr;
    return &ItemCategories[found->second.Category].Items[found->second.Item].Type;
}

// There is no lower limit: from the initial 0 the count goes to -1.
void ItemInventory::DecrementAvailable(const std::string& itemTypeName) { --Entry(itemTypeName).NumAvailable; }

void ItemInventory::IncrementAvailable(const std::string& itemTypeName) { ++Entry(itemTypeName).NumAvailable; }

}  // namespace Questrel
