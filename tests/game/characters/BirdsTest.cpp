// The pigeon: sitting down on a perch, flying between perches, the perches' landing and leaving
// reports, and being sent off by the player and by shots.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "adventure/objects/SimpleObjects.h"
#include "engine/core/Errors.h"
#include "game/characters/FlyToPerchBehavior.h"
#include "game/characters/IPigeonPerch.h"
#include "game/characters/PerchBehavior.h"
#include "game/characters/Pigeon.h"
#include "game/television/SatelliteDish.h"
#include "tests/game/characters/BirdFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::FlyToPerchBehavior;
using Brollo::PerchBehavior;
using Brollo::Pigeon;
using Brollo::PigeonPerch;
using Brollo::Px;
using JexMath::Vector2;

/// A room object with a perch that writes what the pigeon does there into a shared log.
class Roost : public Questrel::RoomObject, public Brollo::IPigeonPerch {
public:
    Roost() {
        Width = Px(10);
        Height = Px(4);
    }
    std::string Label;
    // Borrowed, not owned: MakeRoost points it at the fixture's log. While it is null the roost
    // reports nothing but still answers Perch.
    std::vector<std::string>* Log = nullptr;
    bool Allow = true;

    // Refusals are logged as well, so a test can tell a landing that was turned down from one that
    // never happened: with Allow false and the label "roost" the entry is "refused roost".
    bool Perch(Pigeon&) override {
        if (Log) Log->push_back((Allow ? "land " : "refused ") + Label);
        return Allow;
    }
    // Logged whether or not a landing was accepted before, so "leave roost" can directly follow
    // "refused roost".
    void Leave(Pigeon&) override {
        if (Log) Log->push_back("leave " + Label);
    }
};

class BirdsTest : public BirdTest {
protected:
    void SetUp() override {
        BirdTest::SetUp();
        // The list is static and shared by every pigeon test. Emptied here, it lets a test count
        // on its own perches having the indices 0, 1 and so on.
        Pigeon::Perches = {};
    }
    void TearDown() override {
        BirdTest::TearDown();
        // Emptied again after the rooms' test is over, because entries can refer to objects placed
        // in those rooms and would otherwise reach the next test.
        Pigeon::Perches = {};
    }

    Roost& MakeRoost(Questrel::Room& room, float x, const std::string& label) {
        Roost& roost = Place<Roost>(room, x);
        roost.Label = label;
        roost.Log = &log;
        return roost;
    }
    /// The pigeon as the story makes it: given a room, put into the scene with Y 0.
    Pigeon& AddPigeon(Questrel::Room& room, float perchSeconds = 20) {
        auto pigeon = Questrel::World::Make<Pigeon>();
        // Must be set before the pigeon enters the scene: the frame stepped below already seats it
        // and starts its stay. The value is the longest stay; with 20 the tests expect between 10
        // and 20 seconds.
        pigeon->GetBehavior<PerchBehavior>("Perch").PerchSeconds = perchSeconds;
        pigeon->SetRoom(&room);
        harness->State().Scene->AddObject(pigeon);
        StepSeconds(1.0f / 60);
        return *pigeon;
    }
    // Compares addresses, and GetBehavior gives a reference, so with no current behaviour both
    // this and Flying are false. A pigeon that is not flying is therefore not necessarily perched;
    // it may be between behaviours for a moment.
    static bool Perched(const Pigeon& pigeon) { return pigeon.CurrentBehavior() == &pigeon.GetBehavior("Perch"); }
    static bool Flying(const Pigeon& pigeon) { return pigeon.CurrentBehavior() == &pigeon.GetBehavior("FlyToPerch"); }
    static FlyToPerchBehavior& Flight(const Pigeon& pigeon) {
        return pigeon.GetBehavior<FlyToPerchBehavior>("FlyToPerch");
    }
    /// Sits exactly on the perch: centred on its x, feet on its y, at its depth.
    static void ExpectOn(const Pigeon& pigeon, const PigeonPerch& perch) {
        EXPECT_TRUE(Perched(pigeon));
        EXPECT_EQ(pigeon.CurrentPerch().get(), &perch);
        EXPECT_FLOAT_EQ(pigeon.MidX(), perch.Position.X);
        // Y grows downwards, so the top plus the height is where the feet are.
        EXPECT_FLOAT_EQ(pigeon.Y + pigeon.Height, perch.Position.Y);
        EXPECT_FLOAT_EQ(pigeon.Depth(), perch.Depth);
        EXPECT_EQ(pigeon.Speed(), 0);
    }

