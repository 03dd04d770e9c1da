/*
 * Runs the placing of one object, from pulsing ghost to landing. PlaceItem gives the ghost an
 * image, a position and a room; UpdateGhost then moves it, lets OverlapTest look for a carrier or
 * an obstacle, and calls PutDown on a click or a forced placement. Floor and ceiling objects go on
 * to UpdateFalling, where Bounce damps the ghost until it rests and reveals the real object. When
 * the placer leaves the game, DoHandle starts a forced placer for each object that stood on the
 * lifted one.
 */
#include "adventure/editing/ItemPlacer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeindex>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/editing/ItemInventory.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/objects/ArtPixels.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/SaveableRoom.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexImage.h"
#include "engine/input/JexInputManager.h"

namespace Questrel {

using namespace Jexora;

namespace {

int ArtPixel() { return JexGame::PixelScale; }
bool StandsOnOthers(EItemStackable stackable) {
    return stackable == EItemStackable::Bottom || stackable == EItemStackable::Both;
}
bool CarriesOthers(EItemStackable stackable) {
    return stackable == EItemStackable::Top || stackable == EItemStackable::Both;
}
bool IsFloorPlacement(EItemPlacement placement) {
    return placement == EItemPlacement::FloorMid || placement == EItemPlacement::FloorBack ||
           placement == EItemPlacement::FloorFront;
}

// The object must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<RoomObject> Shared(RoomObject& object) {
    return std::static_pointer_cast<RoomObject>(object.shared_from_this());
}

/// The catalogued class name of the object, or empty.
std::string TypeName(const RoomObject& object) {
    if (!ItemInventory::Instance) return {};
    const RoomObjectType* type = ItemInventory::Instance->FindType(std::type_index(typeid(object)));
    return type ? type->Name : std::string();
}

// Rounds to a whole art pixel. With a scale of 2, 5 becomes 4 (2.5 rounds to 2) and 7 becomes 8
// (3.5 rounds to 4).
float Snap(float value) {
    float scale = static_cast<float>(ArtPixel());
    // The default rounding mode sends a half to the even multiple.
    return std::nearbyint(value / scale) * scale;
}

JexInputManager::ClickSender PlacerSender() {
    static const JexInputManager::ClickSender sender = JexInputManager::NewClickSender();
    return sender;
}

}  // namespace

ItemPlacer::ItemPlacer() : moveSpeed(Px(20)) {}

// The container route is taken when the container still holds this very item; otherwise the object
// leaves its room. An object with neither is left as it is.
void ItemPlacer::TakeOut(RoomObject& object) {
    auto* item = dynamic_cast<InventoryItem*>(&object);
    if (item && item->Container && item->Container->Item == item) {
        item->Container->RemoveItem(*item, true);
    } else if (Questrel::Room* room = object.Room()) {
        room->RemoveObject(object, true);
    }
}

// Floor objects keep their bottom edge and ceiling objects their top edge, where they touch their
// line; walls are drawn in on all sides. With a scale of 2, a 20 by 30 object at (10, 40) gives
// {12, 42, 16, 28} on the floor, {12, 40, 16, 28} on the ceiling and {12, 42, 16, 26} on a wall.
JexMath::Rectangle ItemPlacer::GetBounds(const RoomObject& obj) {
    int s = ArtPixel();
    int x = TruncateToInt(obj.X);
    int y = TruncateToInt(obj.Y);
    int width = TruncateToInt(obj.Width);
    int height = TruncateToInt(obj.Height);
    switch (obj.VerticalPlacement()) {
        case EItemPlacement::Wall:
            return {x + s, y + s, width - 2 * s, height - 2 * s};
        case EItemPlacement::Ceiling:
            return {x + s, y, width - 2 * s, height - s};
        default:
            return {x + s, y + s, width - 2 * s, height - s};
    }
}

