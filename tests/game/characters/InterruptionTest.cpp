// Pestering: the walk up, the turns, the timed end, interruption from either side, and the
// cases that must never hold the pestered character.
#include <cmath>
#include <memory>

#include "adventure/behaviors/FindObjectBehavior.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Granny.h"
#include "game/characters/InterruptBehavior.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/characters/Mom.h"
#include "game/characters/StoryInterruptBehavior.h"
#include "game/rooms/GameRooms.h"
#include "game/story/StoryFlag.h"
#include "game/yard/HeatLamp.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::Px;

class InterruptionTest : public CharacterTest {
protected:
    void StartKitchen() {
        Start([this] {
            mom = &Character<Brollo::Mom>(*Rooms[0], 60);
            brother = &Character<Brollo::Brother>(*Rooms[0], 20);
        });
        // No idle actions of their own: the test drives them.
        mom->IdleBehavior->IdleActions.clear();
        brother->IdleBehavior->IdleActions.clear();
        pester = &brother->GetBehavior<Brollo::InterruptBehavior>("Interrupt");
    }
    bool MomHeld() const { return mom->CurrentBehavior() == &mom->GetBehavior("Interrupted"); }

    Brollo::Mom* mom = nullptr;
    Brollo::Brother* brother = nullptr;
    Brollo::InterruptBehavior* pester = nullptr;
};

TEST_F(InterruptionTest, WalksUpTakesTurnsAndStopsWithinItsTime) {
    StartKitchen();
    pester->ForceInterruptSide = 1;
    pester->Interrupt(*mom);
    ASSERT_TRUE(StepUntil([this] { return MomHeld(); }, 10));
    EXPECT_NEAR(brother->MidX() - mom->MidX(), Px(12), Px(1));
    EXPECT_EQ(brother->CurrentBehavior(), pester);

    // Turns: the brother speaks first, then Mom answers; fifteen seconds, give or take a quarter.
    float heldSeconds = 0;
    bool brotherSpoke = false;
    bool momAnswered = false;
    while (MomHeld() && heldSeconds < 20) {
        brotherSpoke = brotherSpoke || brother->Speaking;
        momAnswered = momAnswered || (brotherSpoke && mom->Speaking);
        StepSeconds(1.0f / 60);
        heldSeconds += 1.0f / 60;
    }
    EXPECT_TRUE(brotherSpoke);
    EXPECT_TRUE(momAnswered);
    EXPECT_GE(heldSeconds, 11.2f);
    EXPECT_LE(heldSeconds, 18.8f);
    EXPECT_NE(brother->CurrentBehavior(), pester);
}

TEST_F(InterruptionTest, InterruptingEitherSideReleasesMom) {
    StartKitchen();
    pester->Interrupt(*mom);
    ASSERT_TRUE(StepUntil([this] { return MomHeld(); }, 10));
    brother->InterruptBehavior();
    EXPECT_FALSE(MomHeld());
    EXPECT_EQ(brother->CurrentBehavior(), nullptr) << "nothing resumed";

    pester->Interrupt(*mom);
    ASSERT_TRUE(StepUntil([this] { return MomHeld(); }, 10));
    mom->InterruptBehavior();  // forwarded to the brother
    EXPECT_FALSE(MomHeld());
    EXPECT_NE(brother->CurrentBehavior(), pester);
}

TEST_F(InterruptionTest, StoppedApproachNeverHoldsMomLater) {
    StartKitchen();
    Put(*brother, *Rooms[1], 100);
    pester->Interrupt(*mom);
    ASSERT_TRUE(StepUntil([this] { return brother->CurrentBehavior() == pester; }, 15));
    EXPECT_TRUE(pester->Approaching());
    brother->InterruptBehavior();
    EXPECT_FALSE(pester->Approaching());
    StepSeconds(5);
    EXPECT_FALSE(MomHeld());
    EXPECT_EQ(brother->DX, 0);
}

TEST_F(InterruptionTest, NoPesteringAcrossZonesOrOfBusyCharacters) {
    StartKitchen();
    auto street = Questrel::World::Make<Brollo::OutsideRoom>("FrontYard");
    harness->State().AddInitialRoom("Street", "Street", street, 0, Px(500));
    Put(*mom, *street, 40);
    pester->Interrupt(*mom);
    StepSeconds(3);
    EXPECT_FALSE(MomHeld());
    EXPECT_NE(brother->CurrentBehavior(), pester);

    // A character busy with a behaviour that cannot be interrupted is left alone.
    Put(*mom, *Rooms[0], 60);
    brother->InterruptBehavior();
    mom->DoPlayerInterrupt("Not now.");
    pester->Interrupt(*mom);
    harness->Step();
    EXPECT_NE(brother->CurrentBehavior(), pester);
    EXPECT_EQ(mom->GetBehavior<Brollo::InterruptedBehavior>("Interrupted").Interrupter, Player);
}