    /// A free perch high in the first room and a roost on the floor of the second, far apart.
    void TwoPerches() {
        Start([this] {
            Questrel::Room& left = *Rooms[0];
            // The order matters: the free perch becomes Perches[0] and the roost's Perches[1].
            // Tests copy the list and put back one entry or both to decide where the pigeon can
            // go.
            free = Pigeon::AddPerch(left.StartX + Px(30), left.FloorMid() - Px(20), 0.5f);
            Roost& roost = MakeRoost(*Rooms[1], 100, "roost");
            far = Pigeon::AddPerch(roost, Px(5), 0);
            this->roost = &roost;
        });
    }

    // Roosts write through a raw pointer into this, so it belongs to the fixture and lasts until
    // after TearDown.
    std::vector<std::string> log;
    // This and far are plain pointers to perches owned by shared pointers in the registry. A test
    // that shortens Pigeon::Perches keeps a copy of the full list, so that both stay valid.
    PigeonPerch* free = nullptr;
    PigeonPerch* far = nullptr;
    Roost* roost = nullptr;
};

TEST_F(BirdsTest, TheRegistryAddsPerchesInOrderAndRemovesThoseOfAnObject) {
    Start([this] {
        Roost& a = MakeRoost(*Rooms[0], 40, "a");
        Roost& b = MakeRoost(*Rooms[0], 80, "b");
        PigeonPerch* onA = Pigeon::AddPerch(a, Px(2), Px(-1));
        EXPECT_EQ(onA->RoomObject, &a);
        EXPECT_FLOAT_EQ(onA->Position.X, a.X + Px(2));
        EXPECT_FLOAT_EQ(onA->Position.Y, a.Y - Px(1));
        EXPECT_FLOAT_EQ(onA->Depth, a.Depth() - 0.01f);
        // Placed between perches of objects, so the removal below has to pick entries out by
        // object and not by position.
        PigeonPerch* loose = Pigeon::AddPerch(Vector2(5, 6), 0.3f);
        EXPECT_EQ(loose->RoomObject, nullptr);
        Pigeon::AddPerch(b, 0, 0);
        Pigeon::AddPerch(a, Px(4), 0);
        ASSERT_EQ(Pigeon::Perches.size(), 4u);
        EXPECT_EQ(Pigeon::Perches[0].get(), onA);
        EXPECT_EQ(Pigeon::Perches[1].get(), loose);

        // The list is now a, loose, b, a. Removing those of a takes the first and the last, and
        // the remaining two must keep their order.
        Pigeon::RemovePerches(a);
        ASSERT_EQ(Pigeon::Perches.size(), 2u);
        EXPECT_EQ(Pigeon::Perches[0].get(), loose);
        EXPECT_EQ(Pigeon::Perches[1]->RoomObject, &b);
        EXPECT_THROW(Pigeon::AddPerch(std::shared_ptr<PigeonPerch>()), Jexora::ArgumentError);
    });
}

