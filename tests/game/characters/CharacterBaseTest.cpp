// The character base: sequences made from the image, two-phase creation, idle-action rebuilds and
// stopping the player with a line.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "adventure/behaviors/IdleAction.h"
#include "engine/core/JexPixelScene.h"
#include "engine/core/JexRandom.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/InterruptedBehavior.h"
#include "game/characters/Mom.h"
#include "game/characters/Peabody.h"
#include "game/objects/Chair.h"
#include "game/objects/KiddieFurniture.h"
#include "game/world/GameWorld.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::Px;

// Returns a copy, and an empty list when the sequence or its frames are missing, so a missing
// sequence shows up as a failed comparison with the expected frames rather than as a crash.
std::vector<int> Frames(const Jexora::JexEntity& entity, const std::string& name) {
    auto sequence = entity.Animation()->GetSequence(name);
    return sequence && sequence->Frames ? *sequence->Frames : std::vector<int>{};
}

/// A character whose one idle action counts its runs and then waits 100 seconds.
class CountingActor : public Brollo::BrolloActor {
public:
    CountingActor() : BrolloActor("Dad") {}
    int Runs = 0;
    // Runs again whenever the idle list is rebuilt. Runs belongs to the actor and not to the list,
    // so it counts across rebuilds.
    void AddIdleActions() override {
        AddIdleAction(
            1, [this] { ++Runs; }, 100);
    }
};

TEST_F(CharacterTest, SequencesFollowTheImage) {
    // All checks run inside the setup callback, before the test steps a frame: the sequences must
    // be there as soon as a character has been created.
    Start([this] {
        auto& dad = Character<Brollo::Dad>(*Rooms[0], 40);
        auto& peabody = Character<Brollo::Peabody>(*Rooms[0], 60);
        auto& granny = Character<Brollo::Granny>(*Rooms[0], 80);
        auto& nina = Character<Brollo::CousinNina>(*Rooms[0], 100);
        auto& mom = Character<Brollo::Mom>(*Rooms[1], 20);
        // Steps come from the walk, reversed; mirrors share the frames.
        EXPECT_EQ(Frames(dad, "StepLeft"), (std::vector<int>{1, 0}));
        EXPECT_EQ(Frames(dad, "StepRight"), (std::vector<int>{1, 0}));
        EXPECT_TRUE(dad.Animation()->GetSequence("WalkRight")->FlipHorizontally);
        EXPECT_EQ(dad.Animation()->GetSequence("WalkLeft")->AnimationSpeed, 1);
        // An image with its own stand keeps it; one without stands on its still walk.
        EXPECT_EQ(Frames(dad, "StandLeft"), (std::vector<int>{2, 3}));
        EXPECT_EQ(Frames(granny, "StandLeft"), Frames(granny, "WalkLeft"));
        EXPECT_EQ(granny.Animation()->GetSequence("StandLeft")->AnimationSpeed, 0);
        // The back gesture: made from StandBack, kept when supplied, six frames for Mom.
        EXPECT_EQ(Frames(dad, "GestureBack"), (std::vector<int>{6, 6, -6, -6, 6, -6}));
        EXPECT_EQ(Frames(peabody, "GestureBack"), (std::vector<int>{7, 6}));
        EXPECT_EQ(Frames(mom, "GestureBack"), (std::vector<int>{6, 6, 7, 7, 6, 7}));
        EXPECT_FALSE(granny.Animation()->HasSequence("GestureBack"));
        // The side gesture: the image's gesture frame, then the stand; else the stand alone.
        EXPECT_EQ(Frames(nina, "GestureLeft"), (std::vector<int>{6, 2}));
        EXPECT_EQ(Frames(dad, "GestureLeft"), (std::vector<int>{2}));
        // Mom's rebound list leaves the registered sequence alone.
        auto fresh = std::make_shared<Jexora::JexAnimation>("Mom");
        // Frames is reached through a pointer, so writing Mom's six entries into the registered
        // list would show up in this new animation too.
        EXPECT_EQ(*fresh->GetSequence("GestureBack")->Frames, (std::vector<int>{6, 7}));
    });
}

