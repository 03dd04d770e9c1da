/*
 * Drives actors frame by frame through the headless platform and checks their speed, position and
 * pose. The tests hold keys, call GoToX or set an acceleration, step the harness, and then read
 * the actor's public state. Speeds are in screen pixels per second, with seven screen pixels to an
 * art pixel. A key stays down across steps until it is released, and pointers into the world are
 * valid only until the next StartInGame builds a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "adventure/actors/AdventurePlayer.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "tests/adventure/FrameTrace.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

class MovingActorTest : public PlayerWorldTest {
protected:
    MovingActorTest() : PlayerWorldTest(SmallScreen()) {}
    AdventurePlayer& Player() { return *world.Player; }
    // Leaves the key down afterwards, so the caller can look at the actor under input and release
    // the key itself.
    void Hold(Platform::Key key, int frames) {
        harness.platform.KeyDown(key);
        harness.Step(frames);
    }
};

TEST_F(MovingActorTest, WalkingByKeySettlesAtATwelfthOfTheRunSpeedAndStopsCleanly) {
    Hold(Platform::Key::Right, 90);
    // In screen pixels this is 25 * 7 = 175 per second.
    EXPECT_NEAR(Player().DX, 25 * P, 0.5f);  // 300 art pixels / 12 per second
    EXPECT_FLOAT_EQ(Player().CollisionPriority(), 0.1f);
    harness.platform.KeyUp(Platform::Key::Right);
    int frames = 0;
    while (Player().DX != 0 && frames < 30) {
        // While gliding, the speed is at least 7 screen pixels per second, and from there it must
        // drop straight to zero.
        EXPECT_GE(std::fabs(Player().DX), P);  // never a tiny residue
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(Player().DX, 0);
    EXPECT_LT(frames, 15);
    // The qualified call bypasses the player's override, giving the base value that a standing
    // player should return to.
    EXPECT_FLOAT_EQ(Player().CollisionPriority(), Player().RoomObject::CollisionPriority());
}

// Frames reach the update as long as a tenth of a second. Whatever their length, full input, and
// a behaviour's acceleration at the run speed, settle the speed at a twelfth of the run speed, and a
// walk to a spot ends in the first frame in which the middle reaches it. Frames up to a twelfth of
// a second move exactly as they always have: their traces (speed and position in every frame of a
// walk by key, its release and a walk to a spot, and of a walk by acceleration beside it) were
// recorded before frames past that length were mended.
TEST_F(MovingActorTest, FullInputSettlesAtATwelfthOfTheRunSpeedAtAnyFrameTime) {
    const TracedFrameTime cases[] = {{1.0f / 240, 0x264c83b7f6e7e87b},
                                     {1.0f / 60, 0x2dcd2712310a4402},
                                     {1.0f / 30, 0x332aac87c1035c12},
                                     {1.0f / 12, 0xc1b6c9eb215f0920},
                                     {0.1f, 0}};
    for (const TracedFrameTime& c : cases) {
        SCOPED_TRACE(testing::Message() << "frames of " << c.Seconds << " s");
        // Set before the restart, so that the new world runs at this frame time from its first
        // step.
        harness.platform.SetStepSeconds(c.Seconds);
        BehavingActor* walker = nullptr;
        // Every case restarts the state, which gives it a fresh player and walker and replaces the
        // pointers of the case before.
        harness.StartInGame([&](FixtureState& state) {
            world = FixtureWorld::WithPlayer(state, 20);
            auto made = World::Make<BehavingActor>("Actor");
            Place(*world.Hall, made, 20);
            // The same formula as the player's, so both actors stand on the middle line.
            made->Y = world.Hall->FloorMid() - made->Height;
            walker = made.get();
        });
        harness.Step();
        FrameTrace trace;
        auto step = [&] {
            harness.Step();
            // The hash depends on order: the player before the walker, and speed before position.
            // Changing the order, or adding a value, would change every recorded trace.
            for (const MovingActor* actor : {static_cast<MovingActor*>(&Player()), static_cast<MovingActor*>(walker)}) {
                trace.Add(actor->DX);
                trace.Add(actor->X);
            }
        };
        const int second = static_cast<int>(std::ceil(1 / c.Seconds));
        harness.platform.KeyDown(Platform::Key::Right);
        walker->Acceleration = walker->RunSpeed;
        float furthest = 0;  // from the promised speed, over the last half second of two
        for (int frame = 0; frame < 2 * second; ++frame) {
            step();
            // With frames of 0.1 s, second is 10: 20 frames are played and those from frame 15 on
            // are measured, after the speed has had time to settle.
            if (frame >= 3 * second / 2)
                for (const MovingActor* actor :
                     {static_cast<MovingActor*>(&Player()), static_cast<MovingActor*>(walker)})
                    furthest = std::max(furthest, std::fabs(actor->DX - 25 * P));
        }
        // A quarter of an art pixel per second, or 1.75 screen pixels around the expected 175.
        EXPECT_LT(furthest, 0.25f * P);
        harness.platform.KeyUp(Platform::Key::Right);
        walker->Acceleration = 0;
        // Ends as soon as both actors rest. The number of steps taken here also shapes the trace,
        // since each one adds values to it.
        for (int frame = 0; frame < second && (Player().DX != 0 || walker->DX != 0); ++frame) step();
        EXPECT_EQ(Player().DX, 0);
        EXPECT_EQ(walker->DX, 0);

        const float target = Player().MidX() - 40 * P;
        Player().GoToX(target);
        float before = Player().MidX();
        for (int frame = 0; frame < 4 * second && Player().Moving(); ++frame) {
            // Keeps the middle as it was before the latest step. The walk goes left, so a value
            // still above the target, followed by one at or below it, shows that the walk ended in
            // the first frame to reach the spot.
            before = Player().MidX();
            step();
        }
        EXPECT_FALSE(Player().Moving());
        EXPECT_GT(before, target);
        EXPECT_LE(Player().MidX(), target);
        // Zero marks a frame time without a recorded trace; the checks above still apply to it.
        if (c.Trace != 0) {
            EXPECT_EQ(trace.Value(), c.Trace);
        }
    }
}

TEST_F(MovingActorTest, GoToArrivesOnceAndANearGoToRunsItsActionOnlyOnce) {
    int arrived = 0;
    const float start = Player().MidX();
    Player().GoToX(start + 20 * P, [&arrived] { ++arrived; });
    EXPECT_TRUE(Player().Moving());
    // Steps well past the arrival, so that an action run a second time would show in the count.
    harness.Step(200);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(Player().Moving());
    EXPECT_GE(Player().MidX(), start + 20 * P);

    // 0.9 art pixels away: at once, no walk. Also while another go-to is under way.
    harness.Step(60);
    int near = 0;
    Player().GoToX(Player().MidX() - 30 * P);
    harness.Step(2);
    // 0.9 * 7 is 6.3 screen pixels. The count is checked before another step, so the action must
    // run inside this call, and the walk to the left that was under way must end with it.
    Player().GoToX(Player().MidX() + 0.9f * P, [&near] { ++near; });
    EXPECT_EQ(near, 1);
    EXPECT_EQ(Player().DX, 0);
    EXPECT_FALSE(Player().Moving());
    // Further frames must not run the action again.
    harness.Step(5);
    EXPECT_EQ(near, 1);
}

TEST_F(MovingActorTest, AForcedLimitClampsEveryUpdateAndReportsOnlyWhilePushing) {
    // The limit applies to the right edge, which here has 3 * 7 = 21 screen pixels left to travel.
    Player().ForceEndMoveX = Player().X + Player().Width + 3 * P;
    harness.platform.KeyDown(Platform::Key::Right);
    bool stopped = false;
    for (int i = 0; i < 60; ++i) {
        harness.Step();
        EXPECT_LE(Player().X + Player().Width, Player().ForceEndMoveX);
        stopped = stopped || Player().MoveToLocationStopped;
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(Player().MoveToLocationStopped);
    EXPECT_GT(Player().DX, 0);  // the velocity is kept, only the position is clamped
    EXPECT_FLOAT_EQ(Player().X + Player().Width, Player().ForceEndMoveX);
    harness.platform.KeyUp(Platform::Key::Right);
    harness.Step(30);
    // The flag describes the current push, so it clears once the key is up and the player has come
    // to rest.
    EXPECT_FALSE(Player().MoveToLocationStopped);
    // Removing the forced limit brings back the room's own.
    Player().ClearForceStart();
    EXPECT_EQ(Player().EndMoveX(), world.Hall->EndMoveX());
}

TEST_F(MovingActorTest, TheAxisIsIgnoredWithAPopupOpenOrAnotherFocus) {
    FixtureState& state = harness.State();
    state.ShowPopup("Hello", {});
    Hold(Platform::Key::Right, 20);
    EXPECT_EQ(Player().DX, 0);
    // The key has been down all along, so walking resumes without a new press.
    state.CloseAllPopups();
    harness.Step(20);
    EXPECT_GT(Player().DX, 0);

    auto other = World::Make<Thing>();
    Place(*world.Hall, other, 100);
    state.CameraFocusEntity = other.get();
    // Long enough for the speed left from the walk to run out, since the key is still held.
    harness.Step(40);
    EXPECT_EQ(Player().DX, 0);
    harness.platform.KeyUp(Platform::Key::Right);
}

TEST_F(MovingActorTest, HandPositionsFollowTheSheetFrameAlsoMirrored) {
    auto actor = World::Make<BehavingActor>("Actor");
    // Frames are 28 by 140 screen pixels, so the Actor image of 56 by 140 holds two, numbered 0
    // and 1.
    auto animation = std::make_shared<JexAnimation>(actor->Image(), 4 * static_cast<int>(P), 20 * static_cast<int>(P));
    animation->AddSequence("Stand", {1}, 0, false);
    // A negative number plays the frame mirrored; -1 therefore uses the same hand entry as frame
    // 1.
    animation->AddSequence("StandMirrored", {-1}, 0, false);
    actor->SetAnimation(animation);
    actor->X = 100;
    actor->Y = 50;
    actor->HandPositions = {{0, 0}, {2, 3}};
    animation->PlaySequence("Stand");
    // No game frame runs in this test, so the source rectangle is brought up to date by hand after
    // each PlaySequence.
    actor->GetSrcRectangleFromAnimation();
    // Entry 1 is {2, 3} in art pixels: 100 + 14 across and 50 + 21 down.
    EXPECT_EQ(actor->HandPosition(), JexMath::Vector2(100 + 2 * P, 50 + 3 * P));
    animation->PlaySequence("StandMirrored");
    actor->GetSrcRectangleFromAnimation();
    const float right = static_cast<float>(actor->BoundingBox().Right());
    EXPECT_EQ(actor->HandPosition(), JexMath::Vector2(right - 1 - 3 * P, 50 + 3 * P));
    // Frame 1 now has no entry, which must throw instead of giving some default position.
    actor->HandPositions = {{0, 0}};
    EXPECT_THROW(actor->HandPosition(), LookupError);
}

TEST_F(MovingActorTest, StopLeavesThePlayersPoseButStandsOtherActors) {
    auto actor = World::Make<BehavingActor>("Actor");
    auto animation = std::make_shared<JexAnimation>(actor->Image(), 4 * static_cast<int>(P), 20 * static_cast<int>(P));
    animation->AddSequence("WalkLeft", {0, 1}, 5, true);
    animation->AddSequence("Stand", {0}, 0, false);
    actor->SetAnimation(animation);
    animation->PlaySequence("WalkLeft");
    actor->Stop();
    EXPECT_EQ(animation->CurrentSequence()->Name, "Stand");  // no StandLeft: the fallback
    animation->AddSequence("StandLeft", {1}, 0, false);
    animation->PlaySequence("WalkLeft");
    actor->Stop();
    EXPECT_EQ(animation->CurrentSequence()->Name, "StandLeft");

    auto playerAnimation =
        std::make_shared<JexAnimation>(Player().Image(), 4 * static_cast<int>(P), 20 * static_cast<int>(P));
    playerAnimation->AddSequence("WalkLeft", {0, 1}, 5, true);
    // The player does have a StandLeft, so keeping WalkLeft after Stop cannot be put down to a
    // missing sequence.
    playerAnimation->AddSequence("StandLeft", {1}, 0, false);
    Player().SetAnimation(playerAnimation);
    playerAnimation->PlaySequence("WalkLeft");
    Player().Stop();
    EXPECT_EQ(playerAnimation->CurrentSequence()->Name, "WalkLeft");
}

}  // namespace
}  // namespace QuestrelTest
