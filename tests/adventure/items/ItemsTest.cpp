/*
 * Checks how items move, change rooms, get picked up and dropped, and sit in containers. The
 * motion tests place an item, step the game and read its position, speed and sounds; Y grows
 * downwards, so a positive DY is a fall. The pickup and container tests call the methods directly
 * and compare the three places that record where an item is: the room's object list, the player's
 * CarriedItem and the container's Item. A forced call, with true as its last argument, gets past a
 * closed door or a poor fit, but not past a container that is already full.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/items/OpenableContainer.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "tests/adventure/FixtureWorld.h"
#include "tests/adventure/FrameTrace.h"

namespace QuestrelTest {
namespace {

// One art pixel in world units; distances and speeds below are written as multiples of it.
constexpr float P = FixtureWorld::P;

class ItemsTest : public PlayerWorldTest {
protected:
    // The new item is in no room and no container until a test adds, drops or places it.
    std::shared_ptr<InventoryItem> Item(const std::string& name = "Apple") {
        auto item = World::Make<InventoryItem>("Crate");
        item->SetName(name);
        return item;
    }
    void StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) harness.Step();
    }
};

TEST_F(ItemsTest, AFallingItemBouncesWithHalfItsSpeedAndComesToRestOnTheFloor) {
    auto item = Item();
    Room& hall = *world.Hall;
    item->X = hall.StartX + 60 * P;
    hall.AddObject(item, hall.FloorMid() - 30 * P);
    float lastUpward = 0;
    int bounces = 0;
    // Ends at rest, which takes both ground contact and zero vertical speed, or after 600 frames,
    // so that an endless bounce fails the checks below instead of hanging.
    for (int frame = 0; frame < 600 && !(item->OnGround && item->DY == 0); ++frame) {
        // A bounce happens inside one step, so it shows as DY going from positive before the step
        // to negative after it.
        float before = item->DY;
        harness.Step();
        if (before > 0 && item->DY < 0) {
            // The first bounce has no earlier one to compare with. From then on a bounce may keep
            // less than three quarters of the last upward speed: after 100, an ideal 50 passes and
            // 75 fails. The margin leaves room for what gravity adds within a frame.
            if (bounces > 0) {
                EXPECT_LT(-item->DY, lastUpward * 0.75f);
            }
            lastUpward = -item->DY;
            ++bounces;
        }
    }
    // With fewer than two bounces the comparison in the loop would never have run.
    EXPECT_GE(bounces, 2);
    EXPECT_FLOAT_EQ(item->Y + item->Height, hall.FloorMid());
    // At rest it stays put and silent.
    std::size_t sounds = harness.platform.Sounds().size();
    harness.Step(30);
    EXPECT_FLOAT_EQ(item->Y + item->Height, hall.FloorMid());
    EXPECT_EQ(harness.platform.Sounds().size(), sounds);
}

// A slow machine's frames reach the update as long as a tenth of a second. At any frame time an
// item lying on the floor stays there without a knock, and a tossed one comes to rest and then
// does the same. Frames up to a thirtieth of a second move exactly as they always have: their
// traces (both items' motion and every knock with its loudness) were recorded before longer
// frames were mended.
TEST_F(ItemsTest, AnItemAtRestStaysOnItsFloorLineWithoutAKnockAtAnyFrameTime) {
    const Platform::ClipId knock = harness.Game().AddSound("Bounce")->SoundEffect->Clip();
    // A trace of 0 marks a frame time without a recording; there the resting rules are checked and
    // the motion itself is not compared.
    const TracedFrameTime cases[] = {{1.0f / 240, 0xf914da47f4a48f6c},
                                     {1.0f / 60, 0x4e0a000825b39d77},
                                     {1.0f / 30, 0xeed7739c750ac7cd},
                                     {1.0f / 12, 0},
                                     {0.1f, 0}};
    for (const TracedFrameTime& c : cases) {
        SCOPED_TRACE(testing::Message() << "frames of " << c.Seconds << " s");
        // Set before the game is started again, so that the new world runs at this frame time from
        // its first step.
        harness.platform.SetStepSeconds(c.Seconds);
        harness.StartInGame([this](FixtureState& state) { world = FixtureWorld::WithPlayer(state); });
        harness.Step();
        // Taken anew in each pass: StartInGame has just replaced the world, and a reference from
        // the pass before would belong to the old one.
        Room& hall = *world.Hall;
        auto lying = Item("Butter");
        lying->X = hall.StartX + 90 * P;
        hall.AddObject(lying, hall.FloorMid());
        auto tossed = Item("Spoon");
        tossed->X = hall.StartX + 20 * P;
        hall.AddObject(tossed, hall.FloorMid() - 30 * P);
        tossed->DX = 12 * P;
        tossed->DY = -16 * P;

        // What is added, and in which order, must stay as it was when the traces were recorded, or
        // the comparison at the end loses its meaning.
        FrameTrace trace;
        int knocksBeforeRest = 0;
        int knocksAtRest = 0;
        int framesOffTheLine = 0;
        // -1 stands for not yet at rest, because 0 is a valid time: the first frame.
        float restedAfter = -1;
        // Ten seconds of play at any frame time: 600 frames of 1/60 s, but 100 frames of 0.1 s.
        const int frames = static_cast<int>(std::ceil(10 / c.Seconds));
        for (int frame = 0; frame < frames; ++frame) {
            // The list of sounds keeps growing, so the entries from this index on are the ones
            // this step added.
            const std::size_t heard = harness.platform.Sounds().size();
            harness.Step();
            int knocks = 0;
            for (std::size_t i = heard; i < harness.platform.Sounds().size(); ++i) {
                const Platform::RecordedSound& sound = harness.platform.Sounds()[i];
                if (sound.Clip != knock) continue;
                ++knocks;
                trace.Add(sound.Volume);
            }
            for (const InventoryItem* item : {lying.get(), tossed.get()}) {
                trace.Add(item->X);
                trace.Add(item->Y);
                trace.Add(item->DX);
                trace.Add(item->DY);
            }
            trace.Add(static_cast<std::uint32_t>(knocks));
            // Decided before the knocks are counted, so a knock in the very frame that brings the
            // item to rest counts as one at rest and fails the test. The time is set once, at the
            // first rest; frame 90 of 1/30 s would give 3 s.
            if (restedAfter < 0 && tossed->OnGround && tossed->DY == 0) restedAfter = frame * c.Seconds;
            (restedAfter < 0 ? knocksBeforeRest : knocksAtRest) += knocks;
            for (const InventoryItem* item : {lying.get(), tossed.get()}) {
                // The lying item is held to the floor line from the first frame, the tossed one
                // from the moment it has come to rest.
                const bool resting = item == lying.get() || restedAfter >= 0;
                // Compared exactly and not within a tolerance, so that even a drift by rounding is
                // counted, once per item and frame.
                if (resting && !(item->OnGround && item->DY == 0 && item->Y == item->FloorLevel - item->Height))
                    ++framesOffTheLine;
            }
        }
        EXPECT_GE(knocksBeforeRest, 1);  // the toss lands with a knock
        EXPECT_GE(restedAfter, 0);
        EXPECT_LT(restedAfter, 4);
        EXPECT_EQ(knocksAtRest, 0);
        EXPECT_EQ(framesOffTheLine, 0);
        if (c.Trace != 0) {
            EXPECT_EQ(trace.Value(), c.Trace);
        }
    }
}

TEST_F(ItemsTest, WallsStopAnItemWhereThereIsNoWayOutAndOpenSideDoorsLetItThrough) {
    Room& hall = *world.Hall;
    auto item = Item();
    hall.AddObject(item, hall.FloorMid());
    harness.Step();
    // Thrown, not slid: every resting bounce halves the speed along the floor.
    auto toss = [&](float x, float dx) {
        item->X = x;
        item->Y = item->FloorLevel - item->Height - 20 * P;
        item->DY = -20 * P;
        item->DX = dx;
    };
    toss(hall.StartX + 10 * P, -60 * P);
    harness.Step(30);
    // The item ends exactly on the walk limit with no sideways speed left: a wall stops it and
    // does not throw it back.
    EXPECT_FLOAT_EQ(item->X, hall.StartMoveX());
    EXPECT_EQ(item->DX, 0);
    EXPECT_EQ(item->Room(), &hall);

    // Closed side door on the right: it stops at the walk limit.
    toss(hall.EndMoveX() - item->Width - 10 * P, 60 * P);
    harness.Step(30);
    EXPECT_FLOAT_EQ(item->X, hall.EndMoveX() - item->Width);
    EXPECT_EQ(item->Room(), &hall);

    world.KitchenDoor->OpenDoor();
    toss(hall.EndMoveX() - item->Width - 10 * P, 60 * P);
    harness.Step(60);
    // The item's own Room and the object lists of both rooms have to change together, and its
    // floor line becomes the kitchen's.
    EXPECT_EQ(item->Room(), world.Kitchen);
    EXPECT_TRUE(world.Kitchen->ContainsObject(*item));
    EXPECT_FALSE(hall.ContainsObject(*item));
    EXPECT_FLOAT_EQ(item->FloorLevel, world.Kitchen->FloorMid());

    // Without CanExitRoom it never leaves sideways, even through the open door.
    item->CanExitRoom = false;
    // Thrown left, back towards the hall it came from.
    toss(world.Kitchen->StartX + 10 * P, -60 * P);
    harness.Step(60);
    EXPECT_EQ(item->Room(), world.Kitchen);
    EXPECT_FLOAT_EQ(item->X, world.Kitchen->StartMoveX());
}

TEST_F(ItemsTest, ArticlesPromptsAndTheFirstPickupLine) {
    struct Case {
        const char* name;
        const char* article;
    };
    // The first letter decides, in either case: a, e, i, o and u take "an". Y and h take "a", and
    // so does an empty name, which has no first letter to look at.
    for (Case c : {Case{"apple", "an"}, Case{"Egg", "an"}, Case{"ice", "an"}, Case{"Onion", "an"},
                   Case{"umbrella", "an"}, Case{"Yam", "a"}, Case{"ham", "a"}, Case{"", "a"}}) {
        auto item = Item(c.name);
        EXPECT_EQ(item->IndefiniteArticle(), c.article) << c.name;
    }
    auto item = Item("Key");
    std::string prompt;
    item->AppendTakeActionString(prompt);
    EXPECT_EQ(prompt, "Take Key");

    item->InitialPickupText = "A key!";
    world.Hall->AddObject(item, world.Hall->FloorMid());
    // Picking up takes the item out of the room and lets the player say its line. The line is then
    // cleared, so a later pickup has nothing left to say.
    EXPECT_EQ(item->Pickup(*world.Player, true), item.get());
    EXPECT_FALSE(world.Hall->ContainsObject(*item));
    EXPECT_EQ(world.Player->Text(), "A key!");
    EXPECT_TRUE(item->InitialPickupText.empty());
}

TEST_F(ItemsTest, DroppingTossesInTheCurrentZoneAndLandsAtOnceElsewhere) {
    auto item = Item();
    ASSERT_TRUE(item->Drop(*world.Player, true));
    EXPECT_EQ(item->Room(), world.Hall);
    // The toss goes right and up, and the bounds lie a little inside the expected speeds, not on
    // them.
    EXPECT_GT(item->DX, 11 * P);
    EXPECT_LT(item->DY, -15 * P);
    EXPECT_EQ(item->Gravity, item->BaseGravity);

    auto far = Item();
    // No step follows this drop, yet the item already lies on the garden's floor without speed:
    // outside the current zone the fall is skipped.
    ASSERT_TRUE(far->Drop(world.Garden->StartX + 10 * P, world.Garden->StartY, world.Garden));
    EXPECT_FLOAT_EQ(far->Y + far->Height, world.Garden->FloorMid());
    EXPECT_EQ(far->DX, 0);
    EXPECT_EQ(far->DY, 0);

    // A drop below the floor line is lifted onto it.
    auto low = Item();
    low->Drop(world.Hall->StartX + 30 * P, world.Hall->FloorMid(), world.Hall);
    EXPECT_FLOAT_EQ(low->Y + low->Height, world.Hall->FloorMid());
}

TEST_F(ItemsTest, ContainersHoldOneItemThatMustFitAndRestoreItsDepth) {
    auto shelf = World::Make<ItemContainer>("Crate");
    shelf->SetOpen(true);
    shelf->X = world.Hall->StartX + 40 * P;
    world.Hall->AddObject(shelf, world.Hall->FloorMid());
    auto apple = Item();
    apple->Width = 8 * P;
    apple->Height = 4 * P;
    // Placing the item changes both values, so they are kept here for the check after it is taken
    // out.
    float depth = apple->Depth();
    float priority = apple->CollisionPriority();

    world.Player->CarriedItem = apple.get();
    ASSERT_TRUE(shelf->AddItem(*apple, false));
    // Adding the item to the shelf also empties the player's hands.
    EXPECT_EQ(world.Player->CarriedItem, nullptr);
    EXPECT_EQ(apple->Container, shelf.get());
    // Centred across the shelf, with its bottom one art pixel below the shelf's top edge and a
    // depth 0.001 less than the shelf's.
    EXPECT_FLOAT_EQ(apple->X, shelf->X + (shelf->Width - apple->Width) / 2);
    EXPECT_FLOAT_EQ(apple->Y + apple->Height, shelf->Y + P);
    EXPECT_FLOAT_EQ(apple->Depth(), shelf->Depth() - 0.001f);
    EXPECT_TRUE(world.Hall->ContainsObject(*apple));

    // Placing again (the container re-added) must not overwrite the saved depth.
    world.Hall->RemoveObject(*shelf);
    world.Hall->AddObject(shelf, world.Hall->FloorMid());
    auto pear = Item("Pear");
    // Forcing does not help here, because the shelf already holds the apple.
    EXPECT_FALSE(shelf->AddItem(*pear, true));
    EXPECT_TRUE(shelf->RemoveItem(*apple, false));
    EXPECT_FLOAT_EQ(apple->Depth(), depth);
    EXPECT_FLOAT_EQ(apple->CollisionPriority(), priority);
    EXPECT_EQ(apple->Container, nullptr);
    EXPECT_FALSE(shelf->RemoveItem(*apple, true));

    // One pixel too wide: refused with a line, but a forced add takes it.
    auto wide = Item("Board");
    // The widest item that fits leaves one art pixel free on both sides: with a shelf 60 wide and
    // an art pixel of 4, 52 fits and 53 does not.
    wide->Width = shelf->Width - 2 * P + 1;
    wide->Height = 4 * P;
    world.Player->CarriedItem = wide.get();
    EXPECT_FALSE(shelf->AddItem(*wide, false));
    EXPECT_EQ(world.Player->Text(), "That won't fit!");
    // After a refusal the item stays in the player's hands.
    EXPECT_EQ(world.Player->CarriedItem, wide.get());
    EXPECT_TRUE(shelf->AddItem(*wide, true));
}

TEST_F(ItemsTest, AClosedContainerHidesItsItemUntilOpened) {
    auto fridge = World::Make<OpenableContainer>();
    fridge->SetImage(harness.Game().GetImage("Crate"));
    fridge->SetName("Fridge");
    fridge->X = world.Hall->StartX + 40 * P;
    world.Hall->AddObject(fridge, world.Hall->FloorMid());
    auto milk = Item("Milk");
    milk->Width = 4 * P;
    milk->Height = 4 * P;
    EXPECT_EQ(fridge->ActionString(), "Open Fridge");
    // A new container of this kind starts closed. It then refuses an ordinary add, but a forced
    // one puts the item in without showing it in the room.
    EXPECT_FALSE(fridge->AddItem(*milk, false));
    ASSERT_TRUE(fridge->AddItem(*milk, true));
    EXPECT_FALSE(world.Hall->ContainsObject(*milk));
    EXPECT_TRUE(fridge->GetItemInteractText(*milk).empty());
    EXPECT_FALSE(fridge->RemoveItem(*milk, false));

    // Interact switches between open and closed. Opening puts the milk into the room's list, at
    // the fridge's top edge.
    ASSERT_TRUE(fridge->Interact(*world.Player));
    EXPECT_TRUE(fridge->Open());
    EXPECT_TRUE(world.Hall->ContainsObject(*milk));
    EXPECT_FLOAT_EQ(milk->Y + milk->Height, fridge->Y + P);
    EXPECT_LT(milk->Depth(), fridge->Depth());
    EXPECT_EQ(fridge->ActionString(), "Close Fridge");

    fridge->Interact(*world.Player);
    // Closing takes the milk out of the room's list again, while the fridge goes on holding it.
    EXPECT_FALSE(world.Hall->ContainsObject(*milk));
    EXPECT_EQ(fridge->Item, milk.get());
    // Taking it out is what Pickup does: forced, so it works through a closed door too.
    EXPECT_EQ(milk->Pickup(*world.Player, false), milk.get());
    EXPECT_EQ(fridge->Item, nullptr);
}

}  // namespace
}  // namespace QuestrelTest
