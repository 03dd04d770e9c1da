/*
 * Keeps a serving spoon in a nest until a slingshot shot pushes it out. AddSpoon places the spoon
 * and stores it in heldObject; from then on each Update first checks whether the spoon has left
 * the nest and, if not, looks for a shot that hits it. A hit only gives the spoon speed, so the
 * fall is noticed in a later update, once its box has passed an edge.
 */
#include "game/yard/CrowsNest.h"

#include <memory>

#include "adventure/items/MovingRoomObject.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "game/food/ServingSpoon.h"
#include "game/objects/ArtPixels.h"
#include "game/shooter/SlingshotAmmo.h"
#include "game/world/GameWorld.h"

namespace Brollo {

using Questrel::MovingRoomObject;

CrowsNest::CrowsNest() : SimpleObject("CrowsNest") {
    Instance = this;
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
}

bool CrowsNest::HasSpoon() const { return dynamic_cast<ServingSpoon*>(heldObject) != nullptr; }

void CrowsNest::AddSpoon() {
    if (AddedSpoon) return;
    auto spoon = Questrel::World::Make<ServingSpoon>();
    spoon->X = X + Px(1);
    spoon->Y = Y - spoon->Height;
    if (Questrel::Room* nestRoom = Room()) nestRoom->AddObject(spoon);
    // A floor level just inside the nest holds the spoon up there; Update swaps it for the room's
    // own floor once the spoon is out.
    spoon->FloorLevel = Y + Px(2);
    // The depth has to be saved before the next line overwrites it, because Update restores it
    // when the spoon falls.
    depthBak = spoon->Depth();
    spoon->SetDepth(Depth() + 0.01f);
    heldObject = spoon.get();
    AddedSpoon = true;
}

void CrowsNest::Update(float secondsElapsed) {
    SimpleObject::Update(secondsElapsed);
    MovingRoomObject* held = heldObject;
    if (!held) return;

    const auto nest = BoundingBox();
    const auto box = held->BoundingBox();
    // Left, right and below count as out; above does not. If Px(3) is 3 and the nest's X is 100, a
    // right edge at 102 is out and one at 103 is still in.
    const bool fellOut = static_cast<float>(box.Right()) < X + Px(3) ||
                         held->X > static_cast<float>(nest.Right()) - Px(3) ||
                         held->Y > static_cast<float>(nest.Bottom());
    if (fellOut) {
        if (Questrel::Room* nestRoom = Room()) held->FloorLevel = nestRoom->FloorMid();
        held->SetDepth(depthBak);
        if (dynamic_cast<ServingSpoon*>(held)) GameWorld::PlayerSays("Got it!");
        // AddedSpoon stays true, so AddSpoon will not fill the nest again.
        heldObject = nullptr;
        return;
    }

    auto scene = GameWorld::Scene();
    if (!scene) return;
    auto hit = scene->CheckCollision(*held, SlingshotAmmo::CollisionGroupName);
    auto* shot = dynamic_cast<MovingRoomObject*>(hit.get());
    if (!shot) return;

    // The spoon takes a fifth of the shot's speed, so 100 gives 20. This must be read before the
    // bounce below changes the shot's DX and DY.
    held->DX = 0.2f * shot->DX;
    held->DY = 0.2f * shot->DY;
    // The shot is stepped back by one update to tell which side it came from: at X 50 with DX 100
    // and 0.1 seconds it was at 40. If it was beside the spoon then, DX is reversed; otherwise it
    // is only scaled by Restitution. DY is treated the same way for above and below.
    const float previousX = shot->X - shot->DX * secondsElapsed;
    const float previousY = shot->Y - shot->DY * secondsElapsed;
    const float heldRight = static_cast<float>(box.Right());
    const float heldBottom = static_cast<float>(box.Bottom());
    if (previousX + shot->Width < held->X + Px(1) || previousX > heldRight - Px(1))
        shot->DX = -shot->DX * shot->Restitution;
    else
        shot->DX = shot->DX * shot->Restitution;
    if (previousY + shot->Height < held->Y + Px(1) || previousY > heldBottom)
        shot->DY = -shot->DY * shot->Restitution;
    else
        shot->DY = shot->DY * shot->Restitution;
    // One shot counts once: still overlapping on the next update, it would otherwise push the
    // spoon again.
    shot->SetCollisionEnabled(false);
    GameWorld::DisruptCrow();
}

}  // namespace Brollo
