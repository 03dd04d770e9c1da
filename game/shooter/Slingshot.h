#pragma once
#include <memory>
#include <string>

#include "adventure/items/InventoryItem.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Vector2.h"

namespace Jexora {
class HelpDisplay;
}

namespace Brollo {

/// The player's old slingshot; loaded with the sprouts it becomes the "BrusselShooter", the one
/// ranged tool of the game. The player character aims and fires it through Shoot and DrawShotPath.
class Slingshot : public Questrel::InventoryItem {
public:
    /// Loaded at once when "HaveBrusselShooter" is set.
    Slingshot();

    bool IsBrusselShooter = false;

    /// Loads the slingshot; in the player's hands it shows the aim button and explains itself.
    void CreateBrusselShooter();
    const std::shared_ptr<Jexora::HelpDisplay>& HelpPanel() const { return helpDisplay; }

    /// Fires one shot from the position with the velocity, into the entity's room.
    static void Shoot(Questrel::RoomObject& entity, Jexora::JexColor color, JexMath::Vector2 position, float dx,
                      float dy);
    /// The slingshot at the point and, for a long enough aim, three aiming dots along the direction.
    static void DrawShotPath(JexMath::Vector2 point, JexMath::Vector2 direction);

    bool CanItemInteract(Questrel::InventoryItem& item) override;
    std::string_view GetItemInteractText(Questrel::InventoryItem& item) override;
    /// The carried sprouts on the lying slingshot load it; always false.
    bool ItemInteract(Questrel::InventoryItem& item) override;
    Questrel::InventoryItem* Pickup(Questrel::RoomObject& entity, bool playSound) override;
    bool CanPutInContainer(Questrel::ItemContainer& container) override;
    using InventoryItem::Drop;
    bool Drop(float x, float y, Questrel::Room* room) override;

private:
    std::shared_ptr<Jexora::HelpDisplay> helpDisplay;
};

}  // namespace Brollo
