#include "adventure/items/MovingRoomObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "adventure/objects/ArtPixels.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "engine/core/JexGame.h"

namespace Questrel {

using Jexora::JexGame;

MovingRoomObject::MovingRoomObject() { Gravity = Px(121); }

MovingRoomObject::MovingRoomObject(const std::string& imageName) : InteractableEntity(imageName) { Gravity = Px(121); }

bool MovingRoomObject::CheckLeftEdge() {
    Questrel::Room* current = Room();
    if (!current) return true;
    if (CanExitRoom && current->HasObjectLeft(BoundingBox())) return true;
    return X > current->StartMoveX();
}

bool MovingRoomObject::CheckRightEdge() {
    Questrel::Room* current = Room();
    if (!current) return true;
    if (CanExitRoom && current->HasObjectRight(BoundingBox())) return true;
    return X + Width < current->EndMoveX();
}

void MovingRoomObject::HitWall() {
    Hit();
    DX = 0;
}

void MovingRoomObject::Bounce() {
    // A landing no faster than one update's gravity is what an object lying on its floor makes in
    // every update: it sank by that update's pull alone. In long frames (from about a twelfth of a
    // second) the rebound would pass the rest threshold and lift it off with a knock every other
    // update, so such a landing ends at rest.
    const bool fromRest = DY > 0 && DY <= Gravity * updateSeconds;
    DX *= Restitution;
    DY = -(DY * Restitution);
    if (fromRest || std::fabs(DY) < Px(5)) {
        DY = 0;
        OnGround = true;
    } else {
        Hit();
    }
}

void MovingRoomObject::Hit() { Hit(Speed(), BounceSound); }

void MovingRoomObject::Hit(float speed, const std::string& soundName) {
    float loudness = std::min(speed / Px(20), 1.0f);
    if (loudness > 0.25f && JexGame::Instance) JexGame::Instance->PlaySound(soundName, loudness * Volume());
}

void MovingRoomObject::Update(float secondsElapsed) {
    OnGround = false;
    updateSeconds = secondsElapsed;
    InteractableEntity::Update(secondsElapsed);

    AdventureGameState* state = AdventureGameState::Instance;
    newRoom = state ? state->GetContainingRoom(*this) : nullptr;

    Questrel::Room* current = Room();
    if (!current) return;

    if (current->HasFloor() && Gravity != 0 && DY > 0 && Y + Height > FloorLevel) {
        Y = FloorLevel - Height;
        Bounce();
    }
    if (current->HasCeiling() && DY < 0) {
        float ceiling = current->GetCeiling(MidX());
        if (Y < ceiling) {
            Y = ceiling;
            Bounce();
        }
    }
    if (DX != 0) {
        if (!CheckLeftEdge()) {
            X = current->StartMoveX();
            HitWall();
            newRoom = nullptr;
        }
        if (!CheckRightEdge()) {
            X = current->EndMoveX() - Width;
            HitWall();
            newRoom = nullptr;
            return;
        }
    }
    if (newRoom && newRoom != current) {
        Questrel::Room* target = newRoom;
        auto self = std::static_pointer_cast<RoomObject>(shared_from_this());
        current->RemoveObject(*this, false);
        SetRoom(target);
        target->AddObject(self, false);
        FloorLevel = target->FloorMid();
    }
}

void MovingRoomObject::AddedToGame() {
    InteractableEntity::AddedToGame();
    DX = 0;
    DY = 0;
}

void MovingRoomObject::RemovedFromGame() {
    InteractableEntity::RemovedFromGame();
    if (Gravity != 0) Y = FloorLevel - Height;
}

}  // namespace Questrel
