/*
 * Keeps a room's area, exits, light, backdrop and list of objects, and carries those objects into
 * and out of the scene. A room made with a placement stores it until Constructed runs
 * InitializeRoom. The object list holds plain pointers; objects are handed to World::Keep, and
 * Shared recovers a shared_ptr where the scene needs one. Objects reach the scene singly through
 * AddObject while the room's zone is current, or together when the room itself is added to the
 * game. Update works out the light colour that Draw gives to the backdrop.
 */
#include "adventure/rooms/Room.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/items/MovingRoomObject.h"
#include "adventure/objects/RoomObject.h"
#include "adventure/rooms/Door.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/JexImage.h"

namespace Questrel {

using namespace Jexora;

namespace {

// For an object that no shared_ptr owns, shared_from_this throws a bare bad_weak_ptr; this turns
// it into an error that names the object.
std::shared_ptr<JexObject> Shared(RoomObject& object) {
    try {
        return object.shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        throw InvalidOperation("Room object " + object.ToString() + " is not owned by a shared_ptr");
    }
}

/// Whether the state's current room lies in the zone, so that objects of that zone are in the scene.
bool ZoneIsCurrent(const std::string& zone) {
    AdventureGameState* state = AdventureGameState::Instance;
    return state && state->CurrentRoom() && state->CurrentRoom()->Zone == zone;
}

}  // namespace

Room::Room(const std::string& backdropName)
    : FloorFrontOffset(2 * JexGame::PixelScale),
      FloorMidOffset(3 * JexGame::PixelScale),
      FloorBackOffset(4 * JexGame::PixelScale),
      CeilingOffset(2 * JexGame::PixelScale),
      BackdropName(backdropName) {
    SetBackgroundColor(JexColor::Black);
    SetColorWhenLit(JexColor::White);
    // Both start from the lit colour, as Update rebuilds lightColor from baseLightColor.
    lightColor = baseLightColor = colorWhenLit;
    lightLevel = 1;
}

Room::Room(World::MakeKey key, const std::string& zone, float startX, float startY, const std::string& backdropName)
    : Room(key, zone, JexMath::Rectangle(TruncateToInt(startX), TruncateToInt(startY), RoomWidth, RoomHeight),
           backdropName) {}

Room::Room(World::MakeKey, const std::string& zone, JexMath::Rectangle rectangle, const std::string& backdropName)
    : Room(backdropName) {
    // Only recorded here: InitializeRoom waits for Constructed, when the derived parts of the room
    // exist too.
    pendingPlacement = PendingPlacement{zone, rectangle};
}

Room::~Room() = default;

void Room::Constructed() {
    if (!pendingPlacement) return;
    // Taken out and cleared before use, so a second Constructed call does not place the room
    // again. Rooms built from a backdrop name alone have no placement and return above.
    PendingPlacement placement = std::move(*pendingPlacement);
    pendingPlacement.reset();
    InitializeRoom(placement.zone, placement.rectangle);
}

float Room::GetCeiling(float x) const { return StartY + static_cast<float>(CeilingOffset); }

void Room::SetLightColor(JexColor value) { lightColor = baseLightColor = value; }

void Room::AddLeftExit(SideDoor& door) {
    hasLeftExit = true;
    SetLeftDoor(&door);
}

void Room::AddRightExit(SideDoor& door) {
    hasRightExit = true;
    SetRightDoor(&door);
}

// Tells whether the side can be left at all: an exit without a door counts, and so does a closed
// door that opens from this room, which lies on the door's right.
bool Room::HasLeftExit() const {
    SideDoor* door = LeftDoor();
    return hasLeftExit && (!door || door->Open || door->OpenableFromRight);
}

bool Room::HasRightExit() const {
    SideDoor* door = RightDoor();
    return hasRightExit && (!door || door->Open || door->OpenableFromLeft);
}

// Stricter than HasLeftExit: a closed door that could be opened is an exit but does not let
// anything through yet.
bool Room::HasObjectLeft(float y) const {
    SideDoor* door = LeftDoor();
    return HasLeftExit() && (!door || door->Open);
}

bool Room::HasObjectRight(float y) const {
    SideDoor* door = RightDoor();
    return HasRightExit() && (!door || door->Open);
}

namespace {

bool PassesDoor(const SideDoor* door, const JexMath::Rectangle& box) {
    if (!door) return true;
    if (!door->Open) return false;
    JexMath::Rectangle doorBox = door->BoundingBox();
    // The whole height must fit: for a door from 100 to 180, a box from 120 to 180 passes and one
    // from 90 to 180 does not.
    return box.Top() >= doorBox.Top() && box.Bottom() <= doorBox.Bottom();
}

}  // namespace

bool Room::HasObjectLeft(const JexMath::Rectangle& boundingBox) const {
    return HasLeftExit() && PassesDoor(LeftDoor(), boundingBox);
}

bool Room::HasObjectRight(const JexMath::Rectangle& boundingBox) const {
    return HasRightExit() && PassesDoor(RightDoor(), boundingBox);
}

Room* Room::GetRoomToLeft() const {
    AdventureGameState* state = AdventureGameState::Instance;
    // The neighbour is looked up by position, just outside the side and one pixel above the bottom
    // edge. A room at 400, 100 with height 200 asks for the point 399, 299.
    return state ? state->GetContainingRoom(Zone, StartX - 1, StartY + Height - 1) : nullptr;
}

Room* Room::GetRoomToRight() const {
    AdventureGameState* state = AdventureGameState::Instance;
    return state ? state->GetContainingRoom(Zone, StartX + Width + 1, StartY + Height - 1) : nullptr;
}

void Room::InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) {
    Zone = zone;
    StartX = static_cast<float>(rectangle.X);
    StartY = static_cast<float>(rectangle.Y);
    Width = static_cast<float>(rectangle.Width);
    Height = static_cast<float>(rectangle.Height);
    Floor = StartY;
    SetHasCeiling(true);
    SetHasFloor(true);
    if (!BackdropName.empty()) {
        backdrop = std::make_shared<JexDrawable>(BackdropName);
        backdrop->X = StartX;
        backdrop->Y = StartY;
        backdrop->SetScale(static_cast<float>(JexGame::PixelScale));
        backdrop->SetDepth(0.98f);
        // A backdrop shorter than the room is lowered to share its bottom edge: 180 in a room of
        // 200 moves down 20.
        if (Height > backdrop->Height) backdrop->Y += Height - backdrop->Height;
    }
    SetStartMoveX(StartX);
    SetEndMoveX(StartX + Width);
    Doors.clear();
    SecondsSinceLastSpeech = 1000;
}

