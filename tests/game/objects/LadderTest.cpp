/*
 * Checks the two climbable objects: the ladder that joins two rooms, and the trellis that lifts
 * the player within one. StartWithLadder adds an attic above the left room and a retracted ladder
 * reaching into it; tests that climb call Extend first. Interact moves the player at once, so
 * positions and rooms are read straight after the call, with no frames stepped.
 */
#include <memory>

#include "adventure/state/World.h"
#include "game/objects/Ladder.h"
#include "game/objects/Trellis.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

using Brollo::Px;

class LadderTest : public ObjectTest {
protected:
    /// A room above the left one, and the ladder whose top reaches into it.
    void StartWithLadder() {
        Start([this] {
            auto& state = harness->State();
            auto attic = Questrel::World::Make<Brollo::InsideRoom>("RoofLeft");
            state.AddRoom("Attic", attic, *Left, Questrel::ERoomPosition::Above);
            Attic = attic.get();
            auto ladder = Questrel::World::Make<Brollo::Ladder>();
            // The y is where the ladder stands. Its own height above that is its top, which lands
            // 12 art pixels above the left room's upper edge and so inside the attic.
            Left->AddObject(ladder, Px(20), Left->StartY + ladder->Height - Px(12));
            TheLadder = ladder.get();
        });
        harness->Step();
    }

    Questrel::Room* Attic = nullptr;
    Brollo::Ladder* TheLadder = nullptr;
};

TEST_F(LadderTest, ItJoinsTheRoomsAtItsFootAndTop) {
    StartWithLadder();
    EXPECT_EQ(TheLadder->BottomRoom(), Left);
    EXPECT_EQ(TheLadder->TopRoom(), Attic);
    EXPECT_EQ(TheLadder->GetOtherRoom(Left), Attic);
    EXPECT_EQ(TheLadder->GetOtherRoom(Attic), Left);
    int listed = 0;
    // Adds one for each entry that is this ladder, so a door listed twice would give 2 and fail as
    // surely as a missing one.
    for (Questrel::Door* door : Attic->Doors) listed += door == TheLadder;
    EXPECT_EQ(listed, 1);
}

TEST_F(LadderTest, TheActionFollowsVisibilityAndExtension) {
    StartWithLadder();
    EXPECT_EQ(TheLadder->ActionString(), "Extend Ladder");
    // Retracted, the ladder has a low priority of 0.1; extending it must raise the value.
    EXPECT_FLOAT_EQ(TheLadder->CollisionPriority(), 0.1f);
    TheLadder->Visible = false;
    EXPECT_EQ(TheLadder->ActionString(), "");
    TheLadder->Visible = true;
    TheLadder->Extend();
    EXPECT_EQ(TheLadder->ActionString(), "Climb Ladder");
    EXPECT_GT(TheLadder->CollisionPriority(), 0.1f);
}

TEST_F(LadderTest, ARetractedLadderIsStuck) {
    StartWithLadder();
    float y = Player->Y;
    EXPECT_FALSE(TheLadder->Interact(*Player));
    EXPECT_EQ(Said(), "It is stuck.");
    EXPECT_EQ(Player->Y, y);
}

TEST_F(LadderTest, ClimbingTwiceBringsTheClimberBackToTheFoot) {
    StartWithLadder();
    TheLadder->Extend();
    Player->X = TheLadder->X;

    EXPECT_TRUE(TheLadder->Interact(*Player));
    // Y is the player's upper edge, so Y plus Height is where the feet are. They land at the
    // ladder's top offset going up and at its bottom offset coming down.
    EXPECT_FLOAT_EQ(Player->Y + Player->Height, TheLadder->Y + TheLadder->TopOffset);
    EXPECT_EQ(Player->Room(), Attic);

    EXPECT_TRUE(TheLadder->Interact(*Player));
    EXPECT_FLOAT_EQ(Player->Y + Player->Height, TheLadder->Y + TheLadder->BottomOffset);
    EXPECT_EQ(Player->Room(), Left);
}

TEST_F(LadderTest, TheTrellisLiftsThePlayerOntoItsTopAndBack) {
    Brollo::Trellis* trellis = nullptr;
    Start([&] { trellis = &Place<Brollo::Trellis>(50); });
    // The trellis returns false even when it has moved the player, so the result cannot be read as
    // a failure here; the position tells what happened.
    EXPECT_FALSE(trellis->Interact(*Player));
    // The feet end one art pixel below the trellis's Y. The second call finds the player up there
    // and sets the feet back on the middle floor.
    EXPECT_FLOAT_EQ(Player->Y, trellis->Y - Player->Height + Px(1));
    EXPECT_FALSE(trellis->Interact(*Player));
    EXPECT_FLOAT_EQ(Player->Y, Left->FloorMid() - Player->Height);
}

}  // namespace
}  // namespace BrolloTest
