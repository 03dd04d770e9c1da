// The crow on its branch, disturbed by shots and by its nest, its flights and the intro route.
#include <cmath>

#include "adventure/objects/SimpleObjects.h"
#include "game/characters/Crow.h"
#include "game/food/ServingSpoon.h"
#include "game/yard/CrowsNest.h"
#include "tests/game/characters/BirdFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::Crow;
using Brollo::Px;
using JexMath::Vector2;

class CrowTest : public BirdTest {
protected:
    /// The crow on its branch 40 art pixels up in the first room.
    Crow& PutCrow() {
        Crow* made = nullptr;
        Start([&] {
            Questrel::Room& room = *Rooms.front();
            made = &PlaceAt<Crow>(room, 60, room.FloorMid() - Px(40));
        });
        return *made;
    }
    /// Runs until the crow lands, at most the seconds; whether it did.
    bool Land(Crow& crow, float seconds = 10) {
        return StepUntil([&] { return !crow.Flying(); }, seconds);
    }
    /// Runs until the current leg ends and the next begins (or the flight ends); whether it did.
    bool NextLeg(Crow& crow, float seconds) {
        const Vector2 goal = crow.Destination();
        return StepUntil(
            [&] { return !crow.Flying() || crow.Destination().X != goal.X || crow.Destination().Y != goal.Y; },
            seconds);
    }
};

TEST_F(CrowTest, SitsOnItsBranchBobbing) {
    Crow& crow = PutCrow();
    EXPECT_EQ(Crow::Instance.Get(), &crow);
    EXPECT_EQ(Sequence(crow), "MovingOnTree");
    EXPECT_EQ(crow.InitialPosition().X, crow.MidX());
    EXPECT_EQ(crow.InitialPosition().Y, crow.MidY());
    EXPECT_EQ(crow.Name(), "Black Crow");
    StepSeconds(2);
    EXPECT_FALSE(crow.Flying());
    EXPECT_EQ(crow.MidPoint().X, crow.InitialPosition().X);
}

TEST_F(CrowTest, AShotSendsItUpAndAwayAndASecondShotPassesThroughTheFlyingCrow) {
    Crow& crow = PutCrow();
    const Vector2 branch = crow.InitialPosition();
    ShootAt(crow.MidPoint());
    ASSERT_TRUE(crow.Flying());
    EXPECT_EQ(SoundCount("Crow"), 1);
    // Up and away at 45 degrees, 20 to 30 art pixels each way.
    const Vector2 away = crow.Destination() - branch;
    EXPECT_GE(std::fabs(away.X), Px(20) - 0.01f);
    EXPECT_LE(std::fabs(away.X), Px(30) + 0.01f);
    EXPECT_FLOAT_EQ(away.Y, -std::fabs(away.X));
    EXPECT_EQ(Sequence(crow), away.X > 0 ? "FlyRight" : "FlyLeft");

    ShootAt(crow.MidPoint());
    EXPECT_EQ(SoundCount("Crow"), 1);
    EXPECT_FLOAT_EQ(crow.Destination().X, branch.X + away.X);

    // Out, then home to the branch, bobbing again.
    ASSERT_TRUE(NextLeg(crow, 5));
    ASSERT_TRUE(crow.Flying()) << "the way home starts on arrival";
    EXPECT_FLOAT_EQ(crow.Destination().X, branch.X);
    ASSERT_TRUE(Land(crow));
    EXPECT_FLOAT_EQ(crow.MidX(), branch.X);
    EXPECT_FLOAT_EQ(crow.MidY(), branch.Y);
    EXPECT_EQ(Sequence(crow), "MovingOnTree");

    // Resting again, a shot disturbs it again.
    ShootAt(crow.MidPoint());
    EXPECT_TRUE(crow.Flying());
    EXPECT_EQ(SoundCount("Crow"), 2);
}

TEST_F(CrowTest, AShotIntoTheNestDisturbsTheRestingCrow) {
    Crow* crow = nullptr;
    Brollo::CrowsNest* nest = nullptr;
    Start([&] {
        Questrel::Room& room = *Rooms.front();
        crow = &PlaceAt<Crow>(room, 20, room.FloorMid() - Px(40));
        nest = &PlaceAt<Brollo::CrowsNest>(room, 80, room.FloorMid() - Px(30));
        nest->AddSpoon();
    });
    ASSERT_NE(nest->HeldObject(), nullptr);
    ShootAt(nest->HeldObject()->MidPoint());
    EXPECT_TRUE(crow->Flying());
    EXPECT_EQ(SoundCount("Crow"), 1);
}