TEST_F(BirdsTest, APigeonPutIntoPlaySitsDownOnAPerchAtOnce) {
    // Free-standing, and on an object that is told of the landing.
    for (const bool onObject : {false, true}) {
        SCOPED_TRACE(onObject ? "on an object" : "free-standing");
        log.clear();
        PigeonPerch* perch = nullptr;
        Start([&] {
            // Start runs once per round but SetUp does not, so the first round's perch would still
            // be in the list and could be chosen.
            Pigeon::Perches = {};
            Questrel::Room& room = *Rooms[0];
            perch = onObject ? Pigeon::AddPerch(MakeRoost(room, 60, "roost"), Px(3), 0)
                             : Pigeon::AddPerch(room.StartX + Px(60), room.FloorMid() - Px(30), 0.5f);
        });
        Pigeon& pigeon = AddPigeon(*Rooms[0]);
        // In the second round this also shows that a new pigeon takes over the instance from the
        // earlier one.
        EXPECT_EQ(Pigeon::Instance.Get(), &pigeon);
        ExpectOn(pigeon, *perch);
        EXPECT_EQ(Sequence(pigeon), "StandRight");
        EXPECT_EQ(log, onObject ? std::vector<std::string>{"land roost"} : std::vector<std::string>{});
        EXPECT_EQ(pigeon.ActionString(), "Shoo Pigeon away");
        // It stays 10 to 20 seconds.
        const float stay = pigeon.GetBehavior<PerchBehavior>("Perch").PerchSecondsRemaining();
        // The slack covers the frame AddPigeon has already stepped: a stay drawn as exactly 10
        // seconds now has about 9.98 left. The upper limit needs none, as the time only runs down.
        EXPECT_GE(stay, 10 - 0.1f);
        EXPECT_LE(stay, 20);
        // Half of the shortest stay, so the pigeon cannot have left by itself.
        StepSeconds(5);
        ExpectOn(pigeon, *perch);
    }
}

TEST_F(BirdsTest, WithNoPerchThePigeonWaitsUnplaced) {
    Start();
    Pigeon& pigeon = AddPigeon(*Rooms[0]);
    StepSeconds(1);
    // The idle behaviour has had a second to act. With an empty registry it must start neither
    // perching nor a flight, and must not squawk as it would on departing.
    EXPECT_EQ(pigeon.CurrentBehavior(), nullptr);
    EXPECT_EQ(pigeon.CurrentPerch(), nullptr);
    EXPECT_EQ(Squawks(), 0);
}

TEST_F(BirdsTest, OnTheSatelliteDishItPecksWithTheSound) {
    Brollo::SatelliteDish* dish = nullptr;
    Start([&] { dish = &Place<Brollo::SatelliteDish>(*Rooms[0], 60); });
    // Nothing else adds a perch here, so the dish's own is the one place to land. The pointer is
    // dereferenced below, hence the hard check.
    ASSERT_NE(dish->DishPerch(), nullptr);
    Pigeon& pigeon = AddPigeon(*Rooms[0]);
    ExpectOn(pigeon, *dish->DishPerch());
    EXPECT_EQ(Sequence(pigeon), "PeckRight");
    StepSeconds(3);
    EXPECT_EQ(Sequence(pigeon), "PeckRight") << "no turning or bobbing on the dish";
    EXPECT_GE(SoundCount("Peck"), 2);
}

