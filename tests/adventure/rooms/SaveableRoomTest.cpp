#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "adventure/editing/ItemPlacer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/items/OpenableContainer.h"
#include "adventure/objects/SimpleObjects.h"
#include "adventure/rooms/RoomObjectTypes.h"
#include "engine/core/Errors.h"
#include "engine/graphics/JexImage.h"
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

/// A crate a few screen pixels wider than whole art pixels.
class OddCrate : public SimpleObject {
public:
    OddCrate() : SimpleObject("OddCrate") { SetCollisionEnabled(true); }
};
class Apple : public InventoryItem {
public:
    Apple() : InventoryItem("Crate") {
        Width = 4 * FixtureWorld::P;
        Height = 4 * FixtureWorld::P;
    }
};
/// Open: shows its item on top.
class Shelf : public ItemContainer {
public:
    Shelf() : ItemContainer("Crate") { SetOpen(true); }
};
/// Closed: keeps its item out of the room.
class Box : public OpenableContainer {
public:
    Box() { SetImage(JexGame::Instance->GetImage("Crate")); }
};

/// A catalogue of a few types with available counts.
class FixtureTypes : public RoomObjectTypes {
public:
    FixtureTypes() {
        Add<Crate>("Crate");
        Add<OddCrate>("OddCrate");
        Add<Apple>("Apple");
        Add<Shelf>("Shelf");
        Add<Box>("Box");
    }
    const RoomObjectType* FindType(const std::string& name) const override {
        for (const RoomObjectType& type : types)
            if (type.Name == name) return &type;
        return nullptr;
    }
    const RoomObjectType* FindType(std::type_index index) const override {
        for (const RoomObjectType& type : types)
            if (type.Type == index) return &type;
        return nullptr;
    }
    void DecrementAvailable(const std::string& name) override { --Available[name]; }
    void IncrementAvailable(const std::string& name) override { ++Available[name]; }
    std::map<std::string, int> Available;

private:
    template <class T>
    void Add(const std::string& name) {
        types.push_back({name, std::type_index(typeid(T)), [] { return World::Make<T>(); }});
    }
    std::vector<RoomObjectType> types;
};

class SaveableRoomTest : public ::testing::Test {
protected:
    AdventureHarness harness;
    FixtureWorld world;
    FixtureTypes types;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    void SetUp() override {
        SaveableRoom::RoomSaveState = store;
        harness.Game().AddImage("OddCrate", std::make_shared<JexImage>(12 * 7 + 3, 10 * 7, true));
        harness.Game().AddImage("TallDoor", std::make_shared<JexImage>(16 * 7, 24 * 7 + 3, true));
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

TEST_F(SaveableRoomTest, ObjectsOverlappingADoorByAnArtPixelAreDroppedAndThoseThatOnlyTouchItStay) {
    // The hall's door stands at x 80 art pixels, 16 wide and 24 high on the back floor line (y 44);
    // its placement bounds, one art pixel in, run from x 81 to 95 and from y 21 down to 44. A crate is
    // 12 x 10 art pixels with bounds from x + 1 to x + 11 and from its top + 1 down to its bottom. A
    // door 3 screen pixels taller than 24 art pixels stands at x 110.
    struct Case {
        const char* what;
        const char* type;
        int x, y;
        bool dropped;
    };
    const Case cases[] = {
        {"inside", "Crate", 82, 44, true},
        {"one art pixel over the right edge", "Crate", 93, 44, true},
        {"touching the right edge", "Crate", 94, 44, false},
        {"one art pixel clear", "Crate", 95, 44, false},
        {"one art pixel over the left edge", "Crate", 71, 44, true},
        {"touching the left edge", "Crate", 70, 44, false},
        {"three screen pixels over the left edge", "OddCrate", 70, 44, false},
        {"one art pixel down into the top", "Crate", 82, 22, true},
        {"standing on the top", "Crate", 82, 21, false},
        {"three screen pixels down into the taller door's top", "Crate", 112, 21, false},
    };
    Room& hall = *world.Hall;
    auto tall = World::Make<Door>("TallDoor");
    harness.State().AddDoor(hall, tall, 110 * P, 0, *world.Garden, World::Make<Door>(), 10 * P, 0);
    for (const Case& c : cases) {
        for (RoomObject* object : std::vector<RoomObject*>(hall.GetRoomObjects()))
            if (dynamic_cast<SimpleObject*>(object)) hall.RemoveObject(*object);
        const int before = types.Available[c.type];
        store->SetString("Hall", std::string(c.type) + "-" + std::to_string(c.x) + "-" + std::to_string(c.y));
        EXPECT_EQ(world.Hall->LoadState(), c.dropped) << c.what;
        const bool stayed = hall.FindObjectOfType<SimpleObject>() != nullptr;
        EXPECT_EQ(stayed, !c.dropped) << c.what;
        // A dropped object gives its count back.
        EXPECT_EQ(types.Available[c.type], before - (c.dropped ? 0 : 1)) << c.what;
    }
}

TEST_F(SaveableRoomTest, AnItemAfterAnEmptyContainerItOverlapsGoesIntoIt) {
    // Containers are 12 x 10 art pixels, apples 4 x 4 with bounds from x + 1 to x + 3. A closed box
    // takes the first apple over it, not the second; an open shelf shows its apple on its top; an
    // apple before its container stays on the floor; touching a container's edge is not enough, one
    // art pixel over it is.
    store->SetString("Kitchen",
                     "Box-10-45,Apple-12-45,Apple-12-45,Shelf-40-45,Apple-40-43,Apple-70-45,Shelf-70-45,"
                     "Shelf-100-45,Apple-111-45,Apple-110-45");
    EXPECT_FALSE(world.Kitchen->LoadState());
    Room& kitchen = *world.Kitchen;
    Box* box = kitchen.FindObjectOfType<Box>();
    std::vector<Shelf*> shelves = kitchen.FindAllObjectsOfType<Shelf>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(shelves.size(), 3u);
    auto at = [&](int x) {
        for (Apple* apple : kitchen.FindAllObjectsOfType<Apple>())
            if (apple->Container == nullptr && apple->X == kitchen.StartX + static_cast<float>(x) * P) return apple;
        return static_cast<Apple*>(nullptr);
    };

    auto* boxed = dynamic_cast<Apple*>(box->Item);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->Container, box);
    EXPECT_FALSE(kitchen.ContainsObject(*boxed));
    EXPECT_EQ(kitchen.FindAllObjectsOfType<Apple>().size(), 5u);
    for (int x : {12, 70, 111}) {
        Apple* apple = at(x);
        ASSERT_NE(apple, nullptr) << "on the floor at " << x;
        EXPECT_FLOAT_EQ(apple->Y + apple->Height, kitchen.FloorMid());
    }

    auto* shown = dynamic_cast<Apple*>(shelves[0]->Item);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Container, shelves[0]);
    EXPECT_TRUE(kitchen.ContainsObject(*shown));
    EXPECT_FLOAT_EQ(shown->X, shelves[0]->X + 4 * P);
    EXPECT_FLOAT_EQ(shown->Y + shown->Height, shelves[0]->Y + P);
    EXPECT_EQ(shelves[1]->Item, nullptr);
    ASSERT_NE(shelves[2]->Item, nullptr);
    EXPECT_TRUE(kitchen.ContainsObject(*shelves[2]->Item));
    // Every object counts off its type once, save the one that went into the closed box.
    EXPECT_EQ(types.Available["Apple"], -5);
    EXPECT_EQ(types.Available["Box"], -1);
    EXPECT_EQ(types.Available["Shelf"], -3);
}

