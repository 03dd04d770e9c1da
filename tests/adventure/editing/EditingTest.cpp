/*
 * Tests the room editor: a catalogue of item types, a browser to choose from it, a cursor that
 * lifts objects and a placer that carries one as a ghost and puts it down. The fixture fills the
 * catalogue with a category of two items and an empty one, and the browser tests rely on that
 * order. A lifted object leaves its room and comes back when placed, falling to the floor or onto
 * something stackable. The active placer is reached through a static member, so tests that place
 * several objects wait for one to finish before starting the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "adventure/editing/ItemBrowser.h"
#include "adventure/editing/ItemCursor.h"
#include "adventure/editing/ItemInventory.h"
#include "adventure/editing/ItemPlacer.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/objects/RoomObject.h"
#include "engine/core/Errors.h"
#include "engine/input/JexInputKey.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/KeyMapping.h"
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
// Counterpart of the table: stackable by its bottom, so it can stand on an object whose stackable
// side is the top.
class Lamp : public RoomObject {
public:
    Lamp() {
        InitializeFromSimpleImage("Actor");
        SetCollisionGroup("Furniture");
        SetVerticalStackable(EItemStackable::Bottom);
    }
};

class Cup : public InventoryItem {
public:
    Cup() : InventoryItem("Crate") {
        Width = 4 * FixtureWorld::P;
        Height = 4 * FixtureWorld::P;
    }
};
/// Open, so that its cup lies on it.
class Shelf : public ItemContainer {
public:
    Shelf() : ItemContainer("Crate") { SetOpen(true); }
};

// The default images plus one for the cursor. The harness takes its images when it is constructed,
// so they must be ready before SetUp runs.
std::vector<FixtureImage> EditingImages() {
    auto images = DefaultImages();
    images.push_back({"ItemCursor", 3 * 7, 3 * 7});
    return images;
}

class EditingTest : public ::testing::Test {
protected:
    AdventureHarness harness{AdventureHarness::Options(), false, EditingImages()};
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
    // Waits for the active placer to go and then two more seconds, because the placer is released
    // while its object is still falling. A placer that does not finish ends the wait after 300
    // frames and shows in the checks that follow.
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
    // Table derives from RoomObject, but the catalogue goes by exact type, so a plain RoomObject
    // does not count.
    EXPECT_FALSE(inventory.IsBrowseable(*World::Make<RoomObject>()));
    // A later entry of the same name wins.
    inventory.AddItemCategory(ItemInfoCategory("More", {ItemInfo::Of<Lamp>("Table")}));
    EXPECT_EQ(inventory.GetItemType("Table").Type, std::type_index(typeid(Lamp)));
    // The state's own table of types follows the catalogue, so a name gives the same type through
    // either.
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
    // This is 2 * P in from the table's left edge, so the lamp comes down over the table and stops
    // at its stacking height instead of the floor.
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
    // Does a lift and a cancel by hand: the placer takes the table while the room still holds it,
    // the room gives it up, HandleItemRemoval deals with what stood on it, and the placer leaves
    // the scene without placing anything.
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
    // An art pixel is 7 here. The corner (10, 20) moves in to (17, 27); the width of 84 loses 7 on
    // either side and gives 70, while the height of 70 loses 7 at the top alone and gives 63, so a
    // floor object keeps its lower edge. A wall object is cut at the bottom as well, to 56.
    EXPECT_EQ(bounds, JexMath::Rectangle(17, 27, 12 * 7 - 14, 10 * 7 - 7));
    table->SetVerticalPlacement(EItemPlacement::Wall);
    EXPECT_EQ(ItemPlacer::GetBounds(*table), JexMath::Rectangle(17, 27, 12 * 7 - 14, 10 * 7 - 14));

    auto placer = World::Make<ItemPlacer>();
    table->SetVerticalPlacement(EItemPlacement::FloorMid);
    // 20 * P plus 3.5 * P is 23.5 * P, as near to 23 as to 24.
    table->X = world.Hall->StartX + 20 * P + 3.5f * P;  // half way: to the even multiple, 24
    table->Y = world.Hall->StartY + 5 * P;
    placer->PlaceItem(*table, true, false);
    harness.Step(2);
    EXPECT_FLOAT_EQ(placer->X, world.Hall->StartX + 24 * P);
}

TEST_F(EditingTest, TheCursorLiftsMovesAndPutsDownAnObjectAndTheBrowserPlacesANewOneByInput) {
    FixtureState& state = harness.State();
    JexInputManager& input = *JexGame::InputManager;
    input.AddMapping("ShowItemBrowser", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::B}));
    input.AddMapping("CancelItem", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::Q}));
    input.AddMapping("MoveAccel", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::LeftShift}));
    // One frame down and one up, so each press is a click of its own and two in a row are told
    // apart. Checks after a press see the state two frames on.
    auto press = [this](Platform::Key key) {
        harness.platform.KeyDown(key);
        harness.Step();
        harness.platform.KeyUp(key);
        harness.Step();
    };
    Room& hall = *world.Hall;
    auto table = World::Make<Table>();
    hall.AddObject(table, 40 * P, hall.FloorMid());
    const float tableX = table->X;

    // The cursor appears at the player, half way up the room, and moves 30 art pixels a second,
    // twice that with "MoveAccel".
    state.ToggleEditMode();
    harness.Step();
    ItemCursor& cursor = *state.ItemCursor();
    ASSERT_TRUE(state.ItemCursorIsVisible);
    EXPECT_TRUE(world.Player->Frozen);
    EXPECT_EQ(state.CameraFocusEntity, &cursor);
    EXPECT_FLOAT_EQ(cursor.MidX(), static_cast<float>(static_cast<int>(world.Player->MidX())));
    EXPECT_FLOAT_EQ(cursor.MidY(), hall.MidY());
    harness.platform.KeyDown(Platform::Key::Down);
    harness.Step(10);
    EXPECT_FLOAT_EQ(cursor.DY, 30 * P);
    harness.platform.KeyDown(Platform::Key::LeftShift);
    harness.platform.KeyDown(Platform::Key::Left);
    harness.Step(8);
    EXPECT_FLOAT_EQ(cursor.DX, -60 * P);
    EXPECT_FLOAT_EQ(cursor.DY, 60 * P);
    for (Platform::Key key : {Platform::Key::LeftShift, Platform::Key::Left, Platform::Key::Down})
        harness.platform.KeyUp(key);
    harness.Step();
    // Needed for the lift below: the frames of movement must have brought the cursor over the
    // table.
    ASSERT_TRUE(cursor.BoundingBox().Intersects(table->BoundingBox()));

    // "Item" lifts the table into a placer; the same click does not put it down again.
    press(Platform::Key::Z);
    harness.Step(3);
    ItemPlacer* placer = ItemPlacer::ActivePlacer.Get();
    ASSERT_NE(placer, nullptr);
    EXPECT_EQ(placer->Item, table.get());
    EXPECT_FALSE(hall.ContainsObject(*table));
    EXPECT_FALSE(state.ItemCursorIsVisible);
    EXPECT_EQ(state.CameraFocusEntity, placer);

    // The ghost moves 20 art pixels a second and snaps to an art pixel at rest.
    harness.platform.KeyDown(Platform::Key::Right);
    harness.Step(20);
    EXPECT_FLOAT_EQ(placer->DX, 20 * P);
    harness.platform.KeyUp(Platform::Key::Right);
    harness.Step(2);
    // At 20 * P a second, 20 frames cover at most about 6.7 * P; asking for 5 * P leaves room for
    // the run-up.
    EXPECT_GT(placer->X, tableX + 5 * P);
    EXPECT_FLOAT_EQ(std::fmod(placer->X, P), 0);
    // Read before the click, because the placer is gone after it and the pointer must not be used
    // again.
    const float placedX = placer->X;

    // "Item" puts it down: it drops onto the floor line and the cursor comes back.
    press(Platform::Key::Z);
    EXPECT_TRUE(state.ItemCursorIsVisible);
    EXPECT_EQ(ItemPlacer::ActivePlacer.Get(), nullptr);
    // The cursor is back at once, but the table stays hidden until its fall is over, which gets up
    // to 2 s.
    for (int i = 0; i < 120 && !table->Visible; ++i) harness.Step();
    ASSERT_TRUE(hall.ContainsObject(*table));
    EXPECT_TRUE(table->Visible);
    EXPECT_EQ(table->X, placedX);
    EXPECT_FLOAT_EQ(table->Y + table->Height, hall.FloorMid());

    // The browser: "Right" steps to the lamp, "MenuSelect" starts placing a new one at the player.
    press(Platform::Key::B);
    ASSERT_EQ(state.PopupCount(), 1);
    press(Platform::Key::Right);
    ASSERT_NE(dynamic_cast<Lamp*>(ItemBrowser::Instance->CurrentItem()), nullptr);
    press(Platform::Key::Enter);
    EXPECT_EQ(state.PopupCount(), 0);
    EXPECT_FALSE(state.ItemCursorIsVisible);
    ItemPlacer* lampPlacer = ItemPlacer::ActivePlacer.Get();
    ASSERT_NE(lampPlacer, nullptr);
    ASSERT_NE(dynamic_cast<Lamp*>(lampPlacer->Item), nullptr);
    EXPECT_EQ(state.CameraFocusEntity, lampPlacer);
    EXPECT_FLOAT_EQ(lampPlacer->MidX(), world.Player->MidX());

    // "CancelItem" discards the new lamp and brings the cursor back; again, it hides the cursor.
    press(Platform::Key::Q);
    EXPECT_EQ(ItemPlacer::ActivePlacer.Get(), nullptr);
    EXPECT_TRUE(state.ItemCursorIsVisible);
    harness.Step(3);
    EXPECT_EQ(hall.FindObjectOfType<Lamp>(), nullptr);
    press(Platform::Key::Q);
    EXPECT_FALSE(state.ItemCursorIsVisible);
}

TEST_F(EditingTest, LeavingTheEditModeGivesTheCameraBackToThePlayer) {
    FixtureState& state = harness.State();
    Room& hall = *world.Hall;
    auto table = World::Make<Table>();
    hall.AddObject(table, 40 * P, hall.FloorMid());

    // Left from the cursor.
    state.ToggleEditMode();
    harness.Step();
    ASSERT_EQ(state.CameraFocusEntity, state.ItemCursor().get());
    state.ToggleEditMode();
    EXPECT_FALSE(world.Player->Frozen);
    EXPECT_EQ(state.CameraFocusEntity, world.Player);

    // Left from a placer, which is dropped with its object.
    state.ToggleEditMode();
    state.ShowItemCursor(static_cast<int>(table->MidX()), static_cast<int>(table->MidY()));
    harness.Step();
    ASSERT_TRUE(state.ItemCursor()->Lift());
    ASSERT_NE(ItemPlacer::ActivePlacer.Get(), nullptr);
    // Leaving with an object in hand has to end the placer and free the player, and the camera
    // must not stay on a placer that is going away.
    state.ToggleEditMode();
    EXPECT_EQ(ItemPlacer::ActivePlacer.Get(), nullptr);
    EXPECT_FALSE(world.Player->Frozen);
    EXPECT_EQ(state.CameraFocusEntity, world.Player);

    // The player walks again, and the camera goes along.
    harness.Step();
    const float x = world.Player->X;
    harness.platform.KeyDown(Platform::Key::Right);
    harness.Step(30);
    harness.platform.KeyUp(Platform::Key::Right);
    EXPECT_GT(world.Player->X, x);
}

TEST_F(EditingTest, AnItemLiftedOffAContainerLeavesIt) {
    FixtureState& state = harness.State();
    state.ItemInventory()->AddItemCategory(ItemInfoCategory("Kitchen", {ItemInfo::Of<Cup>("Cup")}));
    Room& hall = *world.Hall;
    auto shelf = World::Make<Shelf>();
    hall.AddObject(shelf, 40 * P, hall.FloorMid());
    auto cup = World::Make<Cup>();
    ASSERT_TRUE(shelf->AddItem(*cup, true));
    harness.Step();

    state.ToggleEditMode();
    state.ShowItemCursor(static_cast<int>(cup->MidX()), static_cast<int>(cup->MidY()));
    harness.Step();
    ASSERT_TRUE(state.ItemCursor()->Lift());
    ASSERT_EQ(ItemPlacer::ActivePlacer->Item, cup.get());
    // A lift must cut all three links: from shelf to cup, from cup to shelf and from room to cup.
    // With one left, the shelf would seem taken or the cup would be in two places.
    EXPECT_EQ(shelf->Item, nullptr);
    EXPECT_EQ(cup->Container, nullptr);
    EXPECT_FALSE(hall.ContainsObject(*cup));
    // The shelf takes another cup, and its own lifted cup is placed like any other object.
    auto other = World::Make<Cup>();
    EXPECT_TRUE(shelf->CanItemInteract(*other));
    // Moves the ghost 60 * P along from the shelf, so that it comes down on its own and not back
    // onto the shelf.
    ItemPlacer::ActivePlacer->X = shelf->X + 60 * P;
    ItemPlacer::ActivePlacer->ForcePlaceNow();
    Settle();
    EXPECT_TRUE(hall.ContainsObject(*cup));
    EXPECT_EQ(shelf->Item, nullptr);
}

}  // namespace
}  // namespace QuestrelTest
