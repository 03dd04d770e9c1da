/*
 * Builds the map of a start as four named zones: the street, the Peabody place, and the home seen
 * from the front and from the back. A zone opens with one initial room, and further rooms are hung
 * on a neighbour looked up by name, so line order matters: a room must be added before another can
 * be placed beside it or joined to it. Local helpers shorten the calls for rooms, side doors,
 * stairs and flipside doors. Gates and flipside doors tie the zones together. The rooms are laid
 * out last, over the finished map.
 */
#include <memory>
#include <string>

#include "adventure/rooms/Door.h"
#include "adventure/rooms/SaveableRoom.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/rooms/Zone.h"
#include "adventure/state/World.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/FrontDoor.h"
#include "game/objects/Gates.h"
#include "game/objects/StairsPieces.h"
#include "game/rooms/GameRooms.h"
#include "game/story/DiningRoom.h"
#include "game/story/InGame.h"

namespace Brollo {

using Questrel::ERoomPosition;
using Questrel::Room;
using Questrel::World;

namespace {

const Jexora::JexColor NeighborTint{107, 155, 214, 255};

// Makes a new door at each call, so settings made on one door, such as the lock of the Peabody
// bedroom, do not touch the others.
std::shared_ptr<Questrel::SideDoor> BlueTrimDoor() { return World::Make<Questrel::SideDoor>("SideDoorBlueTrim"); }
std::shared_ptr<Questrel::SideDoor> PlainDoor() { return World::Make<Questrel::SideDoor>(); }

// The name is set before the zone is handed over, because the calls that follow refer to the zone
// by that name.
void AddZoneNamed(InGame& state, const std::string& name) {
    auto zone = std::make_shared<Questrel::Zone>();
    zone->Name = name;
    state.AddZone(zone);
}

}  // namespace

// Room names form one shared space: GetRoom takes no zone, so a name must be unique across the
// whole map. Item placement and the story steps look rooms up by these same strings, so a room
// renamed here must be renamed there too.
void InGame::AddRooms() {
    // The position is that of the new room relative to the other one: "Kitchen", "LivingRoom" and
    // ToRight put the kitchen to the right of the living room.
    auto place = [this](const std::string& name, const std::shared_ptr<Room>& room, const std::string& other,
                        ERoomPosition position, bool sized = false) -> Room& {
        AddRoom(name, room, GetRoom(other), position, sized);
        return *room;
    };
    auto outside = [](const std::string& backdrop) { return World::Make<OutsideRoom>(backdrop); };
    // Takes the left room first. The offset is passed on as it is, so callers wrap it in Px
    // themselves, unlike with stairs and flipside below.
    auto sideDoor = [this](const std::shared_ptr<Questrel::SideDoor>& door, const std::string& left,
                           const std::string& right,
                           float xOffset = 0) { AddSideDoor(door, GetRoom(left), GetRoom(right), xOffset, 0); };
    // The flag tells which way the stairs lead from room1, and so which end gets which piece. For
    // Kitchen 11, Hallway 25 and true, the kitchen gets StairsUp at Px(11) and the hallway
    // StairsDown at Px(25); with false the pieces swap.
    auto stairs = [this](const std::string& room1, float offset1, const std::string& room2, float offset2, bool up) {
        // The two branches make different classes, and the conditional operator needs one common
        // type, hence the explicit conversion to a Door pointer.
        std::shared_ptr<Questrel::Door> first = up ? std::shared_ptr<Questrel::Door>(World::Make<StairsUp>())
                                                   : std::shared_ptr<Questrel::Door>(World::Make<StairsDown>());
        std::shared_ptr<Questrel::Door> second = up ? std::shared_ptr<Questrel::Door>(World::Make<StairsDown>())
                                                    : std::shared_ptr<Questrel::Door>(World::Make<StairsUp>());
        AddDoor(GetRoom(room1), first, Px(offset1), 0, GetRoom(room2), second, Px(offset2), 0);
    };
    // Only the door in room1 is given an offset; the one in room2 is passed without a position.
    auto flipside = [this](const std::string& room1, float offset, const std::string& room2) {
        AddDoorToFlipside(GetRoom(room1), World::Make<Questrel::Door>(), Px(offset), 0, GetRoom(room2),
                          World::Make<Questrel::Door>(), "OpenDoor");
    };

    AddZoneNamed(*this, "FrontStreet");
    AddInitialRoom("FrontStreet", "FrontStreetRight", World::Make<FrontStreetRight>(), 0, 0);
    place("FrontStreetPeabody", World::Make<FrontStreetPeabody>(), "FrontStreetRight", ERoomPosition::ToLeft, true);

    AddZoneNamed(*this, "Peabody");
    AddInitialRoom("Peabody", "PeabodyFrontStreet", outside("CurbToStreetLeft"), 0, 0);
    place("PeabodyFrontYard", World::Make<PeabodyFrontYard>(), "PeabodyFrontStreet", ERoomPosition::ToRight);
    place("PeabodyLivingRoom", World::Make<PeabodyLivingRoom>(), "PeabodyFrontYard", ERoomPosition::ToRight);
    sideDoor(BlueTrimDoor(), "PeabodyFrontYard", "PeabodyLivingRoom", Px(2));
    place("PeabodyBedroom", World::Make<PeabodyBedroom>(), "PeabodyLivingRoom", ERoomPosition::Above, true);
    place("PeabodyHallUpstairs", World::Make<PeabodyHallUpstairs>(), "PeabodyBedroom", ERoomPosition::ToRight, true);
    place("PeabodyKitchen", World::Make<PeabodyKitchen>(), "PeabodyLivingRoom", ERoomPosition::ToRight, true);
    sideDoor(BlueTrimDoor(), "PeabodyLivingRoom", "PeabodyKitchen");
    place("PeabodyBackyard", World::Make<PeabodyBackyard>(), "PeabodyKitchen", ERoomPosition::ToRight, true);
    sideDoor(BlueTrimDoor(), "PeabodyKitchen", "PeabodyBackyard", -Px(1));
    stairs("PeabodyLivingRoom", 95, "PeabodyHallUpstairs", 18, true);
    {
        // The bedroom is the left room of this door, so the side that cannot open it is the
        // upstairs hall, where the stairs from the living room come up.
        auto bedroomDoor = BlueTrimDoor();
        bedroomDoor->OpenableFromRight = false;
        bedroomDoor->LockedString = "It is locked.\nProbably just as well...";
        sideDoor(bedroomDoor, "PeabodyBedroom", "PeabodyHallUpstairs");
    }
    place("PeabodyRoofLeft", outside("PeabodyRoofLeft"), "PeabodyBedroom", ERoomPosition::Above, true);
    place("PeabodyRoofRight", outside("PeabodyRoofRight"), "PeabodyHallUpstairs", ERoomPosition::ToRight, true);
    {
        // Both halves of the gate get the same tint, since one is seen from the street and the
        // other from the yard.
        auto gate = World::Make<NeighborGate>();
        auto sideGate = World::Make<NeighborSideGate>();
        gate->Color = NeighborTint;
        sideGate->Color = NeighborTint;
        AddGate(GetRoom("FrontStreetPeabody"), gate, Px(56), 0, GetRoom("PeabodyFrontYard"), sideGate);
    }

    AddZoneNamed(*this, "HouseFront");
    SetZoneGroundLevel("HouseFront", static_cast<int>(Px(48)));
    AddInitialRoom("HouseFront", "FrontYardToStreet", outside("CurbToStreetLeft"), 0, 0);
    place("FrontYard", World::Make<FrontYard>(), "FrontYardToStreet", ERoomPosition::ToRight);
    // Joins this zone to the street. FrontStreetRight comes from the first zone, so that zone has
    // to be built before this one.
    AddGate(GetRoom("FrontStreetRight"), World::Make<HomeGate>(), Px(66), 0, GetRoom("FrontYard"),
            World::Make<HomeSideGate>());
    place("LivingRoom", World::Make<LivingRoom>(), "FrontYard", ERoomPosition::ToRight);
    sideDoor(World::Make<FrontDoor>(), "FrontYard", "LivingRoom", Px(2));
    place("Kitchen", World::Make<Kitchen>(), "LivingRoom", ERoomPosition::ToRight);
    sideDoor(PlainDoor(), "LivingRoom", "Kitchen");
    // The class matters as well as the name: DoBrolloInOvenStuff casts this room to DiningRoom,
    // and the one named Hallway to Hallway, and skips its work when the cast fails.
    place("DiningRoom", World::Make<DiningRoom>(), "Kitchen", ERoomPosition::ToRight);
    sideDoor(PlainDoor(), "Kitchen", "DiningRoom");
    place("BackRoomFront", World::Make<BackRoomFront>(), "DiningRoom", ERoomPosition::ToRight, true);
    sideDoor(PlainDoor(), "DiningRoom", "BackRoomFront");
    place("BackerYardFront", World::Make<BackerYardFront>(), "BackRoomFront", ERoomPosition::ToRight);
    // Shares its backdrop with the room named Underground further down, but needs a name of its
    // own.
    place("BackerYardUnderground", outside("Underground"), "BackerYardFront", ERoomPosition::Below, true);
    place("Bedroom", World::Make<Bedroom>(), "LivingRoom", ERoomPosition::Above, true);
    place("Hallway", World::Make<Hallway>(), "Bedroom", ERoomPosition::ToRight, true);
    sideDoor(PlainDoor(), "Bedroom", "Hallway");
    stairs("Kitchen", 11, "Hallway", 25, true);
    place("BedroomParents", World::Make<BedroomParents>(), "Hallway", ERoomPosition::ToRight, true);
    sideDoor(PlainDoor(), "Hallway", "BedroomParents");
    // The rooms named RoofLeft and RoofRight are the attic. The salt, the storage box with the
    // owl, and the lamp of the story steps are looked up under these names.
    place("RoofLeft", World::Make<AtticLeft>(), "Bedroom", ERoomPosition::Above, true);
    place("RoofRight", World::Make<AtticRight>(), "RoofLeft", ERoomPosition::ToRight, true);
    place("BackRoomBasement", World::Make<BackRoomBasement>(), "BackRoomFront", ERoomPosition::Below, true);
    stairs("BackRoomFront", 30, "BackRoomBasement", 10, false);
    place("LaundryRoom", World::Make<LaundryRoom>(), "DiningRoom", ERoomPosition::Below, true);
    sideDoor(PlainDoor(), "LaundryRoom", "BackRoomBasement");
    place("Underground", outside("Underground"), "Kitchen", ERoomPosition::Below, true);

    AddZoneNamed(*this, "HouseBack");
    // This zone shows the home from behind, so its rooms run leftwards where those of HouseFront
    // run to the right: Porch, Garage, Backyard and BackRoomBack follow each other from right to
    // left.
    AddInitialRoom("HouseBack", "FrontFromBehind", outside("FrontYard"), 0, 0);
    place("Porch", World::Make<Porch>(), "FrontFromBehind", ERoomPosition::ToLeft);
    flipside("LivingRoom", 100, "Porch");
    place("Garage", World::Make<Garage>(), "Porch", ERoomPosition::ToLeft);
    sideDoor(PlainDoor(), "Garage", "Porch");
    place("Backyard", World::Make<Backyard>(), "Garage", ERoomPosition::ToLeft);
    place("BackRoomBack", World::Make<BackRoomBack>(), "Backyard", ERoomPosition::ToLeft);
    flipside("BackRoomFront", 10, "BackRoomBack");
    place("WallOutsideFront", outside("HouseWallFront"), "Porch", ERoomPosition::Above, true);
    place("BedroomBrother", World::Make<BedroomBrother>(), "Garage", ERoomPosition::Above, true);
    place("WallOutsideBack", World::Make<WallOutsideBack>(), "Backyard", ERoomPosition::Above, true);
    place("RoofOutsideFront", outside("RoofOutsideFront"), "WallOutsideFront", ERoomPosition::Above, true);
    place("RoofOutsideBack", outside("RoofOutsideBack"), "BedroomBrother", ERoomPosition::Above, true);
    flipside("Hallway", 45, "BedroomBrother");

    // Must stay the last step, when the rooms and doors above are all in place.
    Questrel::SaveableRoom::LoadRooms();
}

}  // namespace Brollo
