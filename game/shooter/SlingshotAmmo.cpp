#include "game/shooter/SlingshotAmmo.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"
#include "game/objects/ArtPixels.h"
#include "game/world/GameWorld.h"

namespace Brollo {

namespace {

// Rooms whose open end lets a shot fly on out of the room.
constexpr std::array<const char*, 4> OpenLeftRooms = {"FrontYard", "BackRoomBack", "PeabodyFrontYard",
                                                      "FrontStreetPeabody"};
constexpr std::array<const char*, 3> OpenRightRooms = {"Porch", "PeabodyBackyard", "FrontStreetRight"};

template <std::size_t N>
bool IsOneOf(const Questrel::Room* room, const std::array<const char*, N>& names) {
    return room && std::any_of(names.begin(), names.end(), [room](const char* name) { return room->Name == name; });
}

}  // namespace

std::shared_ptr<Jexora::JexImage> SlingshotAmmo::ShotImage() {
    // Fetched once the game's content is there (the class is first used in play), and again
    // for a new game object.
    static std::shared_ptr<Jexora::JexImage> image;
    static const Jexora::JexGame* owner = nullptr;
    if (Jexora::JexGame::Instance != owner) {
        owner = Jexora::JexGame::Instance;
        image = owner ? owner->GetImage("SlingshotAmmo") : nullptr;
    }
    return image;
}

SlingshotAmmo::SlingshotAmmo() {
    SetImage(ShotImage());
    depth = 0.4f;
    Gravity = Px(100);
    Restitution = 0.4f + 0.2f * GameWorld::Random();
    SetCollisionGroup(CollisionGroupName);
}

void SlingshotAmmo::Update(float secondsElapsed) {
    secondsSoFar += secondsElapsed;
    if (secondsSoFar > FadeSeconds) {
        const float alpha = std::clamp((LifeSeconds - secondsSoFar) * 0.5f, 0.0f, 1.0f);
        Color.A = Jexora::TruncateToByte(255 * alpha);
    }
    if (secondsSoFar > LifeSeconds) {
        Expire();
        return;
    }
    MovingRoomObject::Update(secondsElapsed);
}

void SlingshotAmmo::Expire() {
    // A shot that passed into another room is listed there; it must not come back with that room.
    if (Questrel::Room* current = Room(); current && current->ContainsObject(*this)) {
        current->RemoveObject(*this, true);
    } else if (auto scene = Jexora::JexObject::Scene()) {
        scene->RemoveObject(shared_from_this());
    }
    SetRoom(nullptr);
}

bool SlingshotAmmo::CheckLeftEdge() {
    if (IsOneOf(Room(), OpenLeftRooms)) return true;
    return MovingRoomObject::CheckLeftEdge();
}

bool SlingshotAmmo::CheckRightEdge() {
    if (IsOneOf(Room(), OpenRightRooms)) return true;
    return MovingRoomObject::CheckRightEdge();
}

void SlingshotAmmo::HitWall() {
    Hit();
    DX = -DX * Restitution;
}

}  // namespace Brollo