void Room::AddObject(const std::shared_ptr<RoomObject>& object, bool addToScene) {
    if (!object) throw ArgumentError("Room " + Name + ": AddObject without an object");
    // An object the room already lists stays listed, and in the scene, once: adding it again is a no-op.
    if (ContainsObject(*object)) return;
    // The list below holds no ownership, so the object is handed to the world before its pointer
    // is stored.
    World::Keep(object);
    object->SetRoom(this);
    objects.push_back(object.get());
    if (auto* door = dynamic_cast<Door*>(object.get())) Doors.push_back(door);
    if (auto* moving = dynamic_cast<MovingRoomObject*>(object.get())) moving->FloorLevel = FloorMid();
    // Outside the current zone the object is only listed; AddedToGame brings it into the scene
    // along with the room.
    if (addToScene && ZoneIsCurrent(Zone) && AdventureGameState::Instance->Scene)
        AdventureGameState::Instance->Scene->AddObject(object);
    object->AddedToRoom();
}

void Room::AddObject(const std::shared_ptr<RoomObject>& object, float bottomY) {
    if (!object) throw ArgumentError("Room " + Name + ": AddObject without an object");
    // Set before the list check, so an object already in the room is still moved. A bottom at 300
    // and height 40 give Y 260.
    object->Y = bottomY - object->Height;
    AddObject(object, true);
}

