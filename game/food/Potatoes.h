#pragma once
#include <string>
#include <utility>
#include <vector>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The potato pot on the kitchen table: peeled once the pigeon is scared off, cooked after Mom's
/// freak-out, then seasoned with milk, butter and salt, mashed and served into the bowl.
class Potatoes : public Questrel::InteractableEntity {
public:
    static inline Questrel::WorldInstance<Potatoes> Instance;

    Potatoes();

    bool Peeled() const;
    bool Cooked() const;
    bool Mashed() const;
    bool HaveAllIngredients() const { return ingredients.size() >= 3; }
    bool HasIngredient(const std::string& shortName) const;
    /// Plays one of the sequences "Unpeeled", "Peeled" or "PotatoPot".
    void Play(const std::string& sequenceName);

    const std::string& Name() const override;
    void AddedToRoom() override;
    std::string_view LookAtString() const override;
    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;

private:
    /// Whether the item was taken as an ingredient.
    bool AddIngredient(Questrel::InventoryItem& item);

    /// Ingredient short names in the order added (in memory only).
    std::vector<std::pair<std::string, bool>> ingredients;
};

}  // namespace Brollo