TEST_F(BirdsTest, WhenItsTimeIsUpItFliesToTheOtherPerchZigzaggingThenStraightIn) {
    TwoPerches();
    Pigeon::Perches = {Pigeon::Perches[1], Pigeon::Perches[0]};  // sit down on the roost first
    // Holds on to both perches while the registry is cut to the roost, which forces the first
    // landing there.
    std::vector<std::shared_ptr<PigeonPerch>> both = Pigeon::Perches;
    Pigeon::Perches = {both[0]};
    Pigeon& pigeon = AddPigeon(*Rooms[0], 1);
    ExpectOn(pigeon, *far);
    Pigeon::Perches = both;

    // The stay is at most 1 second here, so 1.1 leaves room for a few frames. The same limit is
    // used after each landing below.
    ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 1.1f));
    EXPECT_EQ(Squawks(), 1);
    FlyToPerchBehavior& flight = Flight(pigeon);
    // The first flight may take the same perch again; it lands where it chose in any case.
    int jittered = 0;
    int straight = 0;
    int legs = 0;
    // Flights that return to the roost are checked too but not counted; the loop ends after two
    // landings on the free perch, which lies in the other room.
    for (int flightsToFree = 0; flightsToFree < 2;) {
        PigeonPerch& goalPerch = *flight.ChosenPerch();
        // The legs steer the pigeon's centre, while the perch marks where its feet go, so the goal
        // is half a body higher.
        const Vector2 goal(goalPerch.Position.X, goalPerch.Position.Y - pigeon.Height / 2);
        Vector2 legEnd = flight.LegEnd();
        Vector2 legStart = pigeon.MidPoint();
        if (!flight.LegEndsOnPerch()) {
            // The first leg climbs to the top middle of the room.
            Questrel::Room& room = *pigeon.Room();
            EXPECT_FLOAT_EQ(legEnd.X, room.MidX());
            // The smaller y is the higher point. Usually that is one art pixel below the room's
            // top; a pigeon already close to the top goes one body height above its start instead,
            // so the first leg leads upwards in either case.
            EXPECT_FLOAT_EQ(legEnd.Y, std::min(room.StartY + Px(1), legStart.Y - pigeon.Height));
        }
        while (Flying(pigeon)) {
            // Counted over all flights together, so a pigeon that keeps choosing new legs fails
            // the test instead of hanging it.
            ASSERT_LT(++legs, 200) << "the flight does not end";
            ASSERT_TRUE(StepUntil(
                [&] { return !Flying(pigeon) || flight.LegEnd().X != legEnd.X || flight.LegEnd().Y != legEnd.Y; }, 20));
            // The last leg ended in a landing, so there is no new leg to measure.
            if (!Flying(pigeon)) break;
            legEnd = flight.LegEnd();
            legStart = pigeon.MidPoint();
            // Measured to the perch point itself, not to the goal half a body above it. From 40
            // art pixels on a zigzag leg is due, below that the straight one.
            const float away = (legStart - goalPerch.Position).Length();
            if (flight.LegEndsOnPerch()) {
                ++straight;
                EXPECT_LT(away, Px(40));
                EXPECT_EQ(legEnd.X, goal.X);
                EXPECT_EQ(legEnd.Y, goal.Y);
                continue;
            }
            ++jittered;
            EXPECT_GE(away, Px(40));
            // A step of 20 to 40 art pixels toward the goal, then exactly 5 aside.
            const Vector2 way = goal - legStart;
            const Vector2 direction = way / way.Length();
            const Vector2 step = legEnd - legStart;
            // Splits the leg into a part along the way to the goal and a part across it. The
            // sideways push of 5 may point in any direction, so it can add to both.
            const float along = step.X * direction.X + step.Y * direction.Y;
            const Vector2 aside = step - direction * along;
            ASSERT_LE(aside.Length(), Px(5) + 0.05f);
            // The push's share along the way, by Pythagoras: an aside of 3 leaves a reach of 4.
            // The max keeps rounding from giving the root a negative number when aside comes out a
            // little over 5.
            const float reach = std::sqrt(std::max(0.0f, Px(5) * Px(5) - aside.Length() * aside.Length()));
            // The push may have gone forwards or backwards, so the plain step is along minus or
            // plus reach, and one of them must lie in 20 to 40. With along 18 and reach 4 these
            // are 14 and 22, and 22 fits.
            const bool fits = (along - reach >= Px(20) - 0.05f && along - reach <= Px(40) + 0.05f) ||
                              (along + reach >= Px(20) - 0.05f && along + reach <= Px(40) + 0.05f);
            EXPECT_TRUE(fits) << "along " << along / Px(1) << " aside " << aside.Length() / Px(1);
        }
        ExpectOn(pigeon, goalPerch);
        if (&goalPerch == free) ++flightsToFree;
        // The next round reads the chosen perch and the leg, which belong to a flight under way.
        ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 1.1f));
    }
    // Shows that the checks above really ran on several legs and did not pass for want of any.
    EXPECT_GT(jittered, 2);
    EXPECT_GE(straight, 2);
}