TEST_F(CrowTest, AFlightEndsExactlyOnItsDestinationAndRunsItsActionOnce) {
    Crow& crow = PutCrow();
    // 18 art pixels per second do not divide this way into whole frames.
    const Vector2 to = crow.MidPoint() + Vector2(Px(13.3f), Px(-7.1f));
    int arrivals = 0;
    crow.FlyTo(to, [&] { ++arrivals; });
    EXPECT_EQ(Sequence(crow), "FlyRight");
    EXPECT_NEAR(crow.Speed(), Px(18), 0.01f);
    ASSERT_TRUE(Land(crow, 3));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(crow.MidX(), to.X);
    EXPECT_EQ(crow.MidY(), to.Y);
    EXPECT_EQ(crow.Speed(), 0);
    StepSeconds(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(crow.MidX(), to.X);

    // A flight to where it already is ends at once instead of never.
    crow.FlyTo(crow.MidPoint(), [&] { ++arrivals; });
    StepSeconds(1.0f / 60);
    EXPECT_FALSE(crow.Flying());
    EXPECT_EQ(arrivals, 2);

    // Leftward, and back home with its own arrival action.
    crow.FlyTo(crow.MidPoint() - Vector2(Px(10), 0));
    EXPECT_EQ(Sequence(crow), "FlyLeft");
    ASSERT_TRUE(Land(crow, 3));
    crow.FlyBack([&] { ++arrivals; });
    ASSERT_TRUE(Land(crow, 5));
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(crow.MidPoint().X, crow.InitialPosition().X);
}

TEST_F(CrowTest, ACawDuringACawNeitherRestartsNorSoundsAgain) {
    Crow& crow = PutCrow();
    crow.Caw();
    EXPECT_EQ(Sequence(crow), "Caw");
    StepSeconds(0.3f);
    const float position = crow.Animation()->CurrentPosition();
    crow.Caw();
    EXPECT_EQ(crow.Animation()->CurrentPosition(), position);
    EXPECT_EQ(SoundCount("Crow"), 1);
    // The caw ends back on the branch sequence, and then a new caw sounds again.
    ASSERT_TRUE(StepUntil([&] { return Sequence(crow) == "MovingOnTree"; }, 5));
    crow.Caw();
    EXPECT_EQ(SoundCount("Crow"), 2);
}

TEST_F(CrowTest, FollowsATargetAndCarriesAGrabbedObject) {
    Crow* crow = nullptr;
    Questrel::SimpleObject* perchTarget = nullptr;
    Questrel::SimpleObject* carried = nullptr;
    Start([&] {
        Questrel::Room& room = *Rooms.front();
        crow = &PlaceAt<Crow>(room, 20, room.FloorMid() - Px(40));
        perchTarget = &Place<Questrel::SimpleObject>(room, 70, "Crate");
        carried = &PlaceAt<Questrel::SimpleObject>(room, 22, room.FloorMid() - Px(42), "Crate");
    });
    const Vector2 offset = carried->Position() - crow->Position();
    crow->GrabObject(*carried);
    int arrivals = 0;
    crow->FlyToTarget(*perchTarget, [&] { ++arrivals; });
    EXPECT_EQ(Sequence(*crow), "FlyRight");
    StepSeconds(0.5f);
    EXPECT_NEAR(crow->Speed(), Px(20), 0.01f);
    // The target moves while the crow is under way; the crow follows it.
    perchTarget->X += Px(10);
    ASSERT_TRUE(Land(*crow, 10));
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(crow->MidX(), perchTarget->MidX());
    EXPECT_FLOAT_EQ(crow->MidY(), perchTarget->MidY() - 0.3f * crow->Height);
    StepSeconds(1.0f / 60);
    EXPECT_FLOAT_EQ(carried->X - crow->X, offset.X);
    EXPECT_FLOAT_EQ(carried->Y - crow->Y, offset.Y);

    crow->ReleaseObject();
    crow->FlyBack();
    StepSeconds(0.5f);
    EXPECT_NE(carried->X - crow->X, offset.X);
}

TEST_F(CrowTest, TheIntroFlightCawsAtEachTurnAndLeavesThePicture) {
    Crow* crow = nullptr;
    Start(
        [&] {
            Questrel::Room& yard = *Rooms.front();
            crow = &PlaceAt<Crow>(yard, 100, yard.FloorMid() - Px(40));
            harness->State().CameraFocusEntity = crow;
        },
        Plain({"PeabodyFrontYard", "PeabodyRoofRight"}));
    Questrel::Room& yard = *Rooms[0];
    Questrel::Room& roof = *Rooms[1];
    const Vector2 start = crow->MidPoint();
    crow->DoIntroFlight();
    EXPECT_EQ(crow->Destination().X, start.X - Px(20));
    EXPECT_EQ(crow->Destination().Y, start.Y - Px(20));
    ASSERT_TRUE(NextLeg(*crow, 5));
    EXPECT_EQ(SoundCount("Crow"), 1);
    EXPECT_EQ(crow->Destination().X, roof.MidX());
    EXPECT_EQ(crow->Destination().Y, roof.StartY + Px(10));
    ASSERT_TRUE(NextLeg(*crow, 30));
    EXPECT_FLOAT_EQ(crow->Depth(), 0.99f);
    EXPECT_EQ(SoundCount("Crow"), 2);
    EXPECT_EQ(crow->Destination().X, yard.MidX());
    EXPECT_EQ(crow->Destination().Y, yard.StartY);
    EXPECT_NE(harness->State().CameraFocusEntity, nullptr);
    const Vector2 corner = crow->Destination();
    ASSERT_TRUE(NextLeg(*crow, 30));
    EXPECT_EQ(SoundCount("Crow"), 3);
    EXPECT_EQ(harness->State().CameraFocusEntity, nullptr);
    // The last leg starts where the third ended, at the crow's left edge there.
    const float leaveFrom = corner.X - crow->Width / 2;
    EXPECT_FLOAT_EQ(crow->Destination().X, leaveFrom - Px(350));
    EXPECT_FLOAT_EQ(crow->Destination().Y, corner.Y);
    ASSERT_TRUE(Land(*crow, 40));
    EXPECT_FLOAT_EQ(crow->MidX(), leaveFrom - Px(350));
    StepSeconds(1);
    EXPECT_FALSE(crow->Flying());
    EXPECT_EQ(SoundCount("Crow"), 3);
}

}  // namespace
}  // namespace BrolloCharacterTest