void ItemPlacer::PlaceItem(RoomObject& item, bool useObjectPosition, bool showCursor) {
    AdventureGameState* state = AdventureGameState::Instance;
    Item = &item;
    Visible = true;
    placed = false;
    Gravity = 0;
    DX = 0;
    DY = 0;
    showCursorAfter = showCursor;
    ActivePlacer = this;

    JexMath::Rectangle bounds = GetBounds(item);
    // Kept relative to the object's corner, so that OverlapTest can shift the same bounds along
    // with the ghost.
    relativeBounds = {bounds.X - TruncateToInt(item.X), bounds.Y - TruncateToInt(item.Y), bounds.Width, bounds.Height};

    SetDepth(0.05f);
    std::string typeName = TypeName(item);
    std::shared_ptr<JexImage> ghost;
    imageYOffset = 0;
    if (JexGame::Instance && !typeName.empty()) {
        if ((ghost = JexGame::Instance->GetImage(typeName + "PlacementImage"))) {
            SetImage(ghost);
            ClearSrcRectangle();
            // Lines up the bottom edges: an item 40 high with a ghost image 16 high gives an
            // offset of 24.
            imageYOffset = item.Height - Height;
        } else if ((ghost = JexGame::Instance->GetImage(typeName + "Image"))) {
            SetImage(ghost);
            ClearSrcRectangle();
        }
    }
    // With no image under the type's name, the ghost borrows the item's own, and an animated item
    // shows just frame 0 of its sheet.
    if (!ghost) {
        SetImage(item.Image());
        SetScale(item.Scale());
        if (auto animation = item.Animation(); animation && item.Image())
            SetSrcRectangle(
                JexAnimation::GetFrameRectangle(*item.Image(), animation->SpriteWidth(), animation->SpriteHeight(), 0));
        else
            ClearSrcRectangle();
    }

    if (useObjectPosition) {
        X = item.X;
        Y = item.Y + imageYOffset;
        Questrel::Room* current = state ? state->CurrentRoom() : nullptr;
        // The middle depends on the ghost's size, so the image has to be set before this lookup.
        SetRoom(current ? state->GetContainingRoom(current->Zone, MidX(), MidY()) : item.Room());
    } else if (state && state->Player) {
        // A new object starts centred on the player, with its top at the middle height of the
        // room.
        SetMidX(state->Player->MidX());
        SetRoom(state->Player->Room());
        if (Room()) Y = Room()->MidY();
    }
    if (state && state->Scene) state->Scene->AddObject(shared_from_this());
}

// Finds what rested on Item: it must overlap the placer's box, be able to stand on others and have
// its bottom exactly at Item's stack height. Call it while the placer is still at the lifted
// object's place.
void ItemPlacer::HandleItemRemoval() {
    if (!Item || !Room() || !CarriesOthers(Item->VerticalStackable())) return;
    int stackY = TruncateToInt(Item->VerticalStackY());
    JexMath::Rectangle mine = BoundingBox();
    for (RoomObject* object : Room()->GetRoomObjects()) {
        if (object == Item || object == this) continue;
        JexMath::Rectangle box = object->BoundingBox();
        if (box.Intersects(mine) && StandsOnOthers(object->VerticalStackable()) && box.Bottom() == stackY)
            toHandle.push_back(object);
    }
}

void ItemPlacer::DoHandle() {
    std::vector<RoomObject*> objects;
    // Swapping empties the member first, so a second call finds nothing to drop again.
    objects.swap(toHandle);
    AdventureGameState* state = AdventureGameState::Instance;
    // When the world is being taken down (the scene is no longer the game's), nothing drops.
    if (!state || !state->Scene || !JexGame::Instance || JexGame::Instance->Scene() != state->Scene) return;
    for (RoomObject* object : objects) {
        auto placer = World::Make<ItemPlacer>();
        // The ghost copies the object's position before TakeOut removes it. The drop itself
        // happens in the new placer's next update, and passing false keeps it from bringing up the
        // cursor.
        placer->PlaceItem(*object, true, false);
        placer->ForcePlaceNow();
        TakeOut(*object);
    }
}

bool ItemPlacer::IsCeilingObject() const { return Item && Item->VerticalPlacement() == EItemPlacement::Ceiling; }

void ItemPlacer::Update(float secondsElapsed) {
    if (!Item) return;
    if (placed)
        UpdateFalling(secondsElapsed);
    else
        UpdateGhost(secondsElapsed);
}