TEST_F(BirdsTest, PerchesHearOfLandingAndLeavingButNotOfTheFirstDeparture) {
    TwoPerches();
    std::vector<std::shared_ptr<PigeonPerch>> both = Pigeon::Perches;
    Pigeon::Perches = {both[1]};
    Pigeon& pigeon = AddPigeon(*Rooms[0], 0.5f);
    ASSERT_EQ(log, std::vector<std::string>{"land roost"});
    // Restored only after the pigeon sits on the roost, so it now has somewhere else to go.
    Pigeon::Perches = both;
    // Long enough for several round trips between the two.
    ASSERT_TRUE(StepUntil([&] { return log.size() >= 5; }, 240)) << testing::PrintToString(log);
    // Placed on the roost, its first departure told the roost nothing; every later one did, and
    // only after a landing there.
    EXPECT_NE(log[1], "leave roost");
    int lands = 0;
    int leaves = 0;
    // Starts past the landing that set the test up, which also makes log[i - 1] valid. A log of
    // land, land, leave, land, leave gives two landings and two departures.
    for (std::size_t i = 1; i < log.size(); ++i) {
        if (log[i] == "land roost") ++lands;
        if (log[i] == "leave roost") {
            ++leaves;
            EXPECT_EQ(log[i - 1], "land roost");
        }
    }
    EXPECT_GE(lands, 2);
    // If the log stops at a landing, the pigeon is still sitting there and that one departure is
    // yet to come.
    EXPECT_EQ(leaves, lands - (log.back() == "land roost" ? 1 : 0));
    (void)pigeon;
}

TEST_F(BirdsTest, ARefusingPerchTurnsThePigeonAwayInTheAir) {
    TwoPerches();
    std::vector<std::shared_ptr<PigeonPerch>> both = Pigeon::Perches;
    Pigeon::Perches = {both[0]};
    Pigeon& pigeon = AddPigeon(*Rooms[0], 0.5f);
    ExpectOn(pigeon, *free);
    Pigeon::Perches = both;
    // The free perch belongs to no object, so the log is still empty and the first entry must come
    // from the roost. The wait is long because the pigeon may return to the free perch first.
    roost->Allow = false;
    ASSERT_TRUE(StepUntil([&] { return !log.empty(); }, 240));
    ASSERT_EQ(log.front(), "refused roost");
    // Stopped where it would have landed, squawking, with nothing on its stack.
    EXPECT_EQ(pigeon.Speed(), 0);
    EXPECT_EQ(pigeon.CurrentBehavior(), nullptr);
    EXPECT_NEAR(pigeon.MidX(), far->Position.X, Px(1));
    EXPECT_NEAR(pigeon.MidY(), far->Position.Y - pigeon.Height / 2, Px(1));
    // How many flights came before is open, so the next departure is counted from here.
    const int squawks = Squawks();
    ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 0.1f)) << "the idle behaviour sends it on";
    // Both perches are in the list, yet the one that just refused is not picked again.
    EXPECT_EQ(Flight(pigeon).ChosenPerch().get(), free);
    EXPECT_EQ(Squawks(), squawks + 1);
    ASSERT_TRUE(StepUntil([&] { return Perched(pigeon); }, 60));
    ExpectOn(pigeon, *free);
    // The perch it last chose hears of the departure even though it refused the landing.
    EXPECT_EQ(log, (std::vector<std::string>{"refused roost", "leave roost"}));
}

