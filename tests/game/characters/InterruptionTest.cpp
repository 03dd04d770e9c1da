// Pestering: the walk up, the turns, the timed end, interruption from either side, the cases
// that must never hold the pestered character, and Granny's stories for the twins.
#include <cmath>
#include <memory>
#include <set>
#include <string>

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

// Fixture with Mom and the brother in the same room. Its pointers are null until StartKitchen
// runs, so each test calls that first and then starts the pestering itself through pester.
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
        // Looked up only after Start, because the callback passed to it is what assigns brother.
        pester = &brother->GetBehavior<Brollo::InterruptBehavior>("Interrupt");
    }
    // Compares addresses, not names: true only while Mom's own "Interrupted" instance is the
    // behaviour she is running.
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
    // The distance is signed. With side 1 the brother must end 12 art pixels on the higher X side
    // of Mom, although he was placed at 20 and she at 60.
    EXPECT_NEAR(brother->MidX() - mom->MidX(), Px(12), Px(1));
    EXPECT_EQ(brother->CurrentBehavior(), pester);

    // Turns: the brother speaks first, then Mom answers; fifteen seconds, give or take a quarter.
    float heldSeconds = 0;
    bool brotherSpoke = false;
    bool momAnswered = false;
    // The cap of 20 lies above the upper bound checked below, so a hold that never ended would
    // leave the loop and fail the test instead of hanging it.
    while (MomHeld() && heldSeconds < 20) {
        brotherSpoke = brotherSpoke || brother->Speaking;
        // Latches only once brotherSpoke is set, which enforces the order of the turns: Mom
        // talking before his first line does not count as an answer.
        momAnswered = momAnswered || (brotherSpoke && mom->Speaking);
        StepSeconds(1.0f / 60);
        heldSeconds += 1.0f / 60;
    }
    EXPECT_TRUE(brotherSpoke);
    EXPECT_TRUE(momAnswered);
    // A quarter of 15 is 3.75, giving 11.25 to 18.75 seconds. The bounds add 0.05 on each side,
    // three frames of 1/60, for the stepping.
    EXPECT_GE(heldSeconds, 11.2f);
    EXPECT_LE(heldSeconds, 18.8f);
    EXPECT_NE(brother->CurrentBehavior(), pester);
}

TEST_F(InterruptionTest, InterruptingEitherSideReleasesMom) {
    StartKitchen();
    pester->Interrupt(*mom);
    ASSERT_TRUE(StepUntil([this] { return MomHeld(); }, 10));
    brother->InterruptBehavior();
    // Checked without a step in between: the release has to happen inside the call, not on the
    // next frame.
    EXPECT_FALSE(MomHeld());
    EXPECT_EQ(brother->CurrentBehavior(), nullptr) << "nothing resumed";

    // The same behaviour object is used again, so an interrupted round must leave nothing behind
    // that blocks the next one.
    pester->Interrupt(*mom);
    ASSERT_TRUE(StepUntil([this] { return MomHeld(); }, 10));
    mom->InterruptBehavior();  // forwarded to the brother
    EXPECT_FALSE(MomHeld());
    EXPECT_NE(brother->CurrentBehavior(), pester);
}

TEST_F(InterruptionTest, StoppedApproachNeverHoldsMomLater) {
    StartKitchen();
    // Starting from another room makes the walk long enough to be stopped before he reaches Mom.
    Put(*brother, *Rooms[1], 100);
    pester->Interrupt(*mom);
    ASSERT_TRUE(StepUntil([this] { return brother->CurrentBehavior() == pester; }, 15));
    EXPECT_TRUE(pester->Approaching());
    brother->InterruptBehavior();
    EXPECT_FALSE(pester->Approaching());
    // Time for a leftover approach to show itself: if stopping him had not cancelled it, he could
    // still arrive and hold Mom here.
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
    // Clears whatever the brother is doing after the first half, so that only Mom's state can be
    // the reason he does not start.
    brother->InterruptBehavior();
    mom->DoPlayerInterrupt("Not now.");
    pester->Interrupt(*mom);
    harness->Step();
    EXPECT_NE(brother->CurrentBehavior(), pester);
    // The player's interruption uses the same "Interrupted" behaviour, so MomHeld could not tell
    // the two apart. The interrupter shows that the brother did not take over.
    EXPECT_EQ(mom->GetBehavior<Brollo::InterruptedBehavior>("Interrupted").Interrupter, Player);
}