void ItemPlacer::UpdateGhost(float secondsElapsed) {
    AdventureGameState* state = AdventureGameState::Instance;
    float previousX = X;
    float previousY = Y;
    RoomObject::Update(secondsElapsed);

    JexInputManager* input = JexGame::InputManager.get();
    if (input) {
        float speed = moveSpeed * (input->IsDown("MoveAccel") ? 2.0f : 1.0f);
        DX = input->GetAxis("MoveLeftRight") * speed;
        DY = -input->GetAxis("MoveUpDown") * speed;
    }
    // Snapping waits until the ghost stands still; during a slow move, rounding would cancel each
    // step smaller than half an art pixel.
    if (DX == 0 && DY == 0) {
        X = Snap(X);
        Y = Snap(Y);
    }

    Questrel::Room* current = state ? state->CurrentRoom() : nullptr;
    Questrel::Room* containing = current ? state->GetContainingRoom(current->Zone, MidX(), MidY()) : nullptr;
    // The ghost may enter a SaveableRoom and no other kind; a null room fails the cast too, and
    // the step is undone.
    if (dynamic_cast<SaveableRoom*>(containing)) {
        SetRoom(containing);
    } else {
        X = previousX;
        Y = previousY;
    }

    Questrel::Room* room = Room();
    auto* saveable = dynamic_cast<SaveableRoom*>(room);
    if (room) {
        // The largest Y puts the ghost's bottom on the middle floor line: a line at 200 and a
        // height of 30 give 170.
        maxY = room->FloorMid() - Height;
        minY = room->StartY;
        minX = room->StartMoveX();
        maxX = room->EndMoveX() - Width;
    }
    // Outside the limits, in a room that is not saveable or for an object that goes anywhere, the
    // target is cleared so that an earlier container cannot receive the item.
    if (!room || !saveable || !saveable->IsSaveable || X < minX || X > maxX || Y < minY || Y > maxY) {
        containerTarget = nullptr;
    } else if (Item->VerticalPlacement() != EItemPlacement::Anywhere) {
        OverlapTest();
    } else {
        containerTarget = nullptr;
    }

    double seconds = JexGame::Instance ? JexGame::Instance->TotalSecondsElapsed() : 0.0;
    // The blend towards transparent swings between 0.3 and 0.9, so the ghost is never quite solid
    // and never quite gone. One pulse takes about 1.26 seconds.
    Color =
        JexColor::Lerp(Item->Color, JexColor::Transparent, 0.6f + 0.3f * static_cast<float>(std::sin(5.0 * seconds)));

    bool finished = false;
    if (forcePlaceNow || (input && input->WasClicked("Item", PlacerSender()))) {
        finished = PutDown();
    } else if (input && input->WasClicked("CancelItem")) {
        // Cancelling removes the ghost without adding Item to a room, so a lifted object stays
        // out.
        if (auto scene = JexObject::Scene()) scene->RemoveObject(shared_from_this());
        if (ActivePlacer == this) ActivePlacer = nullptr;
        finished = true;
    }
    if (finished && showCursorAfter && state) state->ShowItemCursor(TruncateToInt(MidX()), TruncateToInt(MidY()));
}

void ItemPlacer::OverlapTest() {
    Questrel::Room* room = Room();
    JexMath::Rectangle test{relativeBounds.X + TruncateToInt(X), relativeBounds.Y + TruncateToInt(Y),
                            relativeBounds.Width, relativeBounds.Height};
    EItemPlacement placement = Item->VerticalPlacement();
    // Stretches the test area along the way the object will fall. For the ceiling, a bottom of 90
    // and a ceiling at 20 give Y 20 and height 70.
    if (placement == EItemPlacement::Ceiling) {
        int bottom = test.Bottom();
        test.Y = TruncateToInt(room->GetCeiling(MidX()));
        test.Height = bottom - test.Y;
    } else if (IsFloorPlacement(placement)) {
        // For the floor the area reaches down to the lowest resting place: maxY 170 with relative
        // Y 2 and height 28 gives 200, so a ghost at Y 100 tests from 102 with height 98.
        int lowestBottom = TruncateToInt(maxY) + relativeBounds.Y + relativeBounds.Height;
        if (lowestBottom > test.Bottom()) test.Height = lowestBottom - test.Y;
    }
    placeOnTopObject = nullptr;
    containerTarget = nullptr;
    bool itemIsWall = placement == EItemPlacement::Wall;
    int s = ArtPixel();
    for (RoomObject* object : room->GetRoomObjects()) {
        if (object == Item || object == this || !object->CollisionEnabled()) continue;
        JexMath::Rectangle overlap = JexMath::Rectangle::Intersect(GetBounds(*object), test);
        // Objects that merely touch, or overlap by less than one art pixel either way, do not
        // count.
        if (overlap.Width < s || overlap.Height < s) continue;
        if (StandsOnOthers(Item->VerticalStackable()) && CarriesOthers(object->VerticalStackable())) {
            // The smallest stack height is the highest surface on screen. A carrier is skipped as
            // an obstacle, whether or not it is the one chosen.
            if (!placeOnTopObject || object->VerticalStackY() < placeOnTopObject->VerticalStackY())
                placeOnTopObject = object;
            continue;
        }
        bool objectIsWall = object->VerticalPlacement() == EItemPlacement::Wall;
        // Wall objects are blocked by each other and by objects that allow nothing behind them;
        // the rest are blocked by anything not on a wall. The topmost obstacle becomes the target,
        // and PutDown checks whether it is a container.
        bool obstacle = itemIsWall ? (objectIsWall || !object->CanPlaceWallObjectBehind()) : !objectIsWall;
        if (obstacle && (!containerTarget || object->Y < containerTarget->Y)) containerTarget = object;
    }
}

