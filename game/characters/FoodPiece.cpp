/*
 * Runs the short life of a scrap, with the age in secondsSoFar driving it. Until LifeSeconds is
 * passed, MovingRoomObject moves it; from second 8 its alpha falls, and after that it takes itself
 * out of room and scene.
 */
#include "game/characters/FoodPiece.h"

#include <algorithm>

#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene2D.h"
#include "game/objects/ArtPixels.h"
#include "game/world/GameWorld.h"

namespace Brollo {

std::shared_ptr<Jexora::JexImage> FoodPiece::ShotImage() {
    // A weak reference lets the pieces share one image without the cache keeping it alive after
    // the last holder is gone.
    static std::weak_ptr<Jexora::JexImage> cached;
    std::shared_ptr<Jexora::JexImage> image = cached.lock();
    if (!image && Jexora::JexGame::Instance) {
        image = Jexora::JexGame::Instance->GetImage("SlingshotAmmo");
        cached = image;
    }
    return image;
}

FoodPiece::FoodPiece(Jexora::JexColor color) : baseColor(color) {
    SetImage(ShotImage());
    Color = color;
    Gravity = Px(100);
    Restitution = 0.4f + GameWorld::Random() * 0.2f;
    SetCollisionGroup("FoodPiece");
}

void FoodPiece::Update(float secondsElapsed) {
    secondsSoFar += secondsElapsed;
    if (secondsSoFar > 8) {
        // At 9 seconds this is (10 - 9) * 0.5 = 0.5, stored as alpha 127.
        const float alpha = std::clamp(std::min((LifeSeconds - secondsSoFar) * 0.5f, 1.0f), 0.0f, 1.0f);
        Color = baseColor;
        Color.A = static_cast<std::uint8_t>(255.0f * alpha);
    }
    if (secondsSoFar > LifeSeconds) {
        // Holds the piece alive while the lists drop it, as this method is still running on it.
        auto self = shared_from_this();
        // A scrap that crossed into another room is in that room's list too.
        if (Questrel::Room* room = Room(); room && room->ContainsObject(*this)) room->RemoveObject(*this, false);
        if (auto scene = Scene()) scene->RemoveObject(self);
        return;
    }
    MovingRoomObject::Update(secondsElapsed);
}

void FoodPiece::HitWall() {
    Hit();
    DX = -DX * Restitution;
}

void FoodPiece::Bounce() {
    MovingRoomObject::Bounce();
    HasBounced = true;
}

}  // namespace Brollo