TEST_F(BirdsTest, AShotSendsThePerchedPigeonOffButChangesNothingInFlight) {
    TwoPerches();
    std::vector<std::shared_ptr<PigeonPerch>> both = Pigeon::Perches;
    Pigeon::Perches = {both[0]};
    Pigeon& pigeon = AddPigeon(*Rooms[0]);
    Pigeon::Perches = both;
    // Disturbing another perch, or a shot that misses, leaves it sitting.
    Pigeon::DisturbPerch(*far);
    ShootAt(pigeon.MidPoint() + Vector2(Px(30), 0));
    ExpectOn(pigeon, *free);
    EXPECT_EQ(Squawks(), 0);

    // Only the far perch to go to, so the flight is long.
    Pigeon::Perches = {both[1]};
    ShootAt(pigeon.MidPoint());
    // The shot itself only ends the perching. For a moment no behaviour runs, until the idle
    // behaviour starts the flight.
    EXPECT_EQ(pigeon.CurrentBehavior(), nullptr);
    EXPECT_EQ(Squawks(), 1);
    ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 0.1f));
    // One squawk for the shot and one for the departure.
    EXPECT_EQ(Squawks(), 2);
    // The destination was chosen at the start of the flight, so the full list no longer affects
    // it.
    Pigeon::Perches = both;

    StepSeconds(0.5f);
    const auto chosen = Flight(pigeon).ChosenPerch();
    const Vector2 leg = Flight(pigeon).LegEnd();
    ShootAt(pigeon.MidPoint());
    EXPECT_TRUE(Flying(pigeon));
    EXPECT_EQ(Flight(pigeon).ChosenPerch(), chosen);
    EXPECT_EQ(Flight(pigeon).LegEnd().X, leg.X);
    EXPECT_EQ(Squawks(), 2);
}

TEST_F(BirdsTest, ShooingSendsItOffWhenPerchedAndTheLineComesEitherWay) {
    TwoPerches();
    std::vector<std::shared_ptr<PigeonPerch>> both = Pigeon::Perches;
    Pigeon::Perches = {both[0]};
    Pigeon& pigeon = AddPigeon(*Rooms[0]);
    Pigeon::Perches = both;

    // Anyone but the player only looks at it.
    Questrel::SimpleObject& stranger = Place<Questrel::SimpleObject>(*Rooms[0], 10, "Crate");
    // Goes through the same call as the player's shooing below, so the difference lies in who
    // interacts.
    pigeon.Interact(stranger);
    ExpectOn(pigeon, *free);

    Pigeon::Perches = {both[1]};
    EXPECT_TRUE(pigeon.Interact(*Player));
    EXPECT_EQ(Said(*Player), "He'll just come back, though...");
    ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 0.1f));
    Pigeon::Perches = both;
    StepSeconds(4);
    const auto chosen = Flight(pigeon).ChosenPerch();
    const Vector2 leg = Flight(pigeon).LegEnd();
    // Taken after the departure's squawk, so any increase would come from the second shooing.
    const int squawks = Squawks();
    EXPECT_TRUE(pigeon.Interact(*Player));
    EXPECT_EQ(Said(*Player), "He'll just come back, though...");
    StepSeconds(1.0f / 60);
    EXPECT_TRUE(Flying(pigeon));
    EXPECT_EQ(Flight(pigeon).ChosenPerch(), chosen);
    EXPECT_EQ(Flight(pigeon).LegEnd().Y, leg.Y);
    EXPECT_EQ(Squawks(), squawks);
}

TEST_F(BirdsTest, WithOnePerchItFliesOffAndComesBackToIt) {
    PigeonPerch* only = nullptr;
    Start([&] { only = Pigeon::AddPerch(Rooms[0]->StartX + Px(60), Rooms[0]->FloorMid() - Px(30), 0.5f); });
    Pigeon& pigeon = AddPigeon(*Rooms[0], 0.5f);
    ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 1.1f));
    // With nothing else in the list the perch just left is allowed again; otherwise the pigeon
    // would have nowhere to go.
    EXPECT_EQ(Flight(pigeon).ChosenPerch().get(), only);
    ASSERT_TRUE(StepUntil([&] { return Perched(pigeon); }, 5));
    ExpectOn(pigeon, *only);
}

