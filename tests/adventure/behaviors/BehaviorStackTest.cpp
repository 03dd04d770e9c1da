/*
 * Checks how an actor's stack of behaviours is pushed, popped, paused and interrupted, and how the
 * idle behaviour picks its next action. The stack tests share one actor standing in a hall: they
 * put behaviours into the actor's table, push them and step the harness by sixtieths of a second.
 * Collision, door and chatter tests use the same actor without pushing anything. The idle tests do
 * without a world; they call the update themselves and set the wall clock and the random seed by
 * hand, so that waits and weighted draws come out the same on each run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/ActorBehavior.h"
#include "adventure/behaviors/IdleBehavior.h"
#include "engine/core/JexRandom.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

/// Records its updates and resumes.
class Recorder : public ActorBehavior {
public:
    void Update(float seconds) override {
        ActorBehavior::Update(seconds);
        Updates.push_back(seconds);
    }
    void ResumeBehavior() override { ++Resumes; }
    std::vector<float> Updates;
    int Resumes = 0;
};

class BehaviorStackTest : public ::testing::Test {
protected:
    AdventureHarness harness{SmallScreen()};
    FixtureWorld world;
    // Does not own the actor: SetUp's own shared_ptr ends with the callback, so this pointer holds
    // only as long as the scene keeps the object.
    BehavingActor* actor = nullptr;

    void SetUp() override {
        harness.StartInGame([this](FixtureState& state) {
            world = FixtureWorld::WithPlayer(state);
            auto made = World::Make<BehavingActor>("Actor");
            made->SetRoom(world.Hall);
            made->X = 90 * P;
            made->Y = world.Hall->FloorMid() - made->Height;
            state.Scene->AddObject(made);
            actor = made.get();
        });
        harness.Step();
    }
    std::shared_ptr<Recorder> Add(const std::string& name) {
        auto behavior = std::make_shared<Recorder>();
        actor->AddBehavior(name, behavior);
        return behavior;
    }
};

TEST_F(BehaviorStackTest, PushStopResumeAndInterrupt) {
    auto below = Add("Below");
    auto above = Add("Above");
    EXPECT_THROW(actor->GetBehavior("Missing"), LookupError);
    EXPECT_THROW(actor->PopBehavior(true), InvalidOperation);
    actor->InterruptBehavior();  // nothing to interrupt
    EXPECT_TRUE(actor->CanBeInterrupted());

    actor->PushBehavior(*below);
    actor->PushBehavior(*above);
    EXPECT_EQ(actor->CurrentBehavior(), above.get());
    EXPECT_FALSE(actor->CanBeInterrupted());
    below->StopBehavior();  // not on top: the stack stays
    EXPECT_EQ(actor->BehaviorStackSize(), 2u);
    above->StopBehavior();
    EXPECT_EQ(actor->CurrentBehavior(), below.get());
    EXPECT_EQ(below->Resumes, 1);
    actor->PushBehavior(*above);
    // Removes the top although CanBeInterrupted was false with it there: InterruptBehavior does
    // not check that. Unlike the StopBehavior above, it does not resume the behaviour below, so
    // Resumes stays at 1.
    actor->InterruptBehavior();
    EXPECT_EQ(actor->CurrentBehavior(), below.get());
    EXPECT_EQ(below->Resumes, 1);

    // The table owns: a replaced behaviour on the stack reads as none, never as a dangling one.
    actor->AddBehavior("Below", std::make_shared<Recorder>());
    // Drops the last owner, since the table entry was replaced just before. The frame stepped
    // below has to cope with what the stack still remembers of it.
    below.reset();
    EXPECT_EQ(actor->CurrentBehavior(), nullptr);
    harness.Step();
    EXPECT_THROW(actor->PushBehavior(*std::make_unique<Recorder>()), InvalidOperation);
}

TEST_F(BehaviorStackTest, PausesNeverShortenAndHandTheirTimeOn) {
    auto recorder = Add("Recorder");
    actor->PushBehavior(*recorder);
    int fired = 0;
    int never = 0;
    recorder->DoAction([&fired] { ++fired; }, 0.5f);
    // After 179 frames, 2.98 s, the pause still holds, which it would not if Pause(1) had replaced
    // Pause(3). By frame 182 a single update has come with about 3.03 s, enough for the action's
    // delay of 0.5 s.
    actor->Pause(3);
    actor->Pause(1);
    harness.Step(179);
    EXPECT_TRUE(recorder->Updates.empty());
    harness.Step(3);
    ASSERT_EQ(recorder->Updates.size(), 1u);
    EXPECT_NEAR(recorder->Updates[0], 3 + 2.0f / 60, 0.02f);
    EXPECT_EQ(fired, 1);  // the paused time counted
    // A delay of 0 does not mean at once: the action has not run after 60 frames.
    recorder->DoAction([&never] { ++never; }, 0);
    harness.Step(60);
    EXPECT_EQ(never, 0);
    harness.Step(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(BehaviorStackTest, AnActorInAnotherZoneIsNotFoundButFindsItself) {
    // A scene object of its own, like the characters, standing in the garden.
    auto thing = World::Make<Thing>();
    thing->X = world.Garden->StartX + 10 * P;
    thing->Y = world.Garden->FloorMid() - thing->Height;
    harness.State().Scene->AddObject(thing);
    actor->SetRoom(world.Garden);
    actor->X = thing->X;
    actor->Y = world.Garden->FloorMid() - actor->Height;
    harness.Step(2);
    EXPECT_FALSE(actor->CollisionEnabled());
    EXPECT_EQ(actor->CollidingEntity, thing.get());
    // The thing's own scan does not see the actor.
    EXPECT_EQ(harness.State().Scene->CheckCollision(*thing, "Interactable"), nullptr);
}

TEST_F(BehaviorStackTest, ATouchedClosedSideDoorOpensAndClosesByItself) {
    actor->X = world.Hall->EndX() - actor->Width - 1 * P;
    harness.Step(2);
    EXPECT_TRUE(world.KitchenDoor->Open);
    actor->X = world.Hall->StartX + 60 * P;
    // The door outlasts the touch for a while: still open 40 frames (0.67 s) after the actor left,
    // shut after 50 (0.83 s).
    harness.Step(40);
    EXPECT_TRUE(world.KitchenDoor->Open);
    harness.Step(10);
    EXPECT_FALSE(world.KitchenDoor->Open);
    actor->CanOpenDoors = false;
    actor->X = world.Hall->EndX() - actor->Width - 1 * P;
    harness.Step(2);
    EXPECT_FALSE(world.KitchenDoor->Open);
    EXPECT_TRUE(actor->CanOpenDoor(world.StairsUp));
    EXPECT_FALSE(actor->CanOpenDoor(world.HouseDoor));
}

TEST_F(BehaviorStackTest, ChatterWaitsForASilentRoomAndAQuietPlayer) {
    auto bucket = std::make_shared<BehavingActor::LineBucket>(JexGame::Random);
    bucket->Add("Nice day.");
    actor->SetSayTextBucket(bucket);
    // A silence of 0.5 s is too short and 1 s is enough. The single line in the bucket makes the
    // random pick certain.
    world.Hall->SecondsSinceLastSpeech = 0.5f;
    EXPECT_FALSE(actor->SaySomething());
    world.Hall->SecondsSinceLastSpeech = 1;
    world.Player->SayText("Me first");
    EXPECT_FALSE(actor->SaySomething());
    world.Player->ClearText();
    EXPECT_TRUE(actor->SaySomething());
    EXPECT_EQ(actor->Text(), "Nice day.");
}

class IdleTest : public ::testing::Test {
protected:
    using Clock = std::chrono::steady_clock;
    AdventureHarness harness;
    Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);
    std::shared_ptr<IdleBehavior> idle = std::make_shared<IdleBehavior>();

    void SetUp() override {
        IdleBehavior::WallClock = [this] { return now; };
    }
    // The clock is static and its lambda holds this fixture, so it is cleared here; otherwise a
    // later call would reach into a destroyed object.
    void TearDown() override { IdleBehavior::WallClock = nullptr; }
    /// A seed whose first draw lies in the range.
    static std::uint32_t SeedDrawing(float low, float high) {
        // Tries seeds on a throwaway generator instead of relying on a known sequence. Both bounds
        // are exclusive, and the fallback 1 promises nothing about its draw.
        for (std::uint32_t seed = 1; seed < 100000; ++seed) {
            JexRandom probe(seed);
            float r = probe.Next();
            if (r > low && r < high) return seed;
        }
        return 1;
    }
};

TEST_F(IdleTest, TheWeightedChoiceTakesTheFirstActionThatUsesUpTheDraw) {
    std::vector<int> ran;
    idle->AddIdleAction(1, [&ran] { ran.push_back(0); });
    idle->AddIdleAction(2, [&ran] { ran.push_back(1); });
    idle->AddIdleAction(1, [&ran] { ran.push_back(2); });
    JexGame::Random->SetSeed(SeedDrawing(0.28f, 0.32f));  // remaining 1.2, 0.2, then -1.8
    idle->Update(0.016f);
    EXPECT_EQ(ran, std::vector<int>{1});

    auto zero = std::make_shared<IdleBehavior>();
    zero->AddIdleAction(0, [&ran] { ran.push_back(10); });
    zero->AddIdleAction(0, [&ran] { ran.push_back(11); });
    // With a total weight of 0 nothing is left to use up, so the first action is taken.
    zero->Update(0.016f);
    EXPECT_EQ(ran.back(), 10);
    auto empty = std::make_shared<IdleBehavior>();
    empty->Update(0.016f);  // stands still
}

TEST_F(IdleTest, GapsCountFromTheUpdateAfterTheActionAndAreStrict) {
    int runs = 0;
    IdleAction& action = idle->AddIdleAction(
        1, [&runs] { ++runs; }, 30);
    idle->Update(0.016f);
    EXPECT_EQ(runs, 1);
    now += std::chrono::seconds(40);  // the behaviour it started lasted 40 s
    idle->Update(0.016f);             // stamps the end of that behaviour
    // The gap counts from this stamp, not from the start of the action: 40 s have passed, more
    // than the gap of 30 s, yet the action did not run again.
    ASSERT_TRUE(action.LastOccurred.has_value());
    EXPECT_EQ(*action.LastOccurred, now);
    EXPECT_EQ(runs, 1);
    now += std::chrono::seconds(30);
    idle->Update(0.016f);
    EXPECT_EQ(runs, 1);  // equal is not enough
    now += std::chrono::milliseconds(1);
    idle->Update(0.016f);
    EXPECT_EQ(runs, 2);

    int quick = 0;
    auto zeroGap = std::make_shared<IdleBehavior>();
    zeroGap->AddIdleAction(
        1, [&quick] { ++quick; }, 0);
    zeroGap->Update(0.016f);
    zeroGap->Update(0.016f);  // stamps, but the clock has not moved past the stamp
    EXPECT_EQ(quick, 1);
    now += std::chrono::nanoseconds(1);
    zeroGap->Update(0.016f);
    EXPECT_EQ(quick, 2);
}

TEST_F(IdleTest, AnActionMayReplaceTheIdleBehaviourWhileItRuns) {
    auto actor = World::Make<BehavingActor>("Actor");
    actor->IdleBehavior = idle;
    idle->AddIdleAction(1, [&actor] { actor->IdleBehavior = std::make_shared<IdleBehavior>(); });
    std::weak_ptr<IdleBehavior> old = idle;
    // Leaves the actor as the sole owner, so the assignment inside the action would destroy the
    // idle behaviour in the middle of its own Update unless UpdateBehavior holds on to it until
    // the call returns.
    idle.reset();
    actor->UpdateBehavior(0.016f);
    EXPECT_TRUE(old.expired());
    EXPECT_NE(actor->IdleBehavior, nullptr);
}

}  // namespace
}  // namespace QuestrelTest
