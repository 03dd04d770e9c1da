#include <gtest/gtest.h>

#include <memory>

#include "adventure/editing/ItemBrowser.h"
#include "adventure/editing/ItemInventory.h"
#include "adventure/editing/ItemPlacer.h"
#include "adventure/objects/RoomObject.h"
#include "engine/core/Errors.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/VerticalStack.h"
#include "tests/adventure/FixtureWorld.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

/// A table that others stand on, 6 art pixels below its top.
class Table : public RoomObject {
public:
    Table() {
        InitializeFromSimpleImage("Crate");
        SetCollisionGroup("Furniture");
        SetVerticalStackable(EItemStackable::Top);
        SetVerticalStackOffset(2 * FixtureWorld::P);
    }
};
class Lamp : public RoomObject {
public:
    Lamp() {
        InitializeFromSimpleImage("Actor");
        SetCollisionGroup("Furniture");
        SetVerticalStackable(EItemStackable::Bottom);
    }
};

class EditingTest : public ::testing::Test {
protected:
    AdventureHarness harness;
    FixtureWorld world;

    void SetUp() override {
        harness.StartInGame([this](FixtureState& state) {
            world = FixtureWorld::WithPlayer(state);
            state.InitializeItemBrowser();
            state.ItemInventory()->AddItemCategory(
                ItemInfoCategory("Furniture", {ItemInfo::Of<Table>("Table"), ItemInfo::Of<Lamp>("Lamp")}));
            state.ItemInventory()->AddItemCategory(ItemInfoCategory("Empty", {}));
        });
        harness.Step();
    }
    void Settle() {
        for (int i = 0; i < 300 && ItemPlacer::ActivePlacer; ++i) harness.Step();
        harness.Step(120);
    }
};

TEST_F(EditingTest, TheCatalogueResolvesNamesAndExactTypes) {
    ItemInventory& inventory = *ItemInventory::Instance;
    EXPECT_EQ(inventory.GetItemType("Lamp").Type, std::type_index(typeid(Lamp)));
    EXPECT_THROW(inventory.GetItemType("Sofa"), Jexora::LookupError);
    auto table = World::Make<Table>();
    EXPECT_TRUE(inventory.IsBrowseable(*table));
    EXPECT_FALSE(inventory.IsBrowseable(*World::Make<RoomObject>()));
    // A later entry of the same name wins.
    inventory.AddItemCategory(ItemInfoCategory("More", {ItemInfo::Of<Lamp>("Table")}));
    EXPECT_EQ(inventory.GetItemType("Table").Type, std::type_index(typeid(Lamp)));
    EXPECT_EQ(harness.State().RoomObjectTypes->FindType("Table")->Type, std::type_index(typeid(Lamp)));
}

TEST_F(EditingTest, TheBrowserWrapsAndAnEmptyCategoryShowsNothing) {
    ItemBrowser& browser = *ItemBrowser::Instance;
    harness.State().ShowItemBrowser();
    harness.Step();
    EXPECT_EQ(browser.CategoryStack()->Children().size(), 2u);
    EXPECT_EQ(browser.ItemPosition(), 0);
    browser.NextItem();
    browser.NextItem();
    EXPECT_EQ(browser.ItemPosition(), 0);
    ASSERT_NE(browser.CurrentItem(), nullptr);
    EXPECT_NE(dynamic_cast<Table*>(browser.CurrentItem()), nullptr);
    // 60 art pixels of preview over a 12-pixel-wide image: scale 5 at most.
    EXPECT_EQ(browser.Preview()->Scale, 5);
    browser.NextCategory();
    EXPECT_EQ(browser.CurrentItem(), nullptr);
    browser.SelectItem();
    EXPECT_FALSE(ItemPlacer::ActivePlacer);
    browser.NextCategory();
    EXPECT_EQ(browser.CategoryPosition(), 0);
}

TEST_F(EditingTest, PlacingStacksALampOnATableAndLiftingTheTableDropsIt) {
    Room& hall = *world.Hall;
    auto table = World::Make<Table>();
    auto placer = World::Make<ItemPlacer>();
    table->X = hall.StartX + 30 * P;
    table->Y = hall.StartY + 10 * P;
    placer->PlaceItem(*table, true, false);
    placer->ForcePlaceNow();
    Settle();
    ASSERT_TRUE(hall.ContainsObject(*table));
    EXPECT_TRUE(table->Visible);
    EXPECT_FLOAT_EQ(table->Y + table->Height, hall.FloorMid());

    auto lamp = World::Make<Lamp>();
    lamp->X = table->X + 2 * P;
    lamp->Y = hall.StartY;
    auto lampPlacer = World::Make<ItemPlacer>();
    lampPlacer->PlaceItem(*lamp, true, false);
    lampPlacer->ForcePlaceNow();
    Settle();
    ASSERT_TRUE(hall.ContainsObject(*lamp));
    EXPECT_FLOAT_EQ(lamp->Y + lamp->Height, table->VerticalStackY());

    // Lift the table and cancel it: the table is gone and the lamp falls to the floor.
    auto lift = World::Make<ItemPlacer>();
    lift->PlaceItem(*table, true, false);
    hall.RemoveObject(*table);
    lift->HandleItemRemoval();
    harness.State().Scene->RemoveObject(lift);
    Settle();
    EXPECT_FALSE(hall.ContainsObject(*table));
    ASSERT_TRUE(hall.ContainsObject(*lamp));
    EXPECT_FLOAT_EQ(lamp->Y + lamp->Height, hall.FloorMid());
}

TEST_F(EditingTest, BoundsAreOneArtPixelInAndAGhostAtRestSnapsHalfToEven) {
    auto table = World::Make<Table>();
    table->X = 10;
    table->Y = 20;
    JexMath::Rectangle bounds = ItemPlacer::GetBounds(*table);
    EXPECT_EQ(bounds, JexMath::Rectangle(17, 27, 12 * 7 - 14, 10 * 7 - 7));
    table->SetVerticalPlacement(EItemPlacement::Wall);
    EXPECT_EQ(ItemPlacer::GetBounds(*table), JexMath::Rectangle(17, 27, 12 * 7 - 14, 10 * 7 - 14));

    auto placer = World::Make<ItemPlacer>();
    table->SetVerticalPlacement(EItemPlacement::FloorMid);
    table->X = world.Hall->StartX + 20 * P + 3.5f * P;  // half way: to the even multiple, 24
    table->Y = world.Hall->StartY + 5 * P;
    placer->PlaceItem(*table, true, false);
    harness.Step(2);
    EXPECT_FLOAT_EQ(placer->X, world.Hall->StartX + 24 * P);
}

}  // namespace
}  // namespace QuestrelTest
