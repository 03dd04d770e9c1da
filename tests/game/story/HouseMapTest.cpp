/*
 * Checks the built house against a written map and against its stored layouts. The first test
 * compares zones, places and sizes of rooms, the second a door that opens from one side, and the
 * third follows each object name from the layouts to the catalogue and on to a freshly made
 * object. Each test starts play first, because the rooms, the room store and the catalogue are
 * read from the running world.
 */
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <typeindex>

#include "adventure/editing/ItemInventory.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/SaveableRoom.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/rooms/Zone.h"
#include "engine/save/IJexSaveState.h"
#include "game/objects/ArtPixels.h"
#include "game/story/DiningTable.h"
#include "tests/game/story/StoryHarness.h"

namespace BrolloTest {
namespace {

using Brollo::Px;

TEST_F(StoryTest, TheMapHasItsRoomsWhereTheGeometrySaysInFourZones) {
    StartPlay();
    Brollo::InGame& state = State();
    ASSERT_EQ(state.AllRooms().size(), 37u);
    std::map<std::string, int> perZone;
    // The counts per zone add up to the 37 rooms above (2 + 9 + 16 + 10), so a room given a wrong
    // or misspelt zone shows up even if it is not in the table below.
    for (Questrel::Room* room : state.AllRooms()) ++perZone[room->Zone];
    EXPECT_EQ(perZone,
              (std::map<std::string, int>{{"FrontStreet", 2}, {"Peabody", 9}, {"HouseFront", 16}, {"HouseBack", 10}}));

    // Name, zone, left, top, width, height in art pixels.
    const std::tuple<const char*, const char*, int, int, int, int> expected[] = {
        {"FrontStreetRight", "FrontStreet", 0, 0, 128, 48},   {"FrontStreetPeabody", "FrontStreet", -128, 0, 128, 48},
        {"PeabodyFrontStreet", "Peabody", 0, 0, 64, 48},      {"PeabodyKitchen", "Peabody", 320, 0, 128, 48},
        {"PeabodyBackyard", "Peabody", 448, 0, 128, 48},      {"PeabodyBedroom", "Peabody", 192, -32, 91, 32},
        {"PeabodyHallUpstairs", "Peabody", 283, -32, 37, 32}, {"PeabodyRoofLeft", "Peabody", 192, -56, 128, 24},
        {"PeabodyRoofRight", "Peabody", 320, -24, 128, 24},   {"LivingRoom", "HouseFront", 192, 0, 128, 48},
        {"DiningRoom", "HouseFront", 448, 0, 128, 48},        {"BackRoomFront", "HouseFront", 576, 0, 57, 48},
        {"BackRoomBasement", "HouseFront", 576, 48, 57, 48},  {"LaundryRoom", "HouseFront", 448, 48, 128, 48},
        {"Hallway", "HouseFront", 320, -32, 128, 32},         {"RoofRight", "HouseFront", 320, -64, 128, 32},
        {"BackerYardFront", "HouseFront", 633, 0, 128, 48},   {"Porch", "HouseBack", -128, 0, 128, 48},
        {"BackRoomBack", "HouseBack", -512, 0, 128, 48},      {"BedroomBrother", "HouseBack", -256, -32, 128, 32},
        {"WallOutsideBack", "HouseBack", -384, -51, 128, 51},
    };
    // Places are relative to the zone, so rooms of different zones may share coordinates. Within a
    // zone neighbours must meet exactly: DiningRoom starts at 448 and is 128 wide, so
    // BackRoomFront starts at 576, and its 57 put BackerYardFront at 633. A negative top lies
    // above the ground floor, as with Hallway, whose -32 plus a height of 32 ends at 0.
    for (const auto& [name, zone, x, y, width, height] : expected) {
        Questrel::Room& room = state.GetRoom(name);
        EXPECT_EQ(room.Zone, zone) << name;
        EXPECT_FLOAT_EQ(room.StartX, Px(static_cast<float>(x))) << name;
        EXPECT_FLOAT_EQ(room.StartY, Px(static_cast<float>(y))) << name;
        EXPECT_FLOAT_EQ(room.Width, Px(static_cast<float>(width))) << name;
        EXPECT_FLOAT_EQ(room.Height, Px(static_cast<float>(height))) << name;
    }
    EXPECT_EQ(state.GetRoom("FrontYardToStreet").BackdropName, "CurbToStreetLeft");
    EXPECT_EQ(state.GetRoom("FrontFromBehind").BackdropName, "FrontYard");
    EXPECT_EQ(state.GetRoom("Underground").BackdropName, "Underground");
}

TEST_F(StoryTest, TheNeighboursBedroomDoorOnlyOpensFromTheBedroom) {
    StartPlay();
    Questrel::SideDoor* door = State().GetRoom("PeabodyBedroom").RightDoor();
    ASSERT_NE(door, nullptr);
    // The door is the bedroom's right one, so its left side is the bedroom and its right side the
    // hall.
    EXPECT_TRUE(door->OpenableFromLeft);
    EXPECT_FALSE(door->OpenableFromRight);
    EXPECT_EQ(door->LockedString, "It is locked.\nProbably just as well...");
}

TEST_F(StoryTest, EveryLayoutEntryLoadsAndEveryCataloguedTypeCanBeMade) {
    StartPlay();
    // A second load over the built world reports any entry dropped for blocking a door.
    auto& store = *Questrel::SaveableRoom::RoomSaveState;
    // Each entry of a layout is "type-x-y", the entries separated by commas.
    std::set<std::string> named;
    for (Questrel::Room* room : State().AllRooms()) {
        std::optional<std::string> layout;
        // Rooms with no stored layout, or an empty one, have nothing to load and are passed over.
        // Any room with a layout must be a SaveableRoom, or nothing could load it.
        if (!store.TryGetString(room->Name, layout) || !layout || layout->empty()) continue;
        auto* saveable = dynamic_cast<Questrel::SaveableRoom*>(room);
        ASSERT_NE(saveable, nullptr) << room->Name;
        EXPECT_FALSE(saveable->LoadState()) << room->Name << " drops an entry over a door";
        std::istringstream entries(*layout);
        // The name is what stands before the first dash, so "Lamp-10-20" gives "Lamp". The set
        // keeps each name once, however many rooms use it.
        for (std::string entry; std::getline(entries, entry, ',');) named.insert(entry.substr(0, entry.find('-')));
    }
    Questrel::ItemInventory& catalogue = *State().ItemInventory();
    // Guards the loop below, which would pass without checking anything if no layout had been
    // found.
    EXPECT_FALSE(named.empty());
    for (const std::string& name : named) {
        const Questrel::RoomObjectType* type = catalogue.FindType(name);
        ASSERT_NE(type, nullptr) << name << " is named by a layout but not catalogued";
        ASSERT_TRUE(type->Make) << name;
        std::shared_ptr<Questrel::RoomObject> made = type->Make();
        ASSERT_NE(made, nullptr) << name;
        const Questrel::RoomObject& object = *made;
        // typeid on a reference to a polymorphic object gives its run-time class, so a Make that
        // builds some other class than the catalogue states is caught.
        EXPECT_EQ(std::type_index(typeid(object)), type->Type) << name;
    }
    // The other direction: an item of the catalogue must be makeable and be found by its own name
    // even when no layout uses it.
    for (const auto& category : catalogue.ItemCategories)
        for (const auto& info : category.Items) {
            EXPECT_NE(info.Type.Make(), nullptr) << info.Type.Name;
            EXPECT_NE(catalogue.FindType(info.Type.Name), nullptr) << info.Type.Name;
        }
    // Comes last, after the loops have made and dropped objects of their own: the dining table
    // must still be reachable through Instance.
    EXPECT_NE(Brollo::DiningTable::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace BrolloTest
