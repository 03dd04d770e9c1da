/*
 * Exercises room placement, zone switching, doors and lighting against a small fixed world. The
 * fixture starts a game through the harness and keeps pointers to the rooms, doors and player
 * built there, so tests can compare results by identity. Most changes go through the state:
 * AddRoom places a room in a zone, SetRoom swaps the scene when the zone differs, and a harness
 * step runs the update that deferred changes wait for. Small room and object subclasses force
 * cases the ordinary types do not produce, such as a failing join, a duplicate listing or a
 * changing entry line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "adventure/items/InventoryItem.h"
#include "adventure/objects/SimpleObjects.h"
#include "adventure/rooms/Zone.h"
#include "engine/core/Errors.h"
#include "tests/adventure/FixtureWorld.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

// Compares addresses, so an equal-looking copy of the object would not count as being in the
// scene.
bool InScene(AdventureGameState& state, const JexObject& object) {
    for (const auto& candidate : state.Scene->Objects)
        if (candidate.get() == &object) return true;
    return false;
}

class RoomsTest : public ::testing::Test {
protected:
    AdventureHarness harness;
    FixtureWorld world;

    void SetUp() override {
        // The world can only be built once a state exists, so the default-constructed member is
        // replaced inside the start callback.
        harness.StartInGame([this](FixtureState& state) { world = FixtureWorld::WithPlayer(state); });
    }
    FixtureState& State() { return harness.State(); }
};

// A room made with its zone and place is placed by the world's second construction phase; a room
// made any other way would silently stay unplaced, so the placing constructors are out of reach.
TEST_F(RoomsTest, ARoomMadeWithItsPlaceIsPlacedAndCannotBeMadeAnyOtherWay) {
    // An inaccessible constructor makes the trait false, so the ban can be tested without code
    // that fails to compile. The extra parentheses stop the macro from splitting its argument at
    // the template's commas.
    EXPECT_FALSE((std::is_constructible_v<Room, std::string, float, float, std::string>));
    EXPECT_FALSE((std::is_constructible_v<Room, std::string, JexMath::Rectangle, std::string>));
    EXPECT_FALSE((std::is_constructible_v<SaveableRoom, std::string, JexMath::Rectangle, std::string>));
    EXPECT_FALSE((std::is_constructible_v<SaveableRoom, std::string, float, float, std::string>));
    EXPECT_FALSE(std::is_default_constructible_v<World::MakeKey>);

    // The extra 0.5 on the x position is dropped: the room starts exactly at 2 * 128 * P.
    auto room = World::Make<SaveableRoom>("Yard", 2 * 128 * P + 0.5f, 0.0f, "Backdrop");
    EXPECT_EQ(room->Zone, "Yard");
    EXPECT_EQ(room->StartX, 2 * 128 * P);
    EXPECT_EQ(room->Width, 128 * P);
    EXPECT_EQ(room->FloorMid(), 45 * P);
}

TEST_F(RoomsTest, PlacementLinesUpRoomsAndFloorLines) {
    Room& hall = *world.Hall;
    EXPECT_EQ(hall.Width, 128 * P);
    EXPECT_EQ(hall.Height, 48 * P);
    // The hall starts at y 0 and y grows downward, so the front floor line, at 46, is the lowest
    // on screen and the back line, at 44, the highest.
    EXPECT_EQ(hall.FloorFront(), 46 * P);
    EXPECT_EQ(hall.FloorMid(), 45 * P);
    EXPECT_EQ(hall.FloorBack(), 44 * P);
    EXPECT_EQ(world.Kitchen->StartX, hall.EndX());
    EXPECT_EQ(world.Kitchen->StartY, hall.StartY);
    EXPECT_EQ(world.Attic->StartY, hall.StartY - hall.Height);
    EXPECT_EQ(world.Attic->StartX, hall.StartX);

    // A room beside another with a taller backdrop of its own is bottom-aligned.
    auto tall = World::Make<SaveableRoom>("TallBackdrop");
    // The final true lets the room keep its own backdrop height. At 60 art pixels against the
    // hall's 48, it must start 12 higher for the bottom edges to meet.
    State().AddRoom("Tall", tall, *world.Kitchen, ERoomPosition::ToRight, true);
    EXPECT_EQ(tall->Height, 60 * P);
    EXPECT_EQ(tall->StartY, hall.StartY - 12 * P);
    EXPECT_EQ(tall->EndY(), hall.EndY());
    auto left = World::Make<SaveableRoom>("TallBackdrop");
    // The same backdrop without the flag gives a room of 48 art pixels, the height of the hall
    // beside it.
    State().AddRoom("Left", left, hall, ERoomPosition::ToLeft);
    EXPECT_EQ(left->StartX, hall.StartX - 128 * P);
    EXPECT_EQ(left->Height, 48 * P);

    float minX, minY, maxX, maxY;
    // The rectangle spans every room in the zone. Left begins at -128, and Hall, Kitchen and Tall
    // end at 128, 256 and 384 art pixels. The top comes from the attic at -48, as Tall only
    // reaches up to -12.
    State().GetZone("House").GetZoneRectangle(minX, minY, maxX, maxY);
    EXPECT_EQ(minX, -128 * P);
    EXPECT_EQ(maxX, 3 * 128 * P);
    EXPECT_EQ(minY, -48 * P);
    EXPECT_EQ(maxY, 48 * P);
    Zone empty;
    // The variables still hold the house's bounds, so this also shows that an empty zone
    // overwrites them. Its minimum ends up above its maximum, which callers must expect before
    // computing a width.
    empty.GetZoneRectangle(minX, minY, maxX, maxY);
    EXPECT_GT(minX, maxX);
}

TEST_F(RoomsTest, ContainingRoomTakesLeftAndTopEdgesOnly) {
    FixtureState& state = State();
    float y = world.Hall->MidY();
    EXPECT_EQ(state.GetContainingRoom("House", 0, y), world.Hall);
    // The shared edge belongs to the room on the right, so no point lies in two neighbouring
    // rooms.
    EXPECT_EQ(state.GetContainingRoom("House", world.Hall->EndX(), y), world.Kitchen);
    EXPECT_EQ(state.GetContainingRoom("House", world.Kitchen->EndX(), y), nullptr);
    EXPECT_EQ(state.GetContainingRoom("House", 10, world.Hall->StartY), world.Hall);
    EXPECT_EQ(state.GetContainingRoom("House", 10, world.Hall->StartY - 1), world.Attic);
    // An unknown zone or room name throws, while a point outside all rooms of a known zone gives
    // null.
    EXPECT_THROW(state.GetContainingRoom("Moon", 0, 0), LookupError);
    EXPECT_THROW(state.GetRoom("Cellar"), LookupError);
    EXPECT_EQ(world.Hall->GetRoomToRight(), world.Kitchen);
    EXPECT_EQ(world.Kitchen->GetRoomToLeft(), world.Hall);
    EXPECT_EQ(world.Hall->GetRoomToLeft(), nullptr);
}

TEST_F(RoomsTest, RoomsAreListedInRegistrationOrderAndReplacedByName) {
    auto names = [this] {
        std::vector<std::string> result;
        for (Room* room : State().AllRooms()) result.push_back(room->Name);
        return result;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Hall", "Kitchen", "Attic", "Garden"}));
    auto again = World::Make<SaveableRoom>("Backdrop");
    // Reusing a name keeps its place in the listing even though the new room goes into a different
    // zone.
    State().AddRoom("Kitchen", again, *world.Garden, ERoomPosition::ToRight);
    EXPECT_EQ(names(), (std::vector<std::string>{"Hall", "Kitchen", "Attic", "Garden"}));
    EXPECT_EQ(&State().GetRoom("Kitchen"), again.get());
    // The earlier room stays in its zone.
    auto& house = State().GetZone("House").Rooms;
    EXPECT_NE(std::find(house.begin(), house.end(), world.Kitchen), house.end());
    // The garden and the new Kitchen.
    EXPECT_EQ(State().GetZone("Yard").Rooms.size(), 2u);
}

TEST_F(RoomsTest, ZoneChangesSwapTheSceneAndSameZoneChangesKeepIt) {
    FixtureState& state = State();
    ASSERT_EQ(state.CurrentRoom(), world.Hall);
    harness.Step();
    // The whole zone joins the scene, not just the current room, so the attic is present while the
    // hall is shown.
    EXPECT_TRUE(InScene(state, *world.Attic));
    EXPECT_TRUE(InScene(state, *world.StairsDown));
    EXPECT_FALSE(InScene(state, *world.Garden));

    // A focus entity pulls the current room along with it during updates, so it is cleared to
    // leave the choice to SetRoom.
    state.CameraFocusEntity = nullptr;
    state.SetRoom(world.Kitchen);
    EXPECT_EQ(state.CurrentRoom(), world.Kitchen);
    EXPECT_TRUE(InScene(state, *world.Hall));
    EXPECT_TRUE(InScene(state, *world.HouseDoor));

    state.SetRoom(world.Garden);
    EXPECT_EQ(state.CurrentRoom(), world.Garden);
    EXPECT_FALSE(InScene(state, *world.Hall));
    EXPECT_FALSE(InScene(state, *world.HouseDoor));
    EXPECT_TRUE(InScene(state, *world.Garden));
    EXPECT_TRUE(InScene(state, *world.YardDoor));
    EXPECT_TRUE(InScene(state, *world.Player));

    // Objects of a zone that is not shown wait for it.
    auto crate = World::Make<SimpleObject>("Crate");
    world.Hall->AddObject(crate, 10 * P, world.Hall->FloorMid());
    state.Scene->UpdateObjectList();
    EXPECT_FALSE(InScene(state, *crate));
    state.SetRoom(world.Hall);
    EXPECT_TRUE(InScene(state, *crate));
    EXPECT_EQ(crate->X, 10 * P);
    // The y passed to AddObject is where the object's bottom edge stands, not its top.
    EXPECT_EQ(crate->Y + crate->Height, world.Hall->FloorMid());
    EXPECT_EQ(crate->Room(), world.Hall);
}

/// An object whose hook fails each time it joins the game, as one built from a bad save may.
class FaultyObject : public SimpleObject {
public:
    FaultyObject() : SimpleObject("Faulty") {}
    // The base hook runs to its end first, so the failure comes from the derived part alone.
    void AddedToGame() override {
        SimpleObject::AddedToGame();
        throw LookupError("no sequence named Broken");
    }
};

TEST_F(RoomsTest, AnObjectThatFailsToJoinKeepsNoOtherOutOfTheScene) {
    FixtureState& state = State();
    auto before = World::Make<SimpleObject>("Before");
    auto faulty = World::Make<FaultyObject>();
    auto after = World::Make<SimpleObject>("After");
    state.CameraFocusEntity = nullptr;
    // The objects are added while another zone is shown, so all three join together on the way
    // back, with the faulty one in the middle.
    state.SetRoom(world.Garden);
    harness.Step();
    for (const auto& object : std::initializer_list<std::shared_ptr<SimpleObject>>{before, faulty, after})
        world.Hall->AddObject(object, 10 * P, world.Hall->FloorMid());
    const std::size_t logged = harness.platform.LogLines().size();

    state.SetRoom(world.Hall);
    harness.Step();
    EXPECT_TRUE(InScene(state, *before));
    EXPECT_TRUE(InScene(state, *after));
    EXPECT_TRUE(InScene(state, *world.Kitchen)) << "the rooms after it join too";
    EXPECT_TRUE(InScene(state, *world.KitchenDoor));
    const auto lines = harness.platform.LogLines();
    // Exactly one new line: the failed join is not tried again by the step that follows the room
    // change.
    ASSERT_EQ(lines.size(), logged + 1);
    EXPECT_EQ(lines.back(), "** Hall: adding an object failed with: no sequence named Broken");
}

TEST_F(RoomsTest, SetRoomLaterWaitsForTheNextUpdate) {
    FixtureState& state = State();
    world.Player->SetRoom(world.Attic);
    state.CameraFocusEntity = nullptr;
    // Passing false defers the change, so the hall is still current until the step.
    state.SetRoom(world.Attic, false);
    EXPECT_EQ(state.CurrentRoom(), world.Hall);
    harness.Step();
    EXPECT_EQ(state.CurrentRoom(), world.Attic);
    // The focus entity walking into another room changes the room in the same update.
    state.CameraFocusEntity = world.Player;
    world.Player->SetRoom(world.Hall);
    harness.Step();
    EXPECT_EQ(state.CurrentRoom(), world.Hall);
}

TEST_F(RoomsTest, SideDoorsGateTheExits) {
    Room& hall = *world.Hall;
    Room& kitchen = *world.Kitchen;
    SideDoor& door = *world.KitchenDoor;
    // Both rooms reach the same door, but it is listed as an object of the hall only.
    EXPECT_EQ(hall.RightDoor(), &door);
    EXPECT_EQ(kitchen.LeftDoor(), &door);
    EXPECT_EQ(door.Room(), &hall);
    EXPECT_FALSE(kitchen.ContainsObject(door));
    // The door's right edge lies one art pixel past the hall's end.
    EXPECT_EQ(door.X, hall.EndX() - door.Width + P);
    EXPECT_EQ(door.Y + door.Height, hall.FloorFront());

    EXPECT_TRUE(hall.HasRightExit());
    EXPECT_TRUE(kitchen.HasLeftExit());
    // A closed door that can be opened counts as an exit, but the object queries stay false until
    // it stands open.
    EXPECT_FALSE(kitchen.HasObjectLeft(0.0f));
    EXPECT_FALSE(hall.HasObjectRight(0.0f));
    EXPECT_FALSE(hall.HasLeftExit());

    // The hall lies left of the door, so this flag closes the hall's exit and leaves the kitchen's
    // alone.
    door.OpenableFromLeft = false;
    EXPECT_FALSE(hall.HasRightExit());
    EXPECT_TRUE(kitchen.HasLeftExit());

    // An open door is an exit from either side, whatever the openable flags say.
    door.Open = true;
    EXPECT_TRUE(hall.HasRightExit());
    EXPECT_TRUE(hall.HasObjectRight(0.0f));
    JexMath::Rectangle box = door.BoundingBox();
    // The box must fit the door's vertical span: inset by 7 at both ends it passes, while the next
    // one, sticking out 7 above the top, does not.
    EXPECT_TRUE(kitchen.HasObjectLeft(JexMath::Rectangle(0, box.Y + 7, 10, box.Height - 14)));
    EXPECT_FALSE(kitchen.HasObjectLeft(JexMath::Rectangle(0, box.Y - 7, 10, box.Height)));
}

/// A room whose derived code lists an object a second time behind AddObject's back.
class CarelessRoom : public Room {
public:
    CarelessRoom() : Room("Backdrop") {}
    void ListAgain(RoomObject& object) { objects.push_back(&object); }
};

TEST_F(RoomsTest, RemovedDoorsStayInDoorsAndDuplicatesAreReported) {
    Room& hall = *world.Hall;
    ASSERT_EQ(hall.Doors.size(), 2u);
    hall.RemoveObject(*world.HouseDoor);
    EXPECT_FALSE(hall.ContainsObject(*world.HouseDoor));
    EXPECT_EQ(hall.Doors.size(), 2u);
    hall.RemoveObject(*world.HouseDoor);  // absent: nothing breaks

    // Adding an object the room already lists changes nothing: it is listed, and in the scene, once.
    auto door = World::Make<Door>();
    hall.AddObject(door);
    hall.AddObject(door);
    harness.Step();
    EXPECT_EQ(std::count(hall.GetRoomObjects().begin(), hall.GetRoomObjects().end(), door.get()), 1);
    EXPECT_EQ(std::count(State().Scene->Objects.begin(), State().Scene->Objects.end(), door), 1);
    EXPECT_EQ(std::count(hall.Doors.begin(), hall.Doors.end(), door.get()), 1);
    EXPECT_NO_THROW(hall.Debug());

    auto crate = World::Make<SimpleObject>("Crate");
    // The name is needed because the error text ends with it.
    crate->SetName("crate");
    auto careless = World::Make<CarelessRoom>();
    careless->AddObject(crate, false);
    EXPECT_NO_THROW(careless->Debug());
    careless->ListAgain(*crate);
    // Caught by hand because the message matters as well as the type; any other exception still
    // fails the test.
    try {
        careless->Debug();
        FAIL() << "no error";
    } catch (const InvalidOperation& error) {
        EXPECT_STREQ(error.what(), "Object is in Room more than once: crate");
    }
    EXPECT_EQ(hall.FindObjectOfType<Stairs>(), world.StairsUp);
    // The search goes by type including derived ones, so stairs count as a Door, while the side
    // door does not.
    EXPECT_EQ(hall.FindAllObjectsOfType<Door>().size(), 2u);  // the stairs and the new door
    EXPECT_EQ(hall.FindObjectOfType<InventoryItem>(), nullptr);
}

TEST_F(RoomsTest, LightIsScaledThenBlendedInOrder) {
    Room& hall = *world.Hall;
    hall.SetLightColor(JexColor(200, 100, 50, 255));
    hall.SetLightLevel(0.5f);
    JexColor first(255, 0, 0, 128);
    JexColor second(0, 0, 255, 64);
    hall.AddLightModification(first);
    hall.AddLightModification(second);
    hall.Update(0.1f);
    // The level scales the base colour first, then the modifications are laid over it in the order
    // they were added. The expected value uses the same Blend, so this pins the order and not the
    // blending arithmetic.
    JexColor expected = JexColor::Blend(second, JexColor::Blend(first, JexColor(200, 100, 50, 255) * 0.5f));
    EXPECT_EQ(hall.LightColor(), expected);
    // A second update must start again from the base colour; building on the previous result would
    // tint the light further each frame.
    hall.Update(0.1f);
    EXPECT_EQ(hall.LightColor(), expected);
}

/// A room whose entry line the test changes.
class TalkingRoom : public SaveableRoom {
public:
    TalkingRoom() : SaveableRoom("Backdrop") {}
    std::string Line;
    // Returns the current value of Line on each call, so a test can change what the room says
    // between visits.
    std::string PlayerSayText() const override { return Line; }
};

TEST_F(RoomsTest, AnEntryLineIsSaidOncePerText) {
    FixtureState& state = State();
    auto room = World::Make<TalkingRoom>();
    room->Line = "Dusty.";
    state.AddRoom("Loft", room, *world.Kitchen, ERoomPosition::Above);
    state.CameraFocusEntity = nullptr;
    world.Player->SetRoom(room.get());
    state.SetRoom(room.get());
    EXPECT_EQ(world.Player->Text(), "Dusty.");
    // Clearing the speech first means that any speech after the return must come from the new
    // entry.
    world.Player->ClearText();
    state.SetRoom(world.Kitchen);
    state.SetRoom(room.get());
    EXPECT_FALSE(world.Player->Speaking);
    // What is remembered is the text and not the visit, so a changed line is spoken in a room
    // already entered.
    room->Line = "Still dusty.";
    state.SetRoom(world.Kitchen);
    state.SetRoom(room.get());
    EXPECT_EQ(world.Player->Text(), "Still dusty.");
}

}  // namespace
}  // namespace QuestrelTest
