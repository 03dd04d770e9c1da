/*
 * Switches water on and off, keeping the On flag, the animation and a looping faucet sound in
 * step. On records the wish for water and faucetSound the sound being played; they can differ, as
 * when there is no JexGame or the sink is out of the game.
 */
#include "game/kitchen/Sink.h"

#include <memory>

#include "engine/core/JexGame.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/sound/JexSoundInstance.h"

namespace Brollo {

using Jexora::JexGame;

Sink::Sink() : Sink("Sink") {}

Sink::Sink(const std::string& animationName) {
    Instance = this;
    SetAnimation(std::make_shared<Jexora::JexAnimation>(animationName));
}

void Sink::TurnOn() {
    // Without this guard a second call would start another loop and lose the handle needed to stop
    // the first.
    if (On) return;
    Animation()->PlaySequence("On");
    if (JexGame::Instance) {
        faucetSound = JexGame::Instance->StartSound("Faucet", true, Volume());
        JexGame::Instance->PlaySound("Click");
    }
    On = true;
}

void Sink::TurnOff() {
    if (!On) return;
    Animation()->PlaySequence("Off");
    if (faucetSound) {
        faucetSound->Stop();
        faucetSound.reset();
    }
    if (JexGame::Instance) JexGame::Instance->PlaySound("Click");
    On = false;
}

void Sink::Update(float secondsElapsed) {
    InteractableEntity::Update(secondsElapsed);
    if (faucetSound) faucetSound->SetVolume(Volume());
}

void Sink::AddedToGame() {
    InteractableEntity::AddedToGame();
    Animation()->PlaySequence(On ? "On" : "Off");
    // Starts silent; the next Update sets the real volume.
    if (On && !faucetSound && JexGame::Instance) faucetSound = JexGame::Instance->StartSound("Faucet", true, 0);
}

// On is left as it was, so a sink added back while on resumes its sound.
void Sink::RemovedFromGame() {
    InteractableEntity::RemovedFromGame();
    if (faucetSound) {
        faucetSound->Stop();
        faucetSound.reset();
    }
}

std::string_view Sink::ActionString() const { return On ? "Turn Water off" : "Turn Water on"; }

bool Sink::Interact(Questrel::RoomObject& entity) {
    // If the base class refuses, the water stays as it is.
    if (!InteractableEntity::Interact(entity)) return false;
    if (On)
        TurnOff();
    else
        TurnOn();
    return true;
}

void Sink::StartInteraction() {
    TurnOff();
    InteractableEntity::StartInteraction();
}

}  // namespace Brollo
