/*
 * Runs the heater as a two-step puzzle: ItemInteract takes a propane tank, and only then can
 * Interact light the lamp. Each step sets a member for immediate use and saves a story flag, from
 * which the constructor restores the state. Lighting also drives the glow in Draw and a reaction
 * from Granny or the player.
 */
#include "game/yard/HeatLamp.h"

#include "adventure/actors/BehavingActor.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "game/objects/ArtPixels.h"
#include "game/story/StoryFlag.h"
#include "game/world/GameWorld.h"
#include "game/yard/YardItems.h"

namespace Brollo {

HeatLamp::HeatLamp()
    : InteractableEntity("HeatLamp"),
      On(Story::Has(StoryFlag::HeaterOn)),
      havePropane(Story::Has(StoryFlag::PropaneInHeater)) {
    Instance = this;
    SetName("Heater");
    HorizontalVolumeDecayFactor = 5;
    LoopingSound = "Heater";
}

void HeatLamp::Draw() {
    InteractableEntity::Draw();
    if (!On || !GraphicsContext()) return;
    const JexMath::Rectangle glow(Jexora::TruncateToInt(X + Px(3)), Jexora::TruncateToInt(Y + Px(3)),
                                  Jexora::TruncateToInt(Px(4)), Jexora::TruncateToInt(Px(3)));
    // Just in front of the lamp, so speech and the HUD stay above the flame.
    GraphicsContext()->DrawRectangle(glow, Depth() - 0.001f, Jexora::JexColor(213, 100, 45));
}

std::string_view HeatLamp::ActionString() const { return On ? "Turn Heater Off" : "Turn Heater On"; }

// The pointer converts to bool, so a propane tank or a type derived from it is accepted and
// anything else is refused.
bool HeatLamp::CanItemInteract(Questrel::InventoryItem& item) { return dynamic_cast<PropaneTank*>(&item); }

std::string_view HeatLamp::GetItemInteractText(Questrel::InventoryItem& item) {
    if (!dynamic_cast<PropaneTank*>(&item)) return {};
    return "Put Propane Tank in Heater";
}

bool HeatLamp::ItemInteract(Questrel::InventoryItem& item) {
    if (!dynamic_cast<PropaneTank*>(&item)) return false;
    havePropane = true;
    Story::SetAndSave(StoryFlag::PropaneInHeater);
    GameWorld::PlayerSays("That should work!");
    GameWorld::RemoveFromPlay(item);
    PlaySound("DefaultItem");
    return true;
}

bool HeatLamp::Interact(Questrel::RoomObject& entity) {
    if (!GameWorld::IsPlayer(entity)) return false;
    // Fuel is checked before the lit state, and both refusals return false without changing
    // anything.
    if (!havePropane) {
        GameWorld::PlayerSays("Argh - it is out of propane!");
        return false;
    }
    // The action text offers to turn a lit heater off, but this branch keeps it burning.
    if (On) {
        GameWorld::PlayerSays("And lose this sweet warmth?\nI don't think so!");
        return false;
    }
    On = true;
    Story::SetAndSave(StoryFlag::HeaterOn);
    PlaySound("DefaultItem");
    Questrel::BehavingActor* granny = GameWorld::Granny();
    // Granny answers only if she exists and shares the lamp's room; otherwise the player speaks.
    if (granny && granny->Room() == Room()) {
        const std::string complaint = GameWorld::GrannyComplaint();
        // A complaint replaces her thanks and also holds back the story trigger below.
        if (!complaint.empty()) {
            granny->SayText(complaint);
        } else {
            granny->SayText("Nice and warm!\nThanks, Honey!");
            if (Story::Has(StoryFlag::BrolloInOven)) GameWorld::TriggerGrannyStory();
        }
    } else {
        GameWorld::PlayerSays("Oooh! Nice and warm\nunder this heater, now!");
    }
    return true;
}

}  // namespace Brollo
