#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"

namespace Brollo {

/// An ingredient whose image holds an unused and a used frame of the given art-pixel size.
class IngredientItem : public Questrel::InventoryItem {
public:
    IngredientItem(const std::string& ingredient, int width, int height);

    /// Its name reads as a plural ("some Raisins").
    bool IsNamePlural = true;
};

}  // namespace Brollo
