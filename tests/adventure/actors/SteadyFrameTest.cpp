#include <gtest/gtest.h>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/hud/ActionContextDisplay.h"
#include "tests/adventure/actors/ActorFixtures.h"
#include "tests/adventure/actors/CountedAllocations.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

/// The platform keeps one frame and draws no pixels: its frames then allocate nothing, so what is
/// counted is the engine's and the adventure's part.
Platform::HeadlessOptions Quiet() {
    Platform::HeadlessOptions options = SmallScreen();
    options.FramesKept = 1;
    options.DrawPixels = false;
    return options;
}

// The prompts are asked for every frame. Every text here is longer than a string holds without
// the heap, so a prompt made anew each frame, rather than kept, shows up in the count.
class SteadyFrameTest : public PlayerWorldTest {
protected:
    SteadyFrameTest() : PlayerWorldTest(Quiet()) {}
    ActionContextDisplay& Display() { return *harness.State().ActionContextDisplay; }
    std::int64_t AllocationsIn(int frames) {
        CountedAllocations counted;
        harness.Step(frames);
        return counted.Count();
    }
};

TEST_F(SteadyFrameTest, StandingOrWalkingByThingsToUseAllocatesNothing) {
    auto clock = World::Make<InteractableEntity>("Crate");
    clock->SetName("Grandfather Clock");
    clock->SetLookAtString("It ticks louder than it should.");
    Place(*world.Hall, clock, 50);
    PlaceItem(*world.Hall, 52, "Carton of Buttermilk");
    harness.Step(150);
    ASSERT_EQ(Display().InteractText(), "Look at Grandfather Clock");
    ASSERT_EQ(Display().ItemText(), "Take Carton of Buttermilk");
    EXPECT_EQ(AllocationsIn(120), 0);

    // Back and forth past them, the prompts coming and going, six times; only the last is counted.
    // The platform's spare mesh snapshots, shared by all meshes, take a few rounds to reach their
    // sizes. The frame that takes in a key event is left out: the event is the test's input.
    for (int round = 0; round < 6; ++round) {
        for (const Platform::Key key : {Platform::Key::Right, Platform::Key::Left}) {
            harness.platform.KeyDown(key);
            harness.Step();
            std::int64_t allocations = AllocationsIn(30);
            harness.platform.KeyUp(key);
            harness.Step();
            allocations += AllocationsIn(30);
            if (round == 5) {
                EXPECT_EQ(allocations, 0);
            }
        }
    }
}

TEST_F(SteadyFrameTest, CarryingAnItemByAContainerAllocatesNothing) {
    InventoryItem& carton = PlaceItem(*world.Hall, 52, "Carton of Buttermilk");
    ASSERT_EQ(carton.Pickup(*world.Player, false), &carton);
    world.Player->CarriedItem = &carton;
    harness.Step(150);
    ASSERT_EQ(Display().ItemText(), "Drop Carton of Buttermilk");
    EXPECT_EQ(AllocationsIn(120), 0);

    auto shelf = World::Make<ItemContainer>("Crate");
    shelf->SetName("Pantry Shelf");
    shelf->SetOpen(true);
    Place(*world.Hall, shelf, 48);
    harness.Step(150);
    ASSERT_EQ(Display().ItemText(), "Place Carton of Buttermilk");
    EXPECT_EQ(AllocationsIn(120), 0);
}

}  // namespace
}  // namespace QuestrelTest
