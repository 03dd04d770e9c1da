/*
 * Runs whole behaviours on one actor, from the start call to the finish callback, in a world of
 * several rooms. A test places the actor and a target, starts a search, a follow, a use or a
 * wander, and steps frames; then it checks where the actor stands, what is left on its stack and
 * who occupies the object. The callback tells that a behaviour is over, not that it succeeded: it
 * also runs for targets that are out of reach or gone, and for an interrupted use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "adventure/behaviors/WanderBehavior.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/OpenableContainer.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

/// Holds the actor still for a second, then resumes the behaviour below.
class Chat : public ActorBehavior {
public:
    void StartBehavior() override {
        ActorBehavior::StartBehavior();
        Actor->Stop();
    }
    void ResumeBehavior() override { ++Resumes; }
    void Update(float seconds) override {
        ActorBehavior::Update(seconds);
        // Reads the time that the base Update has just added, so the call above must come first.
        if (TotalElapsedSeconds > 1) StopBehavior(true);
    }
    int Resumes = 0;
};

/// A fridge that notes each opening ('o') and closing ('c').
class Fridge : public OpenableContainer {
public:
    Fridge() { SetImage(JexGame::Instance->GetImage("Crate")); }
    bool OpenContainer(RoomObject& entity) override {
        // Noted before the base is asked, so a refused opening would be in the log too.
        Log += 'o';
        return OpenableContainer::OpenContainer(entity);
    }
    bool CloseContainer(RoomObject& entity) override {
        Log += 'c';
        return OpenableContainer::CloseContainer(entity);
    }
    std::string Log;
};

class FindAndFollowTest : public ::testing::Test {
protected:
    AdventureHarness harness{SmallScreen()};
    FixtureWorld world;
    BehavingActor* actor = nullptr;
    std::shared_ptr<FindObjectBehavior> find = std::make_shared<FindObjectBehavior>();

    void SetUp() override {
        harness.StartInGame([this](FixtureState& state) {
            world = FixtureWorld::WithPlayer(state);
            auto made = World::Make<BehavingActor>("Actor");
            made->AddBehavior("FindObject", find);
            state.Scene->AddObject(made);
            actor = made.get();
            // Stand works on the actor pointer, so it must come after the assignment. Tests that
            // need another starting place call Stand again.
            Stand(*world.Attic, 60);
        });
        harness.Step();
    }
    /// The actor standing at the hall's left, with a behaviour to use things by.
    std::shared_ptr<SimpleInteractBehavior> ReadyToInteract() {
        Stand(*world.Hall, 5);
        auto use = std::make_shared<SimpleInteractBehavior>();
        actor->AddBehavior("SimpleInteract", use);
        return use;
    }
    void Stand(Room& room, float x) {
        actor->SetRoom(&room);
        actor->X = room.StartX + x * P;
        actor->Y = room.FloorMid() - actor->Height;
        actor->DX = 0;
    }
    /// Steps until the flag is set, at most limit frames; the frames taken.
    int StepUntil(const bool& flag, int limit) {
        // The flag is a reference because a callback sets it during Step. Running out of frames
        // returns the limit without failing, so callers assert the flag afterwards; a flag already
        // set takes no frame.
        int frames = 0;
        while (!flag && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(FindAndFollowTest, FindsAnObjectDownTheStairsThroughADoorInAnotherZone) {
    Thing& target = Place(*world.Garden, World::Make<Thing>(), 90);
    bool found = false;
    find->StartFindObject(
        target, [&found] { found = true; }, false, true);
    EXPECT_EQ(actor->CurrentBehavior(), find.get());
    StepUntil(found, 60 * 40);
    ASSERT_TRUE(found);
    EXPECT_EQ(actor->Room(), world.Garden);
    EXPECT_LT(std::fabs(actor->MidX() - target.FindXPosition()), 4 * P);
    EXPECT_EQ(actor->CurrentBehavior(), nullptr);
    EXPECT_EQ(actor->Acceleration, 0);
}

TEST_F(FindAndFollowTest, OpensTheSideDoorOnTheWayAndResumesAfterAnInterruption) {
    Stand(*world.Hall, 10);
    Thing& target = Place(*world.Kitchen, World::Make<Thing>(), 60);
    auto chat = std::make_shared<Chat>();
    actor->AddBehavior("Chat", chat);
    bool found = false;
    find->CanBeInterrupted = true;
    find->StartFindObject(
        target, [&found] { found = true; }, false, true);
    harness.Step(60);
    ASSERT_TRUE(actor->CanBeInterrupted());
    const float before = actor->MidX();
    actor->PushBehavior(*chat);
    // Half of the chat's second, so it is still on top here. Nothing starts the search again by
    // hand: the flag is set later only if the search goes on once the chat has stopped.
    harness.Step(30);
    EXPECT_NEAR(actor->MidX(), before, 8 * P);  // held still while chatting (a little glide)
    StepUntil(found, 60 * 30);
    ASSERT_TRUE(found);
    EXPECT_EQ(actor->Room(), world.Kitchen);
}

TEST_F(FindAndFollowTest, ImmediateHopelessAndTakenTargets) {
    Stand(*world.Hall, 40);
    int found = 0;
    Thing& near = Place(*world.Hall, World::Make<Thing>(), 40);
    // Being 0.5 * P off the spot counts as having arrived: the callback runs inside
    // StartFindObject, before another frame, and nothing stays on the stack.
    actor->SetMidX(near.FindXPosition() + 0.5f * P);
    find->StartFindObject(
        near, [&found] { ++found; }, false, false);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(actor->CurrentBehavior(), nullptr);

    actor->CanOpenDoors = false;  // the garden lies behind the house door
    Thing& far = Place(*world.Garden, World::Make<Thing>(), 40);
    find->StartFindObject(
        far, [&found] { ++found; }, false, false);
    // No way leads to the garden now, yet the callback has come after one frame, so a caller
    // waiting for it is not left hanging.
    harness.Step();
    EXPECT_EQ(found, 2);
    EXPECT_EQ(actor->CurrentBehavior(), nullptr);

    actor->CanOpenDoors = true;
    InventoryItem& cup = PlaceItem(*world.Garden, 40);
    find->StartFindObject(
        cup, [&found] { ++found; }, false, false);
    harness.Step(10);
    world.Garden->RemoveObject(cup);  // taken meanwhile
    // The cup names the garden as its room again although it was removed from there, so its own
    // room is no proof that it can still be found.
    cup.SetRoom(world.Garden);
    harness.Step();
    EXPECT_EQ(found, 3);
}

TEST_F(FindAndFollowTest, FollowsAStandingObjectToItsLeftAndStops) {
    Stand(*world.Hall, 5);
    auto follow = std::make_shared<FollowAndTalkBehavior>();
    actor->AddBehavior("Follow", follow);
    follow->StartFollow(*world.Player, true);
    EXPECT_EQ(actor->CurrentBehavior(), follow.get());  // same room: pushed at once
    harness.Step(60 * 8);
    const float goal = world.Player->MidX() - 15 * P;
    EXPECT_LT(std::fabs(actor->MidX() - goal), 6 * P);
    EXPECT_EQ(actor->DX, 0);
    // Unlike a search, following does not end on arrival: the actor stands still and the behaviour
    // stays on top.
    EXPECT_EQ(actor->CurrentBehavior(), follow.get());
}

TEST_F(FindAndFollowTest, SimpleInteractOccupiesUsesAndFrees) {
    auto use = ReadyToInteract();
    Thing& sink = Place(*world.Hall, World::Make<Thing>(), 40);
    sink.InteractSeconds = 1;
    const float depth = actor->Depth();
    bool finished = false;
    use->StartInteract(sink, [&finished] { finished = true; });
    for (int i = 0; i < 60 * 10 && sink.Occupier != actor; ++i) harness.Step();
    ASSERT_EQ(sink.Occupier, actor);
    EXPECT_FLOAT_EQ(actor->Depth(), sink.Depth() + sink.InteractDepthOffset);
    StepUntil(finished, 60 * 5);
    ASSERT_TRUE(finished);
    EXPECT_EQ(sink.Occupier, nullptr);
    EXPECT_FLOAT_EQ(actor->Depth(), depth);
    EXPECT_GE(sink.Uses, 2);  // begun and ended

    // Interrupted: freed, depth back, finish run.
    finished = false;
    use->ImmediateInteract(sink, [&finished] { finished = true; });
    ASSERT_EQ(sink.Occupier, actor);
    actor->InterruptBehavior();
    EXPECT_TRUE(finished);
    EXPECT_EQ(sink.Occupier, nullptr);
    EXPECT_FLOAT_EQ(actor->Depth(), depth);

    // Occupied by another: nothing at all.
    auto other = World::Make<BehavingActor>("Actor");
    // The other actor is in no scene; it just serves as an occupier that is not the tested one. A
    // refused start does not run the callback, so a caller cannot wait for it.
    sink.Occupier = other.get();
    finished = false;
    use->ImmediateInteract(sink, [&finished] { finished = true; });
    EXPECT_FALSE(finished);
    EXPECT_EQ(actor->CurrentBehavior(), nullptr);
}

TEST_F(FindAndFollowTest, AnActorUsingAFridgeHasItOpenWhileItWorksAndClosesItAfter) {
    auto use = ReadyToInteract();
    Fridge& fridge = Place(*world.Hall, World::Make<Fridge>(), 40);
    fridge.InteractSeconds = 1;
    InventoryItem& milk = PlaceItem(*world.Hall, 80, "Milk");
    ASSERT_TRUE(fridge.AddItem(milk, true));

    // Found closed: opened once, the milk shown while the actor works, closed again at the end.
    // Found open: closed and at once opened again, then closed at the end.
    struct Case {
        bool open;
        const char* atStart;
        const char* atEnd;
    };
    for (Case c : {Case{false, "o", "oc"}, Case{true, "co", "coc"}}) {
        if (c.open) fridge.OpenContainer(*world.Player);
        // Removes the 'o' of the player's opening, so that the log holds the actor's calls alone:
        // 'c' and 'o' as it starts, then a last 'c' when it finishes.
        fridge.Log.clear();
        bool finished = false;
        use->ImmediateInteract(fridge, [&finished] { finished = true; });
        ASSERT_EQ(fridge.Occupier, actor);
        EXPECT_EQ(fridge.Log, c.atStart);
        EXPECT_TRUE(fridge.Open());
        EXPECT_TRUE(world.Hall->ContainsObject(milk));
        // The player cannot use it meanwhile.
        EXPECT_FALSE(fridge.Interact(*world.Player));
        EXPECT_EQ(world.Player->Text(), "It's being used.");
        StepUntil(finished, 60 * 5);
        ASSERT_TRUE(finished);
        EXPECT_EQ(fridge.Log, c.atEnd);
        EXPECT_FALSE(fridge.Open());
        EXPECT_EQ(fridge.Occupier, nullptr);
        EXPECT_EQ(fridge.Item, &milk);
        // Opening shows the milk in the room and closing takes it out again, while it stays the
        // fridge's Item. Each pass ends with the fridge closed and free, which the next pass
        // relies on.
        EXPECT_FALSE(world.Hall->ContainsObject(milk));
    }
}

TEST_F(FindAndFollowTest, WanderingKeepsOffAWallWithoutExitAndEndsOnTime) {
    Stand(*world.Hall, 0);
    actor->X = world.Hall->StartMoveX();
    auto wander = std::make_shared<WanderBehavior>();
    actor->AddBehavior("Wander", wander);
    auto below = std::make_shared<Chat>();
    actor->AddBehavior("Chat", below);
    actor->PushBehavior(*below);
    wander->StartWander();
    const float length = wander->TimeLeft();
    EXPECT_GE(length, 10);
    EXPECT_LE(length, 30);
    harness.Step();
    EXPECT_EQ(actor->Acceleration, actor->RunSpeed);  // away from the wall
    // Counts the frame stepped just above. The loop's limit of 40 s lies beyond the longest wander
    // of 30 s, and the tolerance of 0.05 s below is three frames.
    int frames = 1;
    while (actor->CurrentBehavior() == wander.get() && frames < 60 * 40) {
        harness.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, length, 0.05f);
    // The behaviour below is resumed once and runs on to its own end.
    EXPECT_EQ(actor->CurrentBehavior(), below.get());
    EXPECT_EQ(below->Resumes, 1);
    // 75 frames are 1.25 s, more than the second the chat needs.
    harness.Step(75);
    EXPECT_EQ(actor->CurrentBehavior(), nullptr);
}

}  // namespace
}  // namespace QuestrelTest