TEST_F(InterruptionTest, StoryInterruptNeedsGrannyByTheLitHeater) {
    Brollo::CousinNina* nina = nullptr;
    Brollo::Granny* granny = nullptr;
    Brollo::HeatLamp* lamp = nullptr;
    RoomList rooms{{"BackRoomFront", Questrel::World::Make<Brollo::BackRoomFront>()},
                   {"Backyard", Questrel::World::Make<Brollo::Backyard>()}};
    Start(
        [&, this] {
            granny = &Character<Brollo::Granny>(*Rooms[0], 60);
            nina = &Character<Brollo::CousinNina>(*Rooms[0], 20);
            lamp = &Place<Brollo::HeatLamp>(*Rooms[1], 60);
        },
        rooms);
    SetFlag(Brollo::StoryFlag::LeonArrived);
    nina->IdleBehavior->IdleActions.clear();
    auto& story = nina->GetBehavior<Brollo::StoryInterruptBehavior>("StoryInterrupt");

    // Comfortable indoors is not enough: the twins go back at once.
    story.Interrupt(*granny);
    StepSeconds(0.2f);
    EXPECT_NE(nina->CurrentBehavior(), &story);
    EXPECT_FALSE(Flag(Brollo::StoryFlag::TwinsDistracted));

    // Outside within 20 art pixels of the lit heater: distracted, and they stay.
    lamp->On = true;
    Put(*granny, *Rooms[1], 40);
    granny->SetMidX(lamp->MidX() + Px(19));
    Put(*nina, *Rooms[1], 10);
    story.Interrupt(*granny);
    ASSERT_TRUE(StepUntil([&] { return granny->CurrentBehavior() == &granny->GetBehavior("Interrupted"); }, 10));
    EXPECT_TRUE(Flag(Brollo::StoryFlag::TwinsDistracted));
    EXPECT_EQ(nina->CurrentBehavior(), &story);
    StepSeconds(30);
    EXPECT_EQ(nina->CurrentBehavior(), &story) << "no time limit";
    EXPECT_FALSE(story.CanTellStory()) << "the player never left the zone";
}

TEST_F(InterruptionTest, GrannysStoryCallsTheTwinsToTheFrontBackRoomUnlessNinaIsInTheYard) {
    Brollo::CousinNina* nina = nullptr;
    Brollo::CousinTina* tina = nullptr;
    Brollo::Granny* granny = nullptr;
    RoomList rooms{{"Kitchen", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")},
                   {"BackRoomFront", Questrel::World::Make<Brollo::BackRoomFront>()},
                   {"Backyard", Questrel::World::Make<Brollo::Backyard>()}};
    Start(
        [&, this] {
            nina = &Character<Brollo::CousinNina>(*Rooms[0], 20);
            tina = &Character<Brollo::CousinTina>(*Rooms[0], 40);
            granny = &Character<Brollo::Granny>(*Rooms[2], 60);
        },
        rooms);
    SetFlag(Brollo::StoryFlag::LeonArrived);
    Questrel::Room& backRoom = *Rooms[1];

    // Nina's left edge, not her middle, lands on the room's mid X; Tina stands where she does.
    nina->TriggerGrannyStory();
    EXPECT_EQ(nina->Room(), &backRoom);
    EXPECT_FLOAT_EQ(nina->X, backRoom.MidX());
    EXPECT_FLOAT_EQ(nina->Y + nina->Height, backRoom.FloorMid());
    EXPECT_EQ(tina->Room(), &backRoom);
    EXPECT_FLOAT_EQ(tina->X, nina->X);
    EXPECT_FLOAT_EQ(tina->Y, nina->Y);

    Put(*nina, *Rooms[2], 20);
    Put(*tina, *Rooms[0], 40);
    const float ninaX = nina->X;
    nina->TriggerGrannyStory();
    EXPECT_EQ(nina->Room(), Rooms[2]);
    EXPECT_FLOAT_EQ(nina->X, ninaX);
    EXPECT_EQ(tina->Room(), Rooms[0]);
}

}  // namespace
}  // namespace BrolloCharacterTest
