#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "adventure/objects/ComposedText.h"
#include "adventure/objects/RoomObject.h"

namespace Questrel {

class BehavingActor;
class InventoryItem;

/// A room object the player acts on with "Interact", that may take items with "Item", and that a
/// character can occupy and use for a while: start, a random duration, finish, then the
/// character's behaviour ends. Doors, containers, items, speakers and actors derive from it.
class InteractableEntity : public RoomObject {
public:
    /// Joins the collision group "Interactable" at priority 0.45.
    InteractableEntity();
    explicit InteractableEntity(const std::string& imageName);

    /// The character using the entity now; set and cleared by the behaviours.
    BehavingActor* Occupier = nullptr;
    /// Base duration of a character's use, seconds.
    float InteractSeconds = 5;
    /// The duration drawn for the current use.
    float CurrentInteractSeconds = 0;
    /// A user takes the entity's depth plus this, so it is drawn just in front.
    float InteractDepthOffset = -0.002f;
    /// The sequence a user plays when its use starts.
    std::string InteractAnimation = "GestureBack";

    // The texts below are asked for every frame the player stands by the entity, so they are views
    // of literals or of kept strings (see ComposedText), never new strings. A view lasts until the
    // entity changes or is asked again.

    /// The prompt for "Interact": the action string, else "Look at " and the name when there is a
    /// look-at line, else empty (no prompt).
    virtual std::string_view ActionString() const;
    virtual void SetActionString(const std::string& value) { actionString = value; }
    /// The line the player says on "Interact"; empty for none.
    virtual std::string_view LookAtString() const { return lookAtString; }
    virtual void SetLookAtString(const std::string& value) { lookAtString = value; }
    virtual void AppendActionString(std::string& builder) const;

    /// Whether there is a prompt at all.
    virtual bool CanInteract(RoomObject& entity);
    virtual bool CanItemInteract(InventoryItem& item) { return false; }
    /// The prompt for "Item" with that item; empty for none.
    virtual std::string_view GetItemInteractText(InventoryItem& item) { return {}; }
    /// Refuses with "It's being used." while another character occupies the entity.
    virtual bool ItemInteract(InventoryItem& item);
    /// Whether the action went ahead.
    virtual bool Interact(RoomObject& entity);
    /// The player says the look-at line.
    virtual bool PlayerInteract();

    /// A character's use (the behaviour has set Occupier first).
    virtual void StartInteraction();
    virtual void InterruptInteract();
    virtual void StopInteraction() {}
    void FinishInteractAction();
    /// Schedules the action on the occupier's current behaviour after the seconds.
    void DoBehaviorAction(std::function<void()> action, float seconds);

    void RemovedFromRoom() override;

protected:
    /// True when a character other than the entity occupies it; the player then hears
    /// "It's being used.".
    bool RefuseOccupied(RoomObject& entity);

    std::string actionString;
    std::string lookAtString;
    /// Where ActionString and GetItemInteractText keep the prompts they put together.
    mutable ComposedText actionText;
    ComposedText itemText;
};

}  // namespace Questrel
