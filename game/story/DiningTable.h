#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/WorldInstance.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

class TableFoodItem;

/// The dining table, the story's central puzzle: extended, boarded, covered, then laid with the six
/// side dishes and at last the brollo. Each stage is a story flag and a sequence of its animation.
class DiningTable : public Questrel::InteractableEntity {
public:
    static inline Questrel::WorldInstance<DiningTable> Instance;

    DiningTable();

    bool IsSet() const { return Story::Has(StoryFlag::TableIsSet); }
    /// The long form: extended, or holding the board or the cloth.
    bool IsExtended() const;
    bool HasYams() const { return Story::Has(StoryFlag::YamsOnTable); }
    bool HasBrollo() const { return Story::Has(StoryFlag::BrolloOnTable); }
    bool HasGravy() const { return Story::Has(StoryFlag::GravyOnTable); }
    bool HasGreenBeans() const { return Story::Has(StoryFlag::GreenBeansOnTable); }
    bool HasCranberrySauce() const { return Story::Has(StoryFlag::CranberrySauceOnTable); }
    bool HasJelloSalad() const { return Story::Has(StoryFlag::JelloSaladOnTable); }
    bool HasMashedPotatoes() const { return Story::Has(StoryFlag::MashedPotatoesOnTable); }
    bool HasSlicedHam() const { return Story::Has(StoryFlag::SlicedHamOnTable); }

    void AddedToGame() override;
    std::string_view ActionString() const override;
    std::string_view LookAtString() const override;
    bool CanItemInteract(Questrel::InventoryItem&) override { return true; }
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    bool ItemInteract(Questrel::InventoryItem& item) override;
    bool Interact(Questrel::RoomObject& entity) override;

    /// Shows each dish exactly when its flag is set.
    void UpdateItems() { UpdateItems(false); }
    /// With forceInvisible every dish is hidden.
    void UpdateItems(bool forceInvisible);
    /// Whether all six side dishes are there; the first time, the table is set.
    bool CheckTableSet();

    /// The common end of putting a dish on the table: the player serves it at that dish's place.
    template <class Dish>
    void DoFoodAdded(const std::string& text) {
        Questrel::Room* room = Room();
        DoFoodAdded(room ? room->FindObjectOfType<Dish>() : nullptr, text);
    }

private:
    void DoFoodAdded(TableFoodItem* dish, const std::string& text);
    void UseExtendedAnimation(const std::string& sequence);
    void Refuse(const std::string& line);
};

}  // namespace Brollo
