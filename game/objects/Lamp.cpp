/*
 * Switches the lamp between its two pictures and feeds its state to the attic rooms. TurnOn and
 * TurnOff do nothing unless On really changes, and Update writes the level that the rooms read, so
 * the light follows a switch at the lamp's next update.
 */
#include "game/objects/Lamp.h"

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "engine/graphics/JexAnimation.h"
#include "game/rooms/AtticRoom.h"

namespace Brollo {

Lamp::Lamp() {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Lamp"));
    SetActionString("Turn off lamp");
    SetVerticalStackable(Questrel::EItemStackable::Bottom);
    depth = 0.56f;
}

void Lamp::TurnOn() {
    if (On) return;
    On = true;
    Animation()->PlaySequence("On");
    // A lamp that is on is drawn without the room's light, so darkness can't dull it.
    IsLit = false;
}

void Lamp::TurnOff() {
    if (!On) return;
    On = false;
    Animation()->PlaySequence("Off");
    IsLit = true;
}

void Lamp::AddedToRoom() {
    InteractableEntity::AddedToRoom();
    if (On && room) room->AddLightModification(Jexora::JexColor::White);
    // Picks the picture from On, so a lamp switched before it joined the room still shows the
    // right one.
    Animation()->PlaySequence(On ? "On" : "Off");
}

bool Lamp::Interact(Questrel::RoomObject& entity) {
    if (auto* player = dynamic_cast<Questrel::AdventurePlayer*>(&entity))
        player->SayText("Turn out the lights? In the attic?\nNo way!");
    return false;
}

void Lamp::Update(float secondsElapsed) {
    InteractableEntity::Update(secondsElapsed);
    AtticRoom::AtticLightLevel = On ? 0.8f : 0.2f;
}

}  // namespace Brollo