TEST_F(BirdsTest, InFlightItTakesTheDepthOfTheNextPerchOnceInItsRoomAndClearOfScenery) {
    PigeonPerch* front = nullptr;
    PigeonPerch* back = nullptr;
    Start([&] {
        Questrel::Room& room = *Rooms[0];
        // Both perches are in one room at the same height, 80 art pixels apart, so the depths 0.2
        // and 0.5 tell which one the pigeon has adopted.
        front = Pigeon::AddPerch(room.StartX + Px(20), room.FloorMid() - Px(20), 0.2f);
        back = Pigeon::AddPerch(room.StartX + Px(100), room.FloorMid() - Px(20), 0.5f);
    });
    std::vector<std::shared_ptr<PigeonPerch>> both = Pigeon::Perches;
    Pigeon::Perches = {both[0]};
    Pigeon& pigeon = AddPigeon(*Rooms[0], 0.5f);
    ExpectOn(pigeon, *front);
    Pigeon::Perches = both;
    ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 1.1f));
    // The first flight may take the same perch again.
    for (int flights = 0; Flight(pigeon).ChosenPerch().get() != back; ++flights) {
        // Each round lets one flight back to the front perch finish and waits for the next
        // departure. The cap stops a pigeon that never picks the back one.
        ASSERT_LT(flights, 4);
        ASSERT_TRUE(StepUntil([&] { return Perched(pigeon); }, 10));
        ASSERT_TRUE(StepUntil([&] { return Flying(pigeon); }, 1.1f));
    }
    // The rooms here are of a zone of their own: the pigeon's room tells which zone to look in.
    ASSERT_TRUE(StepUntil([&] { return !Flying(pigeon) || pigeon.Depth() == back->Depth; }, 10));
    // Landing sets the perch's depth as well, so the match alone proves nothing; it has to come
    // while the pigeon is still in the air.
    EXPECT_TRUE(Flying(pigeon)) << "the depth changed only on landing";
}

TEST_F(BirdsTest, CollidingMeansOverlappingSceneryOrLeavingTheRoom) {
    Questrel::SimpleObject* crate = nullptr;
    Start([&] {
        Questrel::Room& room = *Rooms[0];
        crate = &PlaceAt<Questrel::SimpleObject>(room, 80, room.FloorBack() - Px(20), "Crate");
    });
    // No perch exists, so the pigeon stays without a behaviour and nothing moves it while the test
    // sets its position by hand.
    Pigeon& pigeon = AddPigeon(*Rooms[0]);
    Questrel::Room& room = *Rooms[0];
    const FlyToPerchBehavior& flight = Flight(pigeon);
    // Open air away from the crate, the floor line and both ends: the case each later position
    // departs from in one respect.
    pigeon.SetMidPoint(Vector2(room.StartX + Px(30), room.StartY + Px(20)));
    EXPECT_FALSE(flight.Colliding());
    pigeon.SetMidPoint(crate->MidPoint());
    EXPECT_TRUE(flight.Colliding());
    // The pigeon has not moved, so the crate alone caused the collision before.
    crate->Visible = false;
    EXPECT_FALSE(flight.Colliding()) << "hidden objects do not count";
    // Puts the feet one art pixel past the back floor line. The x set next is well to the left of
    // the crate, so that cannot be the cause.
    pigeon.Y = room.FloorBack() - pigeon.Height + Px(1);
    pigeon.X = room.StartX + Px(30);
    EXPECT_TRUE(flight.Colliding()) << "below the back floor line";
    // Back at the clear height first, so that the two checks that follow depend on x alone.
    pigeon.Y = room.StartY + Px(20);
    pigeon.X = room.StartX - Px(1);
    EXPECT_TRUE(flight.Colliding()) << "over the left end";
    // The right edge is now at EndX plus one art pixel.
    pigeon.X = room.EndX() - pigeon.Width + Px(1);
    EXPECT_TRUE(flight.Colliding()) << "over the right end";
}

}  // namespace
}  // namespace BrolloCharacterTest
