/*
 * Times door sounds and asks OpenAction for permission, with Update counting down the half second
 * that PlayDoorSound sets.
 */
#include "adventure/rooms/DoorBase.h"

#include "engine/core/JexGame.h"

namespace Questrel {

using namespace Jexora;

DoorBase::DoorBase(const std::string& imageName) : InteractableEntity(imageName) {
    SetActionString("Open Door");
    SetCollisionPriority(0.7f);
    depth = 0.8f;
}

void DoorBase::Update(float secondsElapsed) {
    InteractableEntity::Update(secondsElapsed);
    if (suppressSeconds > 0) suppressSeconds -= secondsElapsed;
}

void DoorBase::PlayDoorSound(float volume, bool suppress) {
    if (DoorSound.empty()) return;
    // Unsuppressed calls pass at any time and restart the timer as well.
    if (suppress && suppressSeconds > 0) return;
    if (JexGame::Instance) JexGame::Instance->PlaySound(DoorSound, volume);
    suppressSeconds = 0.5f;
}

bool DoorBase::MayOpen(RoomObject& entity) const {
    if (!OpenAction) return true;
    // Calls a copy, so that the action may replace or clear OpenAction while it runs.
    auto openAction = OpenAction;
    return openAction(entity);
}

}  // namespace Questrel