void Room::AddObject(const std::shared_ptr<RoomObject>& object, float xOffset, float bottomY) {
    if (!object) throw ArgumentError("Room " + Name + ": AddObject without an object");
    // Only x is relative to the room; bottomY is used as it stands.
    object->X = StartX + xOffset;
    AddObject(object, bottomY);
}

void Room::RemoveObject(RoomObject& object, bool removeFromScene) {
    // Linear: an object removed twice (or never added) leaves the list as it is.
    auto found = std::find(objects.begin(), objects.end(), &object);
    if (found != objects.end()) objects.erase(found);
    auto roomScene = scene.lock();
    if (removeFromScene && roomScene && ZoneIsCurrent(Zone)) roomScene->RemoveObject(Shared(object));
    // Runs after the list and scene have changed, and even when the object was not listed.
    object.RemovedFromRoom();
}

bool Room::ContainsObject(const RoomObject& object) const {
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

void Room::Start() {
    AdventureGameState* state = AdventureGameState::Instance;
    AdventurePlayer* player = state ? state->Player : nullptr;
    if (!player || player->Room() != this) return;
    std::string text = PlayerSayText();
    if (text.empty() || text == playerSaidText) return;
    // Only the last text is remembered, so an unchanged line is not repeated on the next Start,
    // while A, B, A is said three times.
    playerSaidText = text;
    player->SayText(text);
}

void Room::Debug() {
    std::unordered_set<const RoomObject*> seen;
    for (const RoomObject* object : objects)
        if (!seen.insert(object).second)
            throw InvalidOperation("Object is in Room more than once: " + object->ToString());
}

void Room::SetScene(const std::shared_ptr<JexScene>& newScene) {
    JexObject::SetScene(newScene);
    auto pixelScene = std::dynamic_pointer_cast<JexPixelScene>(newScene);
    // A weak reference, locked at each use. A scene that is not a JexPixelScene gives null here,
    // and Draw then does nothing.
    scene = pixelScene;
    if (backdrop) backdrop->SetScene(pixelScene);
}

void Room::Update(float secondsElapsed) {
    SecondsSinceLastSpeech += secondsElapsed;
    // Begins at the base colour each time, so modifications do not pile up from frame to frame;
    // they are blended in list order.
    JexColor light = baseLightColor * LightLevel();
    for (const JexColor& modification : lightModifications) light = JexColor::Blend(modification, light);
    lightColor = light;
}

void Room::Draw() {
    auto roomScene = scene.lock();
    if (!backdrop || !roomScene || !JexGame::Instance) return;
    if (roomScene->OutsideView(StartX, StartY, EndX(), EndY())) return;
    backdrop->Color = LightColor();
    backdrop->Draw();
}

void Room::AddedToGame() {
    JexObject::AddedToGame();
    auto roomScene = JexObject::Scene();
    if (!roomScene) return;
    // A copy: an object's hook may add or remove room objects.
    std::vector<RoomObject*> current = objects;
    for (RoomObject* object : current) {
        // One object whose hook fails must not keep the rest of the room, or the rooms after it,
        // out of the scene.
        try {
            roomScene->AddObject(Shared(*object));
        } catch (const std::exception& error) {
            JexGame::Debug("** " + Name + ": adding an object failed with: " + error.what());
        }
    }
}

void Room::RemovedFromGame() {
    JexObject::RemovedFromGame();
    auto roomScene = JexObject::Scene();
    if (!roomScene) return;
    // Copied as in AddedToGame, since removal may change the list during the loop.
    std::vector<RoomObject*> current = objects;
    for (RoomObject* object : current) roomScene->RemoveObject(Shared(*object));
}

}  // namespace Questrel
