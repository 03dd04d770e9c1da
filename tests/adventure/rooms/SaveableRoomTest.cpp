#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "adventure/objects/SimpleObjects.h"
#include "adventure/rooms/RoomObjectTypes.h"
#include "engine/core/Errors.h"
#include "engine/save/StreamJexSaveState.h"
#include "tests/adventure/FixtureWorld.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

class Crate : public SimpleObject {
public:
    Crate() : SimpleObject("Crate") { SetCollisionEnabled(true); }
};

/// The layout store in memory.
class MemoryStore : public StreamJexSaveState {
public:
    void Load() override { ++Loads; }
    void Save() override { ++Saves; }
    int Loads = 0;
    int Saves = 0;
};

/// A catalogue of one type with available counts.
class CrateTypes : public RoomObjectTypes {
public:
    CrateTypes() : crate{"Crate", std::type_index(typeid(Crate)), [] { return World::Make<Crate>(); }} {}
    const RoomObjectType* FindType(const std::string& name) const override {
        return name == crate.Name ? &crate : nullptr;
    }
    const RoomObjectType* FindType(std::type_index type) const override {
        return type == crate.Type ? &crate : nullptr;
    }
    void DecrementAvailable(const std::string& name) override { --Available[name]; }
    void IncrementAvailable(const std::string& name) override { ++Available[name]; }
    std::map<std::string, int> Available;

private:
    RoomObjectType crate;
};

class SaveableRoomTest : public ::testing::Test {
protected:
    AdventureHarness harness;
    FixtureWorld world;
    CrateTypes types;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    void SetUp() override {
        SaveableRoom::RoomSaveState = store;
        harness.StartInGame([this](FixtureState& state) {
            world = FixtureWorld::Rooms(state);
            state.RoomObjectTypes = &types;
        });
    }
    void TearDown() override {
        SaveableRoom::RoomSaveState.reset();
        SaveableRoom::SaveContents = false;
    }
    std::vector<Crate*> Crates(Room& room) { return room.FindAllObjectsOfType<Crate>(); }
};

TEST_F(SaveableRoomTest, LayoutsPlaceCataloguedObjectsInEntryOrder) {
    store->SetString("Kitchen", "Crate-10-45,Crate-60-40");
    EXPECT_FALSE(SaveableRoom::LoadRooms());
    EXPECT_EQ(store->Loads, 1);
    std::vector<Crate*> crates = Crates(*world.Kitchen);
    ASSERT_EQ(crates.size(), 2u);
    EXPECT_EQ(crates[0]->X, world.Kitchen->StartX + 10 * P);
    EXPECT_EQ(crates[0]->Y + crates[0]->Height, world.Kitchen->FloorMid());
    EXPECT_EQ(crates[1]->X, world.Kitchen->StartX + 60 * P);
    EXPECT_EQ(crates[1]->Y + crates[1]->Height, world.Kitchen->StartY + 40 * P);
    EXPECT_EQ(types.Available["Crate"], -2);
    EXPECT_TRUE(Crates(*world.Hall).empty());
    world.Kitchen->RemoveObject(*crates[0]);
    EXPECT_EQ(types.Available["Crate"], -1);
    // Only a real change counts: removing an absent object or adding a listed one leaves the count.
    world.Kitchen->RemoveObject(*crates[0]);
    world.Hall->RemoveObject(*crates[1]);
    world.Kitchen->AddObject(std::static_pointer_cast<RoomObject>(crates[1]->shared_from_this()));
    EXPECT_EQ(types.Available["Crate"], -1);
    EXPECT_EQ(Crates(*world.Kitchen).size(), 1u);
}

