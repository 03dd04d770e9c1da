#include <gtest/gtest.h>

#include <cmath>

#include "adventure/actors/AdventurePlayer.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

class MovingActorTest : public PlayerWorldTest {
protected:
    MovingActorTest() : PlayerWorldTest(SmallScreen()) {}
    AdventurePlayer& Player() { return *world.Player; }
    void Hold(Platform::Key key, int frames) {
        harness.platform.KeyDown(key);
        harness.Step(frames);
    }
};

TEST_F(MovingActorTest, WalkingByKeySettlesAtATwelfthOfTheRunSpeedAndStopsCleanly) {
    Hold(Platform::Key::Right, 90);
    EXPECT_NEAR(Player().DX, 25 * P, 0.5f);  // 300 art pixels / 12 per second
    EXPECT_FLOAT_EQ(Player().CollisionPriority(), 0.1f);
    harness.platform.KeyUp(Platform::Key::Right);
    int frames = 0;
    while (Player().DX != 0 && frames < 30) {
        EXPECT_GE(std::fabs(Player().DX), P);  // never a tiny residue
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(Player().DX, 0);
    EXPECT_LT(frames, 15);
    EXPECT_FLOAT_EQ(Player().CollisionPriority(), Player().RoomObject::CollisionPriority());
}

TEST_F(MovingActorTest, GoToArrivesOnceAndANearGoToRunsItsActionOnlyOnce) {
    int arrived = 0;
    const float start = Player().MidX();
    Player().GoToX(start + 20 * P, [&arrived] { ++arrived; });
    EXPECT_TRUE(Player().Moving());
    harness.Step(200);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(Player().Moving());
    EXPECT_GE(Player().MidX(), start + 20 * P);

    // 0.9 art pixels away: at once, no walk. Also while another go-to is under way.
    harness.Step(60);
    int near = 0;
    Player().GoToX(Player().MidX() - 30 * P);
    harness.Step(2);
    Player().GoToX(Player().MidX() + 0.9f * P, [&near] { ++near; });
    EXPECT_EQ(near, 1);
    EXPECT_EQ(Player().DX, 0);
    EXPECT_FALSE(Player().Moving());
    harness.Step(5);
    EXPECT_EQ(near, 1);
}

TEST_F(MovingActorTest, AForcedLimitClampsEveryUpdateAndReportsOnlyWhilePushing) {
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
    EXPECT_FALSE(Player().MoveToLocationStopped);
    Player().ClearForceStart();
    EXPECT_EQ(Player().EndMoveX(), world.Hall->EndMoveX());
}

TEST_F(MovingActorTest, TheAxisIsIgnoredWithAPopupOpenOrAnotherFocus) {
    FixtureState& state = harness.State();
    state.ShowPopup("Hello", {});
    Hold(Platform::Key::Right, 20);
    EXPECT_EQ(Player().DX, 0);
    state.CloseAllPopups();
    harness.Step(20);
    EXPECT_GT(Player().DX, 0);

    auto other = World::Make<Thing>();
    Place(*world.Hall, other, 100);
    state.CameraFocusEntity = other.get();
    harness.Step(40);
    EXPECT_EQ(Player().DX, 0);
    harness.platform.KeyUp(Platform::Key::Right);
}

TEST_F(MovingActorTest, HandPositionsFollowTheSheetFrameAlsoMirrored) {
    auto actor = World::Make<BehavingActor>("Actor");
    auto animation = std::make_shared<JexAnimation>(actor->Image(), 4 * static_cast<int>(P), 20 * static_cast<int>(P));
    animation->AddSequence("Stand", {1}, 0, false);
    animation->AddSequence("StandMirrored", {-1}, 0, false);
    actor->SetAnimation(animation);
    actor->X = 100;
    actor->Y = 50;
    actor->HandPositions = {{0, 0}, {2, 3}};
    animation->PlaySequence("Stand");
    actor->GetSrcRectangleFromAnimation();
    EXPECT_EQ(actor->HandPosition(), JexMath::Vector2(100 + 2 * P, 50 + 3 * P));
    animation->PlaySequence("StandMirrored");
    actor->GetSrcRectangleFromAnimation();
    const float right = static_cast<float>(actor->BoundingBox().Right());
    EXPECT_EQ(actor->HandPosition(), JexMath::Vector2(right - 1 - 3 * P, 50 + 3 * P));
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
    playerAnimation->AddSequence("StandLeft", {1}, 0, false);
    Player().SetAnimation(playerAnimation);
    playerAnimation->PlaySequence("WalkLeft");
    Player().Stop();
    EXPECT_EQ(playerAnimation->CurrentSequence()->Name, "WalkLeft");
}

}  // namespace
}  // namespace QuestrelTest
