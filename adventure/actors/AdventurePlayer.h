#pragma once
#include <string>

#include "adventure/actors/BehavingActor.h"
#include "engine/input/JexInputManager.h"

namespace Questrel {

/// The actor the player controls: walks by the "MoveLeftRight" axis, by touch or by go-to, is
/// stopped by closed side doors, and runs the two-button loop. Each frame it chooses what
/// "Interact" and "Item" would act on, builds their prompts and acts when a button is released.
class AdventurePlayer : public BehavingActor {
public:
    AdventurePlayer();
    explicit AdventurePlayer(const std::string& imageName);

    bool Frozen = false;
    /// The carried item; the player keeps it here, not in BehavingActor::Item. Named apart from
    /// that field, which it would otherwise hide.
    InventoryItem* CarriedItem = nullptr;

    /// Not frozen and no popup open: the buttons act and the prompts show. Named apart from
    /// InteractableEntity::CanInteract(entity), which answers another question and which this
    /// would otherwise hide.
    virtual bool CanAct() const;
    virtual bool DoSpeedRelativeAnimation() const { return doSpeedRelativeAnimation; }
    virtual void SetDoSpeedRelativeAnimation(bool value) { doSpeedRelativeAnimation = value; }
    /// Builds the two prompts and hands them to the in-game state.
    virtual void UpdateContext();
    /// The game's prompt for "Item" when nothing else applies; empty here.
    virtual std::string_view GetDefaultItemActionString() { return {}; }
    virtual void DoDefaultItemAction() {}
    void DropItem() { DropItem(true); }
    /// Lets go of the carried item, thrown forward.
    virtual void DropItem(bool useMomentum);
    /// Plays "Step" while walking; the game's player calls it on its step frames.
    void Step();
    void DoInteractAnimation();

    /// Ends any walk under way; the player then stands still until unfrozen, but for a go-to started
    /// after the freeze (a scripted walk).
    void Freeze() override;
    void Unfreeze() override;
    bool CanPickUp(InventoryItem& item) override;
    void AddedToGame() override;
    void RemovedFromGame() override;
    void Update(float secondsElapsed) override;

    /// The current targets of "Interact", of taking, and of "Item" with the carried item.
    InteractableEntity* InteractTarget() const { return collidingEntity; }
    InventoryItem* TouchedItem() const { return collidingItem; }
    InteractableEntity* ItemTarget() const { return collidingItemInteractableEntity; }
    const std::string& InteractPrompt() const { return xActionString; }
    const std::string& ItemPrompt() const { return zActionString; }

private:
    bool doSpeedRelativeAnimation = true;
    InteractableEntity* collidingEntity = nullptr;
    InventoryItem* collidingItem = nullptr;
    InteractableEntity* collidingItemInteractableEntity = nullptr;
    int frameDelay = 0;
    std::string xActionString;
    std::string zActionString;
    int zeroFrames = 0;
    // Two senders: one per button, so that overlapping presses of both keep both clicks.
    Jexora::JexInputManager::ClickSender interactSender;
    Jexora::JexInputManager::ClickSender itemSender;
};

}  // namespace Questrel
