// Zones, room placement, room changes and door building of the in-game state.
#include <limits>

#include "adventure/rooms/Door.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/rooms/Zone.h"
#include "adventure/state/AdventureGameState.h"
#include "adventure/state/World.h"
#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/PixelParticleSystem.h"

namespace Questrel {

using namespace Jexora;

namespace {

/// The backdrop's size in screen pixels, or none without a registered backdrop image.
bool BackdropSize(const std::string& backdropName, int& width, int& height) {
    // On failure width and height stay untouched, so callers preset the standard room size and may
    // ignore the result.
    if (backdropName.empty() || !JexGame::Instance) return false;
    std::shared_ptr<JexImage> image = JexGame::Instance->GetImage(backdropName);
    if (!image) return false;
    width = image->Width * JexGame::PixelScale;
    height = image->Height * JexGame::PixelScale;
    return true;
}

}  // namespace

void AdventureGameState::AddInitialRoom(const std::string& zoneName, const std::string& roomName,
                                        const std::shared_ptr<Room>& room, float startX, float startY) {
    if (!room) throw ArgumentError("AddInitialRoom " + roomName + ": no room");
    int width = Room::RoomWidth;
    int height = Room::RoomHeight;
    BackdropSize(room->BackdropName, width, height);
    room->InitializeRoom(zoneName, JexMath::Rectangle(TruncateToInt(startX), TruncateToInt(startY), width, height));
    AddRoom(roomName, room);
}

void AdventureGameState::AddRoom(const std::string& roomName, const std::shared_ptr<Room>& room, Room& otherRoom,
                                 ERoomPosition position, bool sizeToBackdrop) {
    if (!room) throw ArgumentError("AddRoom " + roomName + ": no room");
    // The room gets its zone name and rectangle first, because the AddRoom below reads room->Zone
    // to choose the zone that lists it.
    room->InitializeRoom(otherRoom.Zone,
                         GetRelativeRoomRectangle(otherRoom, position, room->BackdropName, sizeToBackdrop));
    AddRoom(roomName, room);
}

void AdventureGameState::AddRoom(const std::string& roomName, const std::shared_ptr<Room>& room) {
    if (!room) throw ArgumentError("AddRoom " + roomName + ": no room");
    // The rooms list holds plain pointers, so the world's arena must own the room before it is
    // listed.
    World::Keep(room);
    room->Name = roomName;
    bool replaced = false;
    for (auto& entry : rooms) {
        if (entry.first == roomName) {
            // A repeated name takes over the existing entry, which keeps names unique and FindRoom
            // unambiguous.
            entry.second = room.get();
            replaced = true;
            break;
        }
    }
    if (!replaced) rooms.emplace_back(roomName, room.get());
    Zone* zone = nullptr;
    for (auto& entry : zones)
        if (entry.first == room->Zone) zone = entry.second.get();
    // Zones come into being with the first room that names them. The plain pointer stays valid
    // after this block because AddZone stores a shared owner in zones.
    if (!zone) {
        auto created = std::make_shared<Questrel::Zone>();
        created->Name = room->Zone;
        AddZone(created);
        zone = created.get();
    }
    zone->AddRoom(*room);
}

// Places a new room flush against otherRoom, with y growing downwards. Say otherRoom spans x 100
// to 740 and y 50 to 410, and the new room is 320 by 180: Above gives (100, -130), Below (100,
// 410), ToRight (740, 230) and ToLeft (-220, 230). Side neighbours share the bottom edge, not the
// top, so rooms of different heights still end at the same level.
JexMath::Rectangle AdventureGameState::GetRelativeRoomRectangle(const Room& otherRoom, ERoomPosition position,
                                                                const std::string& backdropName, bool sizeToBackdrop) {
    int w = Room::RoomWidth;
    int h = Room::RoomHeight;
    if (sizeToBackdrop) BackdropSize(backdropName, w, h);
    int startX = TruncateToInt(otherRoom.StartX);
    int startY = TruncateToInt(otherRoom.StartY);
    int endX = TruncateToInt(otherRoom.EndX());
    int endY = TruncateToInt(otherRoom.EndY());
    switch (position) {
        case ERoomPosition::Above:
            return {startX, startY - h, w, h};
        case ERoomPosition::Below:
            return {startX, endY, w, h};
        case ERoomPosition::ToRight:
            return {endX, endY - h, w, h};
        case ERoomPosition::ToLeft:
            return {startX - w, endY - h, w, h};
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    throw ArgumentError("GetRelativeRoomRectangle: unknown position " + std::to_string(static_cast<int>(position)));
}

void AdventureGameState::AddZone(const std::shared_ptr<Zone>& zone) {
    if (!zone) throw ArgumentError("AddZone: no zone");
    for (auto& entry : zones) {
        if (entry.first == zone->Name) {
            entry.second = zone;
            return;
        }
    }
    zones.emplace_back(zone->Name, zone);
}

// For names that must exist: throws LookupError on a miss, where FindRoom returns null.
Room& AdventureGameState::GetRoom(const std::string& roomName) const {
    if (Room* room = FindRoom(roomName)) return *room;
    throw LookupError("No room named " + roomName);
}

Room* AdventureGameState::FindRoom(std::string_view roomName) const {
    for (const auto& entry : rooms)
        if (entry.first == roomName) return entry.second;
    return nullptr;
}

Zone& AdventureGameState::GetZone(const std::string& zoneName) const {
    for (const auto& entry : zones)
        if (entry.first == zoneName) return *entry.second;
    throw LookupError("No zone named " + zoneName);
}

void AdventureGameState::SetZoneGroundLevel(const std::string& zoneName, int level) {
    for (auto& entry : zoneGroundLevels) {
        if (entry.first == zoneName) {
            entry.second = level;
            return;
        }
    }
    zoneGroundLevels.emplace_back(zoneName, level);
}

// Returns the address of the stored level, or null when the zone has none, so that a level of 0
// stays distinct from no level. Read it at once rather than keeping it while levels are being
// added.
const int* AdventureGameState::FindGroundLevel(const std::string& zoneName) const {
    for (const auto& entry : zoneGroundLevels)
        if (entry.first == zoneName) return &entry.second;
    return nullptr;
}

// Tests the object's centre, and only against rooms of the zone its present room belongs to. An
// object without a room gives null, as does one standing outside every room of that zone.
Room* AdventureGameState::GetContainingRoom(const RoomObject& object) const {
    Room* room = object.Room();
    if (!room) return nullptr;
    return GetContainingRoom(room->Zone, object.RoomXCenter(), object.MidY());
}

Room* AdventureGameState::GetContainingRoom(const std::string& zoneName, float x, float y) const {
    // Start edges are inside and end edges outside, so a point on a shared wall has one owner:
    // with rooms spanning 0 to 640 and 640 to 1280, x = 640 is in the second. Where rooms overlap,
    // the first in the zone's list wins.
    for (Room* room : GetZone(zoneName).Rooms)
        if (room->StartX <= x && x < room->EndX() && room->StartY <= y && y < room->EndY()) return room;
    return nullptr;
}

// Ignores null and the room already current. Otherwise it either changes at once or leaves newRoom
// and needRoomChange set for a later DoRoomChange; a second deferred call simply overwrites the
// first target.
void AdventureGameState::SetRoom(Room* room, bool updateSceneRightNow) {
    if (!room || room == currentRoom) return;
    newRoom = room;
    if (updateSceneRightNow) {
        DoRoomChange();
    } else {
        needRoomChange = true;
    }
}

// Unlike SetRoom this accepts the current room too, in which case DoRoomChange stops and starts it
// again without touching the scene's room objects.
void AdventureGameState::RequestRoomChange(Room& room) {
    newRoom = &room;
    needRoomChange = true;
}

void AdventureGameState::DoRoomChange() {
    // Held in a local so that a SetRoom call made from within Stop can't switch the target halfway
    // through.
    Room* target = newRoom;
    if (!target) {
        needRoomChange = false;
        return;
    }
    if (!Scene) throw InvalidOperation("Room change to " + target->Name + " outside the in-game state's Start");
    // The scene holds all rooms of one zone at a time, so a change within a zone swaps no objects.
    // The first room ever entered counts as a new zone and brings its neighbours in.
    bool newZone = !currentRoom || currentRoom->Zone != target->Zone;
    if (currentRoom) {
        // The old room stops while it and its zone are still in the scene.
        currentRoom->Stop();
        if (newZone) {
            PixelParticleSystem->Clear();
            for (Room* room : GetZone(currentRoom->Zone).Rooms)
                Scene->RemoveObject(std::static_pointer_cast<JexObject>(room->shared_from_this()));
        }
    }
    if (newZone)
        for (Room* room : GetZone(target->Zone).Rooms)
            Scene->AddObject(std::static_pointer_cast<JexObject>(room->shared_from_this()), true);
    currentRoom = target;
    // currentRoom already points at the target here, and the object list is brought up to date
    // before Start runs, so Start sees the new zone's rooms in place.
    Scene->UpdateObjectList();
    currentRoom->Start();
    if (JexGame::Instance) JexGame::Instance->BackgroundColor = currentRoom->BackgroundColor();
    needRoomChange = false;
}

void AdventureGameState::AddSideDoor(const std::shared_ptr<SideDoor>& sideDoor, Room& leftRoom, Room& rightRoom) {
    AddSideDoor(sideDoor, leftRoom, rightRoom, 0, 0);
}

void AdventureGameState::AddSideDoor(const std::shared_ptr<SideDoor>& sideDoor, Room& leftRoom, Room& rightRoom,
                                     float xOffset, float yOffset) {
    if (!sideDoor) throw ArgumentError("AddSideDoor between " + leftRoom.Name + " and " + rightRoom.Name + ": no door");
    // Puts the door's right edge one scaled pixel beyond the shared wall: with EndX 740, Width 40
    // and PixelScale 4, X is 704 and the door ends at 744.
    sideDoor->X = leftRoom.EndX() - sideDoor->Width + static_cast<float>(JexGame::PixelScale) + xOffset;
    leftRoom.AddRightExit(*sideDoor);
    leftRoom.AddObject(sideDoor, leftRoom.FloorFront() + yOffset);
    // Both rooms register the same door as an exit, but only the left room holds it as an object.
    rightRoom.AddLeftExit(*sideDoor);
}

void AdventureGameState::AddDoor(Room& room1, const std::shared_ptr<Door>& door1, float xOffset1, float yOffset1,
                                 Room& room2, const std::shared_ptr<Door>& door2, float xOffset2, float yOffset2) {
    AddDoor(room1, door1, xOffset1, yOffset1, room2, door2, xOffset2, yOffset2, {}, {});
}

void AdventureGameState::AddDoor(Room& room1, const std::shared_ptr<Door>& door1, float xOffset1, float yOffset1,
                                 Room& room2, const std::shared_ptr<Door>& door2, float xOffset2, float yOffset2,
                                 const std::string& sound1, const std::string& sound2) {
    if (!door1 || !door2) throw ArgumentError("AddDoor between " + room1.Name + " and " + room2.Name + ": no door");
    // Doors between different zones transport instantly; within one zone they don't.
    bool instant = room1.Zone != room2.Zone;
    auto place = [instant](Room& room, Door& door, float xOffset, float yOffset, const std::string& sound) {
        // An empty name leaves the door's own sound in place.
        if (!sound.empty()) door.DoorSound = sound;
        door.InstantTransport = instant;
        // Cancels the door's placement so that the entity offset always leads to the middle of the
        // floor: with FloorBack 300, FloorMid 340 and yOffset 10, the door is added at 310 and the
        // offset is 30.
        door.DoorEntityYOffset = room.FloorMid() - room.FloorBack() - yOffset;
        door.X = room.StartX + xOffset;
    };
    place(room1, *door1, xOffset1, yOffset1, sound1);
    room1.AddObject(door1, room1.FloorBack() + yOffset1);
    place(room2, *door2, xOffset2, yOffset2, sound2);
    room2.AddObject(door2, room2.FloorBack() + yOffset2);
    // The links are set in both directions and own nothing, so neither door keeps the other alive.
    door1->OtherDoor = door2.get();
    door2->OtherDoor = door1.get();
}

void AdventureGameState::AddDoorToFlipside(Room& room1, const std::shared_ptr<Door>& door1, float xOffset,
                                           float yOffset, Room& room2, const std::shared_ptr<Door>& door2,
                                           const std::string& sound) {
    // Only door2 is checked here, since its Width is read before AddDoor gets to test both doors.
    if (!door2) throw ArgumentError("AddDoorToFlipside between " + room1.Name + " and " + room2.Name + ": no door");
    // Seen from behind, left and right swap. With a room width of 640, an offset of 100 and a door
    // 60 wide, the door covers 100 to 160 on one side and 480 to 540 on the other. The standard
    // width is used, not either room's own.
    float mirrored = static_cast<float>(Room::RoomWidth) - xOffset - door2->Width;
    AddDoor(room1, door1, xOffset, yOffset, room2, door2, mirrored, yOffset, sound, sound);
}

void AdventureGameState::AddGate(Room& outsideRoom, const std::shared_ptr<Door>& outsideDoor, float xOffset,
                                 float yOffset, Room& insideRoom, const std::shared_ptr<Door>& insideDoor) {
    if (!outsideDoor || !insideDoor)
        throw ArgumentError("AddGate between " + outsideRoom.Name + " and " + insideRoom.Name + ": no door");
    const float pixel = static_cast<float>(JexGame::PixelScale);
    // A gate is instant on both sides whatever the zones, unlike a pair made by AddDoor.
    outsideDoor->InstantTransport = true;
    outsideDoor->X = outsideRoom.StartX + xOffset;
    outsideDoor->DoorEntityYOffset = pixel;
    outsideRoom.AddObject(outsideDoor, outsideRoom.FloorBack() + yOffset);

    insideDoor->InstantTransport = true;
    insideDoor->SetDepth(0.1f);
    insideDoor->X = insideRoom.StartX;
    insideDoor->DoorEntityYOffset = -pixel;
    insideDoor->DoorEntityXOffset = 2 * pixel;
    // Matches the inside door's DoorEntityXOffset: both lie two scaled pixels in from the room's
    // left edge.
    insideRoom.SetStartMoveX(insideRoom.StartX + 2 * pixel);
    insideRoom.AddObject(insideDoor, insideRoom.FloorFront());

    outsideDoor->OtherDoor = insideDoor.get();
    insideDoor->OtherDoor = outsideDoor.get();
}

}  // namespace Questrel
