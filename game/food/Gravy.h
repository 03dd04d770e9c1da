#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// The gravy boat: empty until it is filled at the kitchen stove.
class Gravy : public Questrel::InventoryItem {
public:
    static inline Questrel::WorldInstance<Gravy> Instance;

    /// Shows "Empty".
    Gravy();

    void AddedToGame() override;
    const std::string& Name() const override;
    std::string_view LookAtString() const override;
};

}  // namespace Brollo