TEST_F(InterruptionTest, StoryInterruptNeedsGrannyByTheLitHeater) {
    Brollo::CousinNina* nina = nullptr;
    Brollo::Granny* granny = nullptr;
    Brollo::HeatLamp* lamp = nullptr;
    RoomList rooms{{"BackRoomFront", Questrel::World::Make<Brollo::BackRoomFront>()},
                   {"Backyard", Questrel::World::Make<Brollo::Backyard>()}};
    // The locals are captured by reference because the callback fills them in while Start runs;
    // they are null before that.
    Start(
        [&, this] {
            granny = &Character<Brollo::Granny>(*Rooms[0], 60);
            nina = &Character<Brollo::CousinNina>(*Rooms[0], 20);
            lamp = &Place<Brollo::HeatLamp>(*Rooms[1], 60);
        },
        rooms);
    LoadSounds({"Heater"});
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
    // One art pixel inside the limit of 20, measured from middle to middle. This replaces the X
    // that Put gave her.
    granny->SetMidX(lamp->MidX() + Px(19));
    Put(*nina, *Rooms[1], 10);
    story.Interrupt(*granny);
    ASSERT_TRUE(StepUntil([&] { return granny->CurrentBehavior() == &granny->GetBehavior("Interrupted"); }, 10));
    EXPECT_TRUE(Flag(Brollo::StoryFlag::TwinsDistracted));
    EXPECT_EQ(nina->CurrentBehavior(), &story);
    // Well past the 18.75 seconds at which the brother's pestering ends at the latest.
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
    // No step comes between the call and these checks: the twins are placed at once and do not
    // walk there.
    EXPECT_EQ(nina->Room(), &backRoom);
    EXPECT_FLOAT_EQ(nina->X, backRoom.MidX());
    EXPECT_FLOAT_EQ(nina->Y + nina->Height, backRoom.FloorMid());
    EXPECT_EQ(tina->Room(), &backRoom);
    EXPECT_FLOAT_EQ(tina->X, nina->X);
    EXPECT_FLOAT_EQ(tina->Y, nina->Y);

    // Nina now starts in the back yard, and that alone must keep both twins where they are, even
    // Tina, who is in another room.
    Put(*nina, *Rooms[2], 20);
    Put(*tina, *Rooms[0], 40);
    const float ninaX = nina->X;
    nina->TriggerGrannyStory();
    EXPECT_EQ(nina->Room(), Rooms[2]);
    EXPECT_FLOAT_EQ(nina->X, ninaX);
    EXPECT_EQ(tina->Room(), Rooms[0]);
}

/// Granny by the lit heater in the back yard with Nina, and a street in a zone of its own where
/// the player goes to let a story ripen.
class GrannyStoryTest : public UndrawnCharacterTest {
protected:
    // A skip in the base SetUp returns only from that function, so it has to be checked here
    // before anything else is loaded.
    void SetUp() override {
        UndrawnCharacterTest::SetUp();
        if (IsSkipped()) return;
        LoadSounds({"Heater"});
    }

    using Lines = std::set<std::string>;
    // Sets drop order and repeats: they tell which lines were begun, not how often. An empty set
    // means that no new line was begun.
    struct Heard {
        Lines nina;
        Lines granny;
    };

    void StartBackyard() {
        RoomList rooms{{"BackRoomFront", Questrel::World::Make<Brollo::BackRoomFront>()},
                       {"Backyard", Questrel::World::Make<Brollo::Backyard>()}};
        Start(
            [this] {
                lamp = &Place<Brollo::HeatLamp>(*Rooms[1], 60);
                granny = &Character<Brollo::Granny>(*Rooms[1], 40);
                nina = &Character<Brollo::CousinNina>(*Rooms[1], 10);
            },
            rooms);
        auto road = Questrel::World::Make<Brollo::OutsideRoom>("FrontYard");
        harness->State().AddInitialRoom("Street", "Street", road, 0, Px(500));
        // A raw pointer: the room must be kept alive by the game state it was added to once road
        // goes out of scope.
        street = road.get();
        SetFlag(Brollo::StoryFlag::LeonArrived);
        nina->IdleBehavior->IdleActions.clear();
        lamp->On = true;
        // Ten art pixels from the lamp, inside the distance of 20 that the story needs.
        granny->SetMidX(lamp->MidX() - Px(10));
        Visit(*Rooms[1]);
        story = &nina->GetBehavior<Brollo::StoryInterruptBehavior>("StoryInterrupt");
    }
    /// The player goes to the room, which becomes the current one.
    void Visit(Questrel::Room& room) {
        // Both steps are needed: Put moves the player, and SetRoom makes that room the current one
        // for the game.
        Put(*Player, room, 30);
        harness->State().SetRoom(&room, true);
    }
    /// Every line the two begin to say over the seconds.
    Heard Listen(float seconds) {
        Heard heard;
        bool ninaSpoke = nina->Speaking;
        bool grannySpoke = granny->Speaking;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            StepSeconds(1.0f / 60);
            // A line counts when speech starts or when the text changes in mid-speech. A line
            // still running from before the call counts as new too, unless lastNina already holds
            // its text.
            if (nina->Speaking && (!ninaSpoke || nina->Text() != lastNina)) heard.nina.insert(nina->Text());
            if (granny->Speaking && (!grannySpoke || granny->Text() != lastGranny)) heard.granny.insert(granny->Text());
            ninaSpoke = nina->Speaking;
            grannySpoke = granny->Speaking;
            lastNina = nina->Text();
            lastGranny = granny->Text();
        }
        return heard;
    }
    // An empty set passes, so a test that needs something to be said must also check that the set
    // is not empty.
    static bool Within(const Lines& said, const Lines& allowed) {
        for (const std::string& line : said)
            if (!allowed.count(line)) return false;
        return true;
    }
    bool Held() const { return granny->CurrentBehavior() == &granny->GetBehavior("Interrupted"); }
    /// Granny says one of her story endings.
    bool Telling() const {
        // rfind with position 0 can match only at the start of the text, which makes it a prefix
        // test.
        const std::string text = granny->Text();
        return granny->Speaking && (text.rfind("And ", 0) == 0 || text.rfind("But I think my favorite", 0) == 0);
    }

    const Lines ponder = {"Yes - let me think...", "Ok, just give me a second."};
    const Lines react = {"Wow!", "Cool!", "That's amazing!", "You sure have had\nan interesting life!"};
    const Lines again = {"Will you tell us\nanother story?", "Just one more!", "Story please!"};

    Brollo::Granny* granny = nullptr;
    Brollo::CousinNina* nina = nullptr;
    Brollo::HeatLamp* lamp = nullptr;
    Brollo::StoryInterruptBehavior* story = nullptr;
    Questrel::Room* street = nullptr;
    // Kept between Listen calls, so a line that runs on from one call into the next is not counted
    // twice.
    std::string lastNina;
    std::string lastGranny;
};

