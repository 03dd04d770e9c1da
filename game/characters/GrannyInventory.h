#pragma once
#include <string>

#include "adventure/items/InventoryItem.h"

namespace Brollo {

class Granny;

/// What the player carries while pushing Granny; dropping it lets go of her.
class GrannyInventory : public Questrel::InventoryItem {
public:
    explicit GrannyInventory(Granny& granny);

    void AddedToRoom() override { InventoryItem::AddedToRoom(); }
    void AppendDropActionString(std::string& builder) const override;
    bool Drop(Questrel::RoomObject& entity, bool useMomentum) override;
    bool Drop(float x, float y, Questrel::Room* room) override;

private:
    Granny* granny;
};

}  // namespace Brollo