bool ItemPlacer::PutDown() {
    // Cleared before any return, so a refused forced placement is not retried on each update.
    forcePlaceNow = false;
    if (ActivePlacer == this) ActivePlacer = nullptr;
    Questrel::Room* room = Room();
    auto* item = dynamic_cast<InventoryItem*>(Item);
    auto* container = dynamic_cast<ItemContainer*>(containerTarget);
    if (item && container) {
        // A full container takes nothing: the ghost stays where it is.
        if (container->Item) return false;
        container->AddItem(*item, true);
        if (auto scene = JexObject::Scene()) scene->RemoveObject(shared_from_this());
        return true;
    }
    if (!room) return false;
    EItemPlacement placement = Item->VerticalPlacement();
    if (IsFloorPlacement(placement) || placement == EItemPlacement::Ceiling) {
        // From here on Update runs the fall instead of the ghost controls.
        placed = true;
        DX = 0;
        DY = 0;
        Gravity = Px(121) * (placement == EItemPlacement::Ceiling ? -1.0f : 1.0f);
        Color = JexColor::White;
        bool inFront = false;
        if (placement == EItemPlacement::Ceiling) {
            // floorLevel is the object's bottom edge even here: a ceiling at 20 and a height of 30
            // give 50.
            floorLevel = room->GetCeiling(MidX()) + Item->Height;
        } else if (placeOnTopObject) {
            floorLevel = placeOnTopObject->VerticalStackY();
            inFront = placeOnTopObject->VerticalStackInFront;
        } else if (placement == EItemPlacement::FloorFront) {
            floorLevel = room->FloorFront();
        } else if (placement == EItemPlacement::FloorBack) {
            floorLevel = room->FloorBack();
        } else {
            floorLevel = room->FloorMid();
        }
        if (inFront) SetDepth(placeOnTopObject->Depth() - 0.01f);
        Item->X = X;
        // The real object joins the room at its final level at once but stays hidden; the ghost is
        // what is seen falling until Bounce settles it.
        Item->Visible = false;
        room->AddObject(Shared(*Item), floorLevel);
        // Set after AddObject so that the depth relative to the carrier has the last word.
        if (inFront) Item->SetDepth(placeOnTopObject->Depth() - 0.01f);
        return true;
    }
    // Wall objects and those that go anywhere do not fall; they are fixed with their bottom at the
    // ghost's bottom.
    Item->X = X;
    room->AddObject(Shared(*Item), Y + Height);
    if (auto scene = JexObject::Scene()) scene->RemoveObject(shared_from_this());
    return true;
}

void ItemPlacer::UpdateFalling(float secondsElapsed) {
    // Zero gravity marks a ghost that has come to rest.
    if (Gravity == 0) return;
    RoomObject::Update(secondsElapsed);
    if (DY == 0) return;
    Questrel::Room* room = Room();
    if (IsCeilingObject()) {
        if (room && Y < room->GetCeiling(MidX())) Bounce();
    } else if (Y + Height > floorLevel) {
        Bounce();
    }
}

void ItemPlacer::Bounce() {
    // The sound comes first because its loudness depends on the speed before damping. An impact at
    // 200 then leaves at -100.
    Hit();
    DX *= restitution;
    DY = -(DY * restitution);
    Questrel::Room* room = Room();
    if (IsCeilingObject()) {
        if (room) Y = room->GetCeiling(MidX());
    } else {
        // Puts the ghost back exactly on the line, since one left beyond it could count as hitting
        // again on the next update.
        Y = floorLevel - Height;
    }
    if (std::fabs(DY) < Px(5)) {
        DX = 0;
        DY = 0;
        Gravity = 0;
        if (Item) {
            Item->Visible = true;
            // Matches the bottom edges, as ghost and item may differ in height: a ghost at 160 of
            // height 40 puts an item of height 30 at 170.
            Item->Y = Y + Height - Item->Height;
        }
        Visible = false;
        if (auto scene = JexObject::Scene()) scene->RemoveObject(shared_from_this());
    }
}

void ItemPlacer::Hit() { Hit(Speed(), "Bounce"); }

void ItemPlacer::Hit(float speed, const std::string& soundName) {
    // Full loudness is reached at Px(20), and impacts at a quarter of that speed or less are
    // silent.
    float loudness = std::min(speed / Px(20), 1.0f);
    if (loudness > 0.25f && JexGame::Instance) JexGame::Instance->PlaySound(soundName, loudness);
}

void ItemPlacer::RemovedFromGame() {
    RoomObject::RemovedFromGame();
    DoHandle();
}

}  // namespace Questrel
