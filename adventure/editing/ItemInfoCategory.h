#pragma once
#include <string>
#include <utility>
#include <vector>

#include "adventure/editing/ItemInfo.h"

namespace Questrel {

/// A named group of catalogue entries, in browsing order; its name is shown on its button.
struct ItemInfoCategory {
    ItemInfoCategory() = default;
    ItemInfoCategory(std::string name, std::vector<ItemInfo> items) : Name(std::move(name)), Items(std::move(items)) {}

    std::string Name;
    std::vector<ItemInfo> Items;
};

}  // namespace Questrel
