#pragma once
#include <string>

#include "adventure/items/MovingRoomObject.h"

namespace Questrel {

class ItemContainer;
class Room;

/// A carriable object: it lies in a room and falls, a carrier picks it up, uses it on other
/// objects, drops it (tossed a little forward) or puts it into a container. It is always in
/// exactly one place: a room, a container, or a carrier's hands.
class InventoryItem : public MovingRoomObject {
public:
    /// The running depth step shared by all items; the in-game state resets it at each start.
    static inline float DepthOffset = 0;

    /// Depth 0.3 plus the next depth step, collision group "InventoryItem" at priority 0.7.
    InventoryItem();
    explicit InventoryItem(const std::string& imageName);

    /// The container that holds the item, if any.
    ItemContainer* Container = nullptr;
    /// Given back to the item each time it is dropped into a room.
    float BaseGravity;
    /// Played on picking up, dropping and putting into a container.
    std::string Sound = "DefaultItem";
    /// Is useful to carry: can be used on objects at all.
    bool IsInteractable = true;
    /// Said by the player the first time the player picks the item up; cleared after use.
    std::string InitialPickupText;

    /// While it lies in a room, the player's carried item can be used on it.
    virtual bool IsItemInteractable() const { return isItemInteractable; }
    virtual void SetIsItemInteractable(bool value) { isItemInteractable = value; }
    virtual bool CanDrop() const { return canDrop; }
    virtual void SetCanDrop(bool value) { canDrop = value; }
    /// "an" before a vowel, else "a".
    virtual std::string IndefiniteArticle() const;
    virtual void AppendDropActionString(std::string& builder) const;
    virtual void AppendTakeActionString(std::string& builder) const;
    virtual bool CanPickup() { return true; }
    /// The item the picker now holds, or none when a container refuses to give it up.
    virtual InventoryItem* Pickup(RoomObject& entity, bool playSound);
    virtual void DoExtraPickupStuff(RoomObject& entity);
    virtual bool CanPutInContainer(ItemContainer& container) { return true; }
    /// Lets the item go in front of the carrier, tossed forward when in the current zone.
    virtual bool Drop(RoomObject& entity, bool useMomentum);
    /// Puts the item into the room at (x, y), onto the floor if it would be below it.
    virtual bool Drop(float x, float y, Questrel::Room* target);

    void Update(float secondsElapsed) override;

private:
    void InitializeItem();

    bool isItemInteractable = false;
    bool canDrop = true;
};

}  // namespace Questrel