TEST_F(CharacterTest, TheRandomDrawStaysBelowOneWhereTheGeneratorsFloatRoundsUpToIt) {
    Start([] {});
    // The seed whose next state is the generator's largest: 16807 times it is -2 modulo 2^32.
    std::uint32_t inverse = 16807;
    // Newton's method for the inverse modulo 2^32, with unsigned wrap-around. An odd number is its
    // own inverse modulo 8, so the start has 3 correct low bits, and each round doubles them: 6,
    // 12, 24, 48. Five rounds are more than enough for 32.
    for (int i = 0; i < 5; ++i) inverse *= 2 - 16807 * inverse;
    // Multiplying this by 16807 cancels the inverse and leaves 0xFFFFFFFE, which is -2.
    const std::uint32_t seed = 0xFFFFFFFEu * inverse;
    // The premise of the test: the bare generator does return 1 for this seed. Without that, the
    // draw below would prove nothing.
    ASSERT_EQ(Jexora::JexRandom(seed).Next(), 1.0f);
    Jexora::JexRandom& random = *Jexora::JexGame::Random;
    // The generator is shared by the whole game, so its seed is put back right after the single
    // draw, before anything is checked.
    const std::uint32_t kept = random.GetSeed();
    random.SetSeed(seed);
    const float draw = Brollo::GameWorld::Random();
    random.SetSeed(kept);
    EXPECT_LT(draw, 1.0f);
    // The lower limit shows that the value stays next to one and is not replaced by some other
    // number, such as 0.
    EXPECT_GT(draw, 0.999f);
}

TEST_F(CharacterTest, SecondPhaseKeepsChairSettingsAndBehaviours) {
    Start([this] {
        auto& brother = Character<Brollo::Brother>(*Rooms[0], 40);
        auto& dad = Character<Brollo::Dad>(*Rooms[0], 60);
        auto& kiddie = Place<Brollo::KiddieChairCenter>(*Rooms[1], 20);
        auto& chair = Place<Brollo::ChairCenter>(*Rooms[1], 40);
        EXPECT_EQ(brother.SitOffset, -Px(1));
        // Which chairs fit depends on the character: the brother takes the kiddie chair and
        // refuses the ordinary one, which Dad accepts.
        EXPECT_TRUE(brother.ChairType(kiddie));
        EXPECT_FALSE(brother.ChairType(chair));
        EXPECT_TRUE(dad.ChairType(chair));
        for (const char* name : {"FindObject", "FindObjectNoInterrupt", "SimpleInteract", "Wander", "FollowAndTalk",
                                 "SitInChair", "Interrupted"})
            EXPECT_TRUE(dad.HasBehavior(name)) << name;
        EXPECT_TRUE(brother.HasBehavior("Interrupt"));
        EXPECT_FALSE(dad.HasBehavior("Interrupt"));
        EXPECT_TRUE(dad.GetBehavior("FindObject").CanBeInterrupted);
        EXPECT_FALSE(dad.GetBehavior("FindObjectNoInterrupt").CanBeInterrupted);
    });
}

TEST_F(CharacterTest, ResetIdleActionsRebuildsTheListAndMayInterrupt) {
    CountingActor* actor = nullptr;
    Start([this, &actor] { actor = &Character<CountingActor>(*Rooms[0], 60); });
    StepSeconds(0.1f);
    // The action has now started its 100 second gap. The whole test takes far less, so every
    // further run must come from a rebuilt list.
    EXPECT_EQ(actor->Runs, 1);
    StepSeconds(1);
    EXPECT_EQ(actor->Runs, 1) << "the gap of the old list holds";

    // A fresh list is eligible at once.
    actor->ResetIdleActions(false);
    StepSeconds(0.1f);
    EXPECT_EQ(actor->Runs, 2);

    // Busy: without interruption the behaviour goes on, with it the stack empties.
    auto& follow = actor->GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk");
    // Gives the actor a running behaviour. Idle actions wait while there is one, so the rebuilt
    // list must not raise Runs above 2.
    follow.StartFollow(*Player, true);
    StepSeconds(0.1f);
    ASSERT_NE(actor->CurrentBehavior(), nullptr);
    actor->ResetIdleActions(false);
    StepSeconds(0.1f);
    EXPECT_NE(actor->CurrentBehavior(), nullptr);
    EXPECT_EQ(actor->Runs, 2);
    actor->ResetIdleActions(true);
    // The stack is empty as soon as the call returns; the new list's action then runs in the
    // frames that follow.
    EXPECT_EQ(actor->CurrentBehavior(), nullptr);
    StepSeconds(0.1f);
    EXPECT_EQ(actor->Runs, 3);
}

