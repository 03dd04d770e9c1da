/*
 * Checks the garage door through its wall switch, through the room edges it opens and shuts, and
 * when it is caught halfway. The tests begin with StartGarage, which adds a second zone to the
 * fixture's house and moves the player there; the room pointers are null until it has run.
 * Movement takes many frames, so the door is looked at ten steps in, while it moves, and again
 * after Settle, when it rests.
 */
#include <memory>

#include "adventure/state/World.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/objects/GarageDoor.h"
#include "game/objects/WallSwitch.h"
#include "game/rooms/GameRooms.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

using Brollo::Px;

class GarageTest : public ObjectTest {
protected:
    /// The back yard, the garage to its right, and the player in the garage.
    void StartGarage() {
        // Start runs this after it has built its own two rooms and the player, so Player is valid
        // here and the SetRoom calls below replace the left room as the place of play.
        Start([this] {
            auto& state = harness->State();
            auto garage = Questrel::World::Make<Brollo::Garage>();
            state.AddInitialRoom("HouseBack", "Garage", garage, 0, 1000);
            auto backyard = Questrel::World::Make<Brollo::Backyard>();
            state.AddRoom("Backyard", backyard, *garage, Questrel::ERoomPosition::ToLeft);
            GarageRoom = garage.get();
            BackyardRoom = backyard.get();
            Player->SetRoom(GarageRoom);
            Player->X = GarageRoom->StartX + Px(30);
            Player->Y = GarageRoom->FloorMid() - Player->Height;
            state.SetRoom(GarageRoom);
        });
    }
    /// Runs until the door's movement is over.
    void Settle() { harness->Step(300); }

    Brollo::Garage* GarageRoom = nullptr;
    Brollo::Backyard* BackyardRoom = nullptr;
};

TEST_F(GarageTest, TheSwitchOpensAndClosesTheDoorButNotWhileItMoves) {
    StartGarage();
    Brollo::GarageDoor& door = *GarageRoom->GarageDoor;
    auto* doorSwitch = GarageRoom->FindObjectOfType<Brollo::WallSwitch>();
    ASSERT_NE(doorSwitch, nullptr);
    EXPECT_EQ(doorSwitch->ActionString(), "Use Door Control");
    EXPECT_FALSE(door.Open());

    doorSwitch->Interact(*Player);
    harness->Step(10);
    EXPECT_FALSE(door.Open());
    // "Open" names the opening movement, not the resting state: Open() stays false until that
    // sequence is over.
    EXPECT_EQ(door.Animation()->CurrentSequence()->Name, "Open");
    doorSwitch->Interact(*Player);  // moving: ignored
    EXPECT_EQ(door.Animation()->CurrentSequence()->Name, "Open");
    Settle();
    EXPECT_TRUE(door.Open());

    doorSwitch->Interact(*Player);
    EXPECT_EQ(door.Animation()->CurrentSequence()->Name, "Close");
    Settle();
    EXPECT_FALSE(door.Open());
}

TEST_F(GarageTest, TheEdgesOpenOnlyWithTheDoorOpenAndInFrontOfTheBackFloorLine) {
    StartGarage();
    Brollo::GarageDoor& door = *GarageRoom->GarageDoor;
    EXPECT_FALSE(BackyardRoom->HasRightExit());
    EXPECT_FALSE(BackyardRoom->HasObjectRight(0.0f));
    EXPECT_FALSE(GarageRoom->HasLeftExit());
    // The right exit does not depend on the door, so it is there while the door is still shut.
    EXPECT_TRUE(GarageRoom->HasRightExit());

    door.Toggle();
    harness->Step(10);
    EXPECT_FALSE(BackyardRoom->HasRightExit()) << "closed while moving";
    Settle();
    EXPECT_TRUE(BackyardRoom->HasRightExit());
    EXPECT_TRUE(BackyardRoom->HasObjectRight(123.0f));
    EXPECT_TRUE(GarageRoom->HasLeftExit());
    EXPECT_TRUE(GarageRoom->HasObjectLeft(0.0f));

    // Y grows downwards, so this puts the player's feet one art pixel behind the back floor line.
    // Both garage exits go, although the door is still open.
    Player->Y = GarageRoom->FloorBack() - Player->Height - Px(1);
    EXPECT_FALSE(GarageRoom->HasLeftExit());
    EXPECT_FALSE(GarageRoom->HasRightExit());
}

TEST_F(GarageTest, ADoorCaughtMovingComesBackClosed) {
    StartGarage();
    Brollo::GarageDoor& door = *GarageRoom->GarageDoor;
    door.Toggle();
    harness->Step(10);
    // Calls the hook by hand in mid-movement. The door must drop the unfinished opening and rest
    // in "Closed", not carry on with "Open".
    door.AddedToGame();
    EXPECT_EQ(door.Animation()->CurrentSequence()->Name, "Closed");
}

}  // namespace
}  // namespace BrolloTest
