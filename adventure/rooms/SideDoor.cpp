/*
 * Runs a door that an entity opens or closes through Interact and that can also close on a timer.
 * Open selects the bounding box, the action text and what Interact does. OpenDoor and CloseDoor
 * change it together with image and sound, while Update counts the timer down and calls CloseDoor
 * once no character is in the way.
 */
#include "adventure/rooms/SideDoor.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/BehavingActor.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"

namespace Questrel {

using namespace Jexora;

SideDoor::SideDoor() : SideDoor("SideDoor") {}

SideDoor::SideDoor(const std::string& imageName) : DoorBase(imageName) {
    closedImage = Image();
    openImage = JexGame::Instance ? JexGame::Instance->GetImage(imageName + "Open") : nullptr;
}

JexMath::Rectangle SideDoor::BoundingBox() const {
    if (Open) return DoorBase::BoundingBox();
    // With X 100 and Width 40 the closed box runs from 130 to 140.
    return JexMath::Rectangle(TruncateToInt(X + 0.75f * Width), TruncateToInt(Y), TruncateToInt(0.25f * Width),
                              TruncateToInt(Height));
}

std::string_view SideDoor::ActionString() const { return Open ? "Close Door" : "Open Door"; }

bool SideDoor::Interact(RoomObject& entity) {
    if (RefuseOccupied(entity) || !MayOpen(entity)) return false;
    if (Open) {
        // Read while the door is still open, so this is the right edge of the open box.
        float right = static_cast<float>(BoundingBox().Right());
        if (entity.Room() == Room()) {
            // Moves the entity clear before the door shuts: with right 140, entity width 20 and
            // scale 2, X is at most 114. An entity from another room goes to the right edge
            // instead.
            float limit = right - (entity.Width + 3.0f * static_cast<float>(JexGame::PixelScale));
            if (entity.X > limit) entity.X = limit;
        } else if (entity.X < right) {
            entity.X = right;
        }
        CloseDoor();
        return true;
    }
    bool onLeft = entity.BoundingBox().Right() <= BoundingBox().Right();
    if (onLeft ? OpenableFromLeft : OpenableFromRight) {
        OpenDoor();
        return true;
    }
    AdventureGameState* state = AdventureGameState::Instance;
    // Only the player hears that the door is locked; others just get false.
    if (state && state->Player && static_cast<RoomObject*>(state->Player) == &entity) {
        state->Player->SayText(LockedString);
        PlaySound(LockedSound);
    }
    return false;
}

void SideDoor::OpenDoor() {
    // Without an open image the picture stays, but the door opens all the same.
    if (openImage) SetImage(openImage);
    Open = true;
    OpenableFromLeft = OpenableFromRight = true;
    PlaySound(DoorSound);
}

void SideDoor::CloseDoor() {
    if (!Open) return;
    // Ends a running timer, so it cannot shut the door early after the next opening.
    closeSeconds = 0;
    if (closedImage) SetImage(closedImage);
    Open = false;
    PlaySound(DoorSound);
}

void SideDoor::Update(float secondsElapsed) {
    DoorBase::Update(secondsElapsed);
    if (closeSeconds <= 0) return;
    closeSeconds -= secondsElapsed;
    if (closeSeconds > 0 || !Open) return;
    auto scene = Jex2DCollidableObject::Scene();
    // Only characters keep the door open; a fixture of higher priority in the doorway must not hide one.
    auto isCharacter = [](Jex2DCollidableObject& member) { return dynamic_cast<BehavingActor*>(&member) != nullptr; };
    auto blocking = scene ? scene->CheckClosestCollision(*this, Mask.get(), "Interactable", isCharacter) : nullptr;
    if (blocking) {
        // Tries again in half a second, as often as needed.
        closeSeconds = 0.5f;
    } else {
        CloseDoor();
    }
}

}  // namespace Questrel