TEST_F(SaveableRoomTest, BadEntriesNameTheRoomAndTheEntry) {
    struct Case {
        const char* layout;
        const char* entry;
    };
    const Case cases[] = {
        {"Crate-10", "entry 1 \"Crate-10\""},
        {"Crate-10-45,Crate-x-45", "entry 2 \"Crate-x-45\""},
        {"Crate-10-4.5", "entry 1 \"Crate-10-4.5\""},
        {"Crate-10-", "entry 1 \"Crate-10-\""},
        {"Crate-1-2,,Crate-3-4", "entry 2 \"\""},
        {"Sofa-10-45", "entry 1 \"Sofa-10-45\""},
        {"Crate-99999999999-1", "entry 1 \"Crate-99999999999-1\""},
    };
    for (const Case& c : cases) {
        store->SetString("Kitchen", c.layout);
        try {
            world.Kitchen->LoadState();
            ADD_FAILURE() << c.layout << ": no error";
        } catch (const FormatError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("Kitchen"), std::string::npos) << message;
            EXPECT_NE(message.find(c.entry), std::string::npos) << message;
        }
    }
}

TEST_F(SaveableRoomTest, ObjectsOverADoorAreDroppedUnlessTheyOnlyGrazeIt) {
    Door& door = *world.HouseDoor;
    int doorX = static_cast<int>((door.X - world.Hall->StartX) / P);
    int onFloorBack = static_cast<int>((door.Y + door.Height - world.Hall->StartY) / P);
    // Crates are 12 art pixels wide; placement bounds sit one art pixel inside each rectangle.
    std::string layout = "Crate-" + std::to_string(doorX + 2) + "-" + std::to_string(onFloorBack) + ",Crate-" +
                         std::to_string(doorX + 16 - 1) + "-" + std::to_string(onFloorBack);
    store->SetString("Hall", layout);
    EXPECT_TRUE(world.Hall->LoadState());
    std::vector<Crate*> crates = Crates(*world.Hall);
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(crates[0]->X, world.Hall->StartX + static_cast<float>(doorX + 15) * P);
    EXPECT_EQ(types.Available["Crate"], -1);
}

TEST_F(SaveableRoomTest, LightLevelAndWallColourComeFromTheStoreOrTheSave) {
    world.Hall->SetLightLevel(0.25f);
    EXPECT_FALSE(world.Hall->LoadState());
    EXPECT_EQ(world.Hall->LightLevel(), 1.0f);

    store->SetFloat("KitchenLightLevel", 0.5f);
    store->SetString("KitchenWallColor", "1,2,3,255");
    world.Kitchen->LoadState();
    EXPECT_EQ(world.Kitchen->LightLevel(), 0.5f);
    EXPECT_EQ(world.Kitchen->WallColor, JexColor(1, 2, 3, 255));

    store->SetString("KitchenWallColor", "1,2");
    EXPECT_THROW(world.Kitchen->LoadState(), FormatError);

    auto plain = World::Make<SaveableRoom>("House", JexMath::Rectangle(0, -2000, 896, 336), "Backdrop");
    EXPECT_FALSE(plain->IsSaveable);
    EXPECT_EQ(plain->Zone, "House");
    EXPECT_EQ(plain->StartY, -2000);
    plain->SetLightLevel(0.3f);
    EXPECT_FALSE(plain->LoadState());
    EXPECT_EQ(plain->LightLevel(), 0.3f);
}

TEST_F(SaveableRoomTest, SavingWritesTheLayoutOnlyWhenAskedAndNeverANegativeNumber) {
    store->SetString("Kitchen", "Crate-10-45");
    world.Kitchen->LoadState();
    SaveableRoom::SaveRooms();
    EXPECT_EQ(store->Saves, 0);
    EXPECT_EQ(store->GetString("Kitchen"), "Crate-10-45");

    SaveableRoom::SaveContents = true;
    auto stray = World::Make<Crate>();
    world.Kitchen->AddObject(stray, -3 * P, world.Kitchen->StartY - 2 * P);
    SaveableRoom::SaveRooms();
    EXPECT_EQ(store->Saves, 1);
    EXPECT_EQ(store->GetString("Kitchen"), "Crate-10-45,Crate-0-0");
    store->SetString("Kitchen", *store->GetString("Kitchen"));
    EXPECT_NO_THROW(world.Kitchen->LoadState());
    EXPECT_FALSE(store->HasKey("Hall"));
}

}  // namespace
}  // namespace QuestrelTest