TEST_F(CharacterTest, PlayerInterruptHoldsBothUntilTheLineEnds) {
    Brollo::Dad* dad = nullptr;
    Start([this, &dad] { dad = &Character<Brollo::Dad>(*Rooms[0], 40); });
    int finished = 0;
    dad->DoPlayerInterrupt("Wait!", [&finished] { ++finished; });
    // A second stop during the line must not leave a hold behind.
    dad->DoPlayerInterrupt("Wait!", [&finished] { ++finished; });
    EXPECT_EQ(Said(*dad), "Wait!");
    EXPECT_TRUE(Player->Frozen);
    EXPECT_EQ(dad->CurrentBehavior(), &dad->GetBehavior("Interrupted"));
    // Two stops were asked for, yet one hold is on the stack, so the end of a single line is
    // enough to free Dad.
    EXPECT_EQ(dad->BehaviorStackSize(), 1u);
    // Cleared so that the check after the line can only pass if ending the stop points the camera
    // back at the player.
    harness->State().CameraFocusEntity = nullptr;
    StepSeconds(3.2f);
    EXPECT_FALSE(Player->Frozen);
    EXPECT_EQ(harness->State().CameraFocusEntity, Player);
    // Both stops brought a finish action. The second line replaced the first, and just the one
    // that ran out calls its own.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dad->BehaviorStackSize(), 0u);

    // Without a finish action the line only lets the player go.
    dad->DoPlayerInterrupt("Again.");
    StepSeconds(3.2f);
    EXPECT_FALSE(Player->Frozen);
    EXPECT_EQ(dad->BehaviorStackSize(), 0u);
}

TEST_F(CharacterTest, APlayerStopEndsWithItsLineHoweverTheLineEnds) {
    Brollo::Dad* dad = nullptr;
    Start([this, &dad] { dad = &Character<Brollo::Dad>(*Rooms[0], 40); });
    // The last case takes Dad out of the scene, and his stack is still read afterwards, so the
    // test must hold him itself.
    std::shared_ptr<Jexora::JexObject> kept = dad->shared_from_this();
    struct Case {
        const char* ending;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"cleared", [dad] { dad->ClearText(); }},
        {"replaced", [dad] { dad->SayText("Never mind."); }},
        // Last: Dad stays out of the game.
        {"Dad leaves the game", [this, kept] { harness->State().Scene->RemoveObject(kept); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        // Starts from 0 for each case, as the same Dad and player go through all of them in turn.
        int finished = 0;
        dad->DoPlayerInterrupt("Wait!", [&finished] { ++finished; });
        ASSERT_TRUE(Player->Frozen);
        harness->State().CameraFocusEntity = nullptr;
        c.end();
        // Much shorter than the line would last, so it is the ending under test that frees the
        // player and not the line running out. In the "replaced" case the new line is an ordinary
        // one and holds nobody.
        StepSeconds(0.1f);
        EXPECT_FALSE(Player->Frozen);
        EXPECT_EQ(harness->State().CameraFocusEntity, Player);
        EXPECT_EQ(dad->BehaviorStackSize(), 0u) << "Dad is let go too";
        EXPECT_EQ(finished, 0) << "the finish belongs to a line that ran out";
    }
}

TEST_F(CharacterTest, ThePlayerStaysStoppedWhileAnyCharactersLineStillHoldsThem) {
    Brollo::Dad* dad = nullptr;
    Brollo::Mom* mom = nullptr;
    Start([this, &dad, &mom] {
        dad = &Character<Brollo::Dad>(*Rooms[0], 40);
        mom = &Character<Brollo::Mom>(*Rooms[0], 70);
    });
    dad->DoPlayerInterrupt("Wait!");
    StepSeconds(1);
    mom->DoPlayerInterrupt("Not yet!");
    // Dad's line began at 0 and Mom's at 1 second. At 3.2 seconds his has run out, while hers has
    // lasted 2.2 and is still showing.
    StepSeconds(2.2f);
    ASSERT_FALSE(dad->Speaking) << "Dad's line is over";
    ASSERT_EQ(Said(*mom), "Not yet!");
    EXPECT_TRUE(Player->Frozen) << "Mom's line still holds the player";
    // The holds are separate: Dad is let go with his own line even though the player is not.
    EXPECT_EQ(dad->BehaviorStackSize(), 0u);
    harness->State().CameraFocusEntity = nullptr;
    // Brings Mom's line to 3.2 seconds, the time after which Dad's was over. With the last hold
    // gone the player is freed and the camera returns.
    StepSeconds(1);
    EXPECT_FALSE(Player->Frozen);
    EXPECT_EQ(harness->State().CameraFocusEntity, Player);
    EXPECT_EQ(mom->BehaviorStackSize(), 0u);
}

}  // namespace
}  // namespace BrolloCharacterTest