TEST_F(SaveableRoomTest, AnItemOverADoorLeavesTheContainerItWentIntoEmpty) {
    // The hall's door has placement bounds from x 81 to 95 art pixels. A container at x 70 only
    // touches them and stays; an apple at x 79 (bounds 80 to 83) overlaps both the container and
    // the door, goes into the container and is dropped from it again. Open or closed, the
    // container ends empty and takes the next item, and the drop is reported.
    Room& hall = *world.Hall;
    for (const char* container : {"Shelf", "Box"}) {
        for (RoomObject* object : std::vector<RoomObject*>(hall.GetRoomObjects()))
            if (dynamic_cast<ItemContainer*>(object) || dynamic_cast<InventoryItem*>(object))
                hall.RemoveObject(*object);
        types.Available.clear();
        store->SetString("Hall", std::string(container) + "-70-45,Apple-79-45");
        EXPECT_TRUE(world.Hall->LoadState()) << container;
        auto* holder = hall.FindObjectOfType<ItemContainer>();
        ASSERT_NE(holder, nullptr) << container;
        EXPECT_EQ(holder->Item, nullptr) << container;
        EXPECT_EQ(hall.FindObjectOfType<Apple>(), nullptr) << container;
        EXPECT_EQ(types.Available["Apple"], 0) << container;
        auto next = World::Make<Apple>();
        EXPECT_TRUE(holder->AddItem(*next, true)) << container;
    }
    // An item that went into a container clear of every door stays there, and nothing is reported.
    store->SetString("Hall", "Box-40-45,Apple-42-45");
    EXPECT_FALSE(world.Hall->LoadState());
    Box* box = hall.FindAllObjectsOfType<Box>().back();
    ASSERT_NE(box->Item, nullptr);
    EXPECT_EQ(box->Item->Container, box);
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

TEST_F(SaveableRoomTest, SavedLayoutsWriteEachItemOnceAndForgetAnEmptiedRoom) {
    SaveableRoom::SaveContents = true;
    Room& kitchen = *world.Kitchen;
    // A closed box holding an apple, an open shelf showing one, and a crate.
    store->SetString("Kitchen", "Box-10-45,Apple-12-45,Shelf-40-45,Apple-44-43,Crate-70-45");
    ASSERT_FALSE(world.Kitchen->LoadState());
    SaveableRoom::SaveRooms();
    // The boxed apple follows its box with the box's numbers; the shown one lies on its shelf.
    const std::string saved = "Box-10-45,Apple-10-45,Shelf-40-45,Apple-44-36,Crate-70-45";
    EXPECT_EQ(store->GetString("Kitchen"), saved);

    // Loaded again, the same things stand in the same places.
    for (RoomObject* object : std::vector<RoomObject*>(kitchen.GetRoomObjects())) kitchen.RemoveObject(*object);
    ASSERT_FALSE(world.Kitchen->LoadState());
    EXPECT_EQ(kitchen.FindAllObjectsOfType<Apple>().size(), 1u);
    ASSERT_NE(kitchen.FindObjectOfType<Box>()->Item, nullptr);
    ASSERT_NE(kitchen.FindObjectOfType<Shelf>()->Item, nullptr);
    SaveableRoom::SaveRooms();
    EXPECT_EQ(store->GetString("Kitchen"), saved);

    // Everything taken out, as the edit mode does: the old layout goes, and the room loads empty.
    for (RoomObject* object : std::vector<RoomObject*>(kitchen.GetRoomObjects()))
        if (types.FindType(std::type_index(typeid(*object)))) ItemPlacer::TakeOut(*object);
    SaveableRoom::SaveRooms();
    EXPECT_FALSE(store->HasKey("Kitchen"));
    EXPECT_FALSE(world.Kitchen->LoadState());
    EXPECT_EQ(kitchen.FindObjectOfType<Crate>(), nullptr);
}

}  // namespace
}  // namespace QuestrelTest
