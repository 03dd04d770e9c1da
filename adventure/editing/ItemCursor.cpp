/*
 * Steers the edit-mode marker and lets it pick up an object. An update first moves by the speed
 * set on an earlier update, then checks which room lies under the cursor's middle, and then reads
 * the inputs. Lift hands the nearest catalogued object to a new ItemPlacer, gives that placer the
 * camera and takes the cursor out of the scene, so the marker and its placer take turns.
 */
#include "adventure/editing/ItemCursor.h"

#include <limits>
#include <memory>

#include "adventure/editing/ItemInventory.h"
#include "adventure/editing/ItemPlacer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/input/JexInputManager.h"

namespace Questrel {

using namespace Jexora;

namespace {

JexInputManager::ClickSender CursorSender() {
    static const JexInputManager::ClickSender sender = JexInputManager::NewClickSender();
    return sender;
}

}  // namespace

ItemCursor::ItemCursor() : moveSpeed(30.0f * static_cast<float>(JexGame::PixelScale)) {
    InitializeFromSimpleImage("ItemCursor");
    IsLit = false;
    SetDepth(0.05f);
    Color = JexColor::Yellow;
}

void ItemCursor::Update(float secondsElapsed) {
    AdventureGameState* state = AdventureGameState::Instance;
    float previousX = X;
    float previousY = Y;
    RoomObject::Update(secondsElapsed);
    // Without a room of its own the cursor takes the zone from the current room.
    Questrel::Room* zoneRoom = Room() ? Room() : (state ? state->CurrentRoom() : nullptr);
    Questrel::Room* containing = zoneRoom && state ? state->GetContainingRoom(zoneRoom->Zone, MidX(), MidY()) : nullptr;
    if (containing) {
        SetRoom(containing);
    } else {
        // No room of the zone contains the middle, so the step is undone and the cursor stays
        // where it was.
        X = previousX;
        Y = previousY;
    }

    JexInputManager* input = JexGame::InputManager.get();
    if (!input || !state) return;
    if (state->PopupCount() == 0) {
        float speed = moveSpeed * (input->IsDown("MoveAccel") ? 2.0f : 1.0f);
        DX = input->GetAxis("MoveLeftRight") * speed;
        // The axis is positive upwards while Y grows downwards, hence the minus sign.
        DY = -input->GetAxis("MoveUpDown") * speed;
    }
    if (input->WasClicked("ShowItemBrowser")) {
        state->ShowItemBrowser();
    } else if (input->WasClicked("CancelItem") || input->WasClicked("ShowItemCursor", CursorSender())) {
        state->HideItemCursor();
    } else if (input->WasClicked("Item") && Room()) {
        Lift();
    }
}

bool ItemCursor::Lift() {
    AdventureGameState* state = AdventureGameState::Instance;
    Questrel::Room* room = Room();
    ItemInventory* inventory = ItemInventory::Instance;
    if (!state || !room || !inventory) return false;
    JexMath::Rectangle mine = BoundingBox();
    RoomObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (RoomObject* object : room->GetRoomObjects()) {
        if (object == this || !object->Visible || !object->BoundingBox().Intersects(mine)) continue;
        if (!inventory->IsBrowseable(*object)) continue;
        float distance = GetDistance(*object);
        // The strict comparison keeps the first of two equally near objects.
        if (distance < nearestDistance) {
            nearest = object;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    auto placer = World::Make<ItemPlacer>();
    // PlaceItem copies the object's position, so it comes before TakeOut. HandleItemRemoval then
    // searches with the placer's own room and box, which PlaceItem has set.
    placer->PlaceItem(*nearest, true, true);
    state->CameraFocusEntity = placer.get();
    ItemPlacer::TakeOut(*nearest);
    placer->HandleItemRemoval();
    if (auto scene = JexObject::Scene()) scene->RemoveObject(shared_from_this());
    state->ItemCursorIsVisible = false;
    return true;
}

}  // namespace Questrel
