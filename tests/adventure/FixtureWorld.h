#pragma once
// A small adventure: the house zone (hall, kitchen to its right behind a side door, attic above by
// stairs) and the yard zone (garden), joined by a pair of doors; the player stands in the hall.
#include <gtest/gtest.h>

#include <memory>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Door.h"
#include "adventure/rooms/SaveableRoom.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/rooms/Stairs.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "tests/adventure/AdventureHarness.h"

namespace QuestrelTest {

struct FixtureWorld {
    static constexpr float P = 7;

    SaveableRoom* Hall = nullptr;
    SaveableRoom* Kitchen = nullptr;
    SaveableRoom* Attic = nullptr;
    SaveableRoom* Garden = nullptr;
    SideDoor* KitchenDoor = nullptr;
    Stairs* StairsUp = nullptr;
    Stairs* StairsDown = nullptr;
    Door* HouseDoor = nullptr;
    Door* YardDoor = nullptr;
    AdventurePlayer* Player = nullptr;

    /// Rooms and doors only.
    static FixtureWorld Rooms(FixtureState& state) {
        FixtureWorld world;
        auto hall = World::Make<SaveableRoom>("Backdrop");
        state.AddInitialRoom("House", "Hall", hall, 0, 0);
        auto kitchen = World::Make<SaveableRoom>("Backdrop");
        state.AddRoom("Kitchen", kitchen, *hall, ERoomPosition::ToRight);
        auto attic = World::Make<SaveableRoom>("Backdrop");
        state.AddRoom("Attic", attic, *hall, ERoomPosition::Above);
        auto garden = World::Make<SaveableRoom>("Backdrop");
        state.AddInitialRoom("Yard", "Garden", garden, 0, 2000);

        auto kitchenDoor = World::Make<SideDoor>();
        state.AddSideDoor(kitchenDoor, *hall, *kitchen);
        auto up = World::Make<Stairs>("Stairs");
        auto down = World::Make<Stairs>("Stairs");
        state.AddDoor(*hall, up, 20 * P, 0, *attic, down, 20 * P, 0);
        auto houseDoor = World::Make<Door>();
        auto yardDoor = World::Make<Door>();
        state.AddDoor(*hall, houseDoor, 80 * P, 0, *garden, yardDoor, 40 * P, 0);

        world.Hall = hall.get();
        world.Kitchen = kitchen.get();
        world.Attic = attic.get();
        world.Garden = garden.get();
        world.KitchenDoor = kitchenDoor.get();
        world.StairsUp = up.get();
        world.StairsDown = down.get();
        world.HouseDoor = houseDoor.get();
        world.YardDoor = yardDoor.get();
        return world;
    }

    /// The rooms, and the player standing in the hall at x (art pixels), followed by the camera.
    static FixtureWorld WithPlayer(FixtureState& state, float x = 50) {
        FixtureWorld world = Rooms(state);
        auto player = World::Make<AdventurePlayer>("Actor");
        player->SetRoom(world.Hall);
        player->X = world.Hall->StartX + x * P;
        player->Y = world.Hall->FloorMid() - player->Height;
        state.Player = player.get();
        state.CameraFocusEntity = player.get();
        state.Scene->AddObject(player);
        state.SetRoom(world.Hall);
        world.Player = player.get();
        return world;
    }
};

/// A test in the fixture world, started with the player in the hall and stepped once.
class PlayerWorldTest : public ::testing::Test {
protected:
    explicit PlayerWorldTest(const Platform::HeadlessOptions& options = AdventureHarness::Options())
        : harness(options) {}

    void SetUp() override {
        harness.StartInGame([this](FixtureState& state) { world = FixtureWorld::WithPlayer(state); });
        harness.Step();
    }

    AdventureHarness harness;
    FixtureWorld world;
};

}  // namespace QuestrelTest