TEST_F(GrannyStoryTest, AStoryForEachReturnOfThePlayerAfterTwentySecondsAwayThenReactionsThenAskingAgain) {
    StartBackyard();
    story->Interrupt(*granny);
    ASSERT_TRUE(StepUntil([&] { return Held(); }, 10));
    EXPECT_TRUE(Flag(Brollo::StoryFlag::TwinsDistracted));

    // They ask and she ponders, however long the player stays.
    Heard heard = Listen(20);
    EXPECT_EQ(heard.nina, Lines{"Will you tell us\na story now?"});
    EXPECT_FALSE(heard.granny.empty());
    EXPECT_TRUE(Within(heard.granny, ponder));

    // Twenty seconds in another zone ripen a story; it is told when the player is back.
    Visit(*street);
    // Time away adds up over visits: 19 seconds are not enough, but the 1.5 after the short return
    // make 20.5 and ripen the story.
    StepSeconds(19);
    Visit(*Rooms[1]);
    heard = Listen(3);
    EXPECT_TRUE(Within(heard.granny, ponder)) << "not yet twenty seconds away";
    Visit(*street);
    StepSeconds(1.5f);
    EXPECT_TRUE(story->CanTellStory());
    Visit(*Rooms[1]);
    ASSERT_TRUE(StepUntil([&] { return Telling(); }, 1)) << "no story once she was in sight";
    const std::string first = granny->Text();
    // Telling the story uses it up.
    EXPECT_FALSE(story->CanTellStory());

    // Ten seconds of reactions without answers, then they ask for another and she ponders.
    lastGranny = first;
    // Granny may still be telling the story here. With lastGranny set to its text, Listen does not
    // report it as a new line, which would break the check that she says nothing.
    heard = Listen(9.5f);
    EXPECT_FALSE(heard.nina.empty());
    EXPECT_TRUE(Within(heard.nina, react));
    EXPECT_TRUE(heard.granny.empty());
    heard = Listen(15);
    EXPECT_FALSE(heard.nina.empty());
    EXPECT_TRUE(Within(heard.nina, again));
    EXPECT_TRUE(Within(heard.granny, ponder));

    // From now on any time away brings the next story on the return, another one.
    Visit(*street);
    // Half a second is enough now, where the first story took twenty.
    StepSeconds(0.5f);
    Visit(*Rooms[1]);
    ASSERT_TRUE(StepUntil([&] { return Telling(); }, 1));
    EXPECT_NE(granny->Text(), first);
    EXPECT_TRUE(Held());
}

TEST_F(GrannyStoryTest, DistractedBeforeTheStartTheTwinsWaitSilentlyForTheFirstStory) {
    StartBackyard();
    SetFlag(Brollo::StoryFlag::TwinsDistracted);
    // The flag has to be set before this call: it is what separates this silent wait from the
    // asking and pondering in the test above.
    story->Interrupt(*granny);
    ASSERT_TRUE(StepUntil([&] { return Held(); }, 10));
    const Heard heard = Listen(10);
    EXPECT_TRUE(heard.nina.empty());
    EXPECT_TRUE(heard.granny.empty());

    Visit(*street);
    // With the flag set beforehand, even the first story needs no twenty seconds: 0.2 away is
    // enough.
    StepSeconds(0.2f);
    Visit(*Rooms[1]);
    EXPECT_TRUE(StepUntil([&] { return Telling(); }, 1));
}

}  // namespace
}  // namespace BrolloCharacterTest
