// Idle actions by story stage: which object Dad goes to use, and which actions the twins and the
// brother have at each stage.
#include <functional>
#include <string>
#include <vector>

#include "adventure/behaviors/FollowAndTalkBehavior.h"
#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/InterruptBehavior.h"
#include "game/characters/Mom.h"
#include "game/characters/StoryInterruptBehavior.h"
#include "game/food/Potatoes.h"
#include "game/objects/GameConsole.h"
#include "game/objects/Ladder.h"
#include "game/objects/OutdoorDecoration.h"
#include "game/objects/Sofa.h"
#include "game/rooms/GameRooms.h"
#include "game/story/StoryFlag.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

namespace Flag = Brollo::StoryFlag;

TEST_F(CharacterTest, DadUsesTheObjectOfHisStage) {
    RoomList rooms{{"FrontYard", Questrel::World::Make<Brollo::FrontYard>()},
                   {"Hallway", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")},
                   {"Kitchen", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")},
                   {"LivingRoom", Questrel::World::Make<Brollo::LivingRoom>()}};
    Brollo::Dad* dad = nullptr;
    Questrel::InteractableEntity* bush = nullptr;
    Questrel::InteractableEntity* ladder = nullptr;
    Questrel::InteractableEntity* potatoes = nullptr;
    Questrel::InteractableEntity* sofa = nullptr;
    Start(
        [&, this] {
            bush = &Place<Brollo::FallBush>(*Rooms[0], 60);
            ladder = &Place<Brollo::Ladder>(*Rooms[1], 60);
            potatoes = &Place<Brollo::Potatoes>(*Rooms[2], 60);
            sofa = &Place<Brollo::Sofa>(*Rooms[3], 60);
            dad = &Character<Brollo::Dad>(*Rooms[0], 80);
        },
        rooms);
    struct Stage {
        std::vector<std::string_view> flags;
        Questrel::InteractableEntity* target;
    };
    const std::vector<Stage> stages = {
        {{}, bush},
        {{Flag::CanStuffBrollo}, ladder},
        {{Flag::CanStuffBrollo, Flag::BrolloInOven}, potatoes},
        {{Flag::CanStuffBrollo, Flag::BrolloInOven, Flag::ScaredPigeon}, sofa},
    };
    auto& use = dad->GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract");
    for (const Stage& stage : stages) {
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : stage.flags) SetFlag(flag);
        Put(*dad, *Rooms[0], 80);
        dad->ResetIdleActions(true);
        use.InteractObject = nullptr;
        StepSeconds(0.1f);
        EXPECT_EQ(use.InteractObject, stage.target) << stage.flags.size() << " flags";
    }
    // The look-at line follows what he is doing, not the stage: on the way to the bush it is plain.
    Jexora::JexSaveState::DeleteAll();
    dad->ResetIdleActions(true);
    StepSeconds(0.1f);
    EXPECT_EQ(dad->LookAtString(), "It's my Dad.");
    ASSERT_TRUE(StepUntil([&] { return dad->LookAtString() != "It's my Dad."; }, 10));
    EXPECT_EQ(dad->LookAtString(), "Dad is trimming the bushes.\nIn November?");
}

/// What each of the actor's idle actions sets it doing, run one at a time from a clear stack.
std::vector<std::string> IdleDoings(Brollo::BrolloActor& actor,
                                    const std::function<std::string(const Questrel::RoomObject*)>& label) {
    std::vector<std::function<void()>> actions;
    for (const auto& idle : actor.IdleActions()) actions.push_back(idle->Action);
    auto& follow = actor.GetBehavior<Questrel::FollowAndTalkBehavior>("FollowAndTalk");
    auto& use = actor.GetBehavior<Questrel::SimpleInteractBehavior>("SimpleInteract");
    auto* pester =
        actor.HasBehavior("Interrupt") ? &actor.GetBehavior<Brollo::InterruptBehavior>("Interrupt") : nullptr;
    auto* story = actor.HasBehavior("StoryInterrupt")
                      ? &actor.GetBehavior<Brollo::StoryInterruptBehavior>("StoryInterrupt")
                      : nullptr;
    std::vector<std::string> doings;
    for (const auto& action : actions) {
        for (int i = 0; i < 8 && actor.CurrentBehavior(); ++i) actor.CurrentBehavior()->StopBehavior(false);
        follow.FollowObject = nullptr;
        use.InteractObject = nullptr;
        if (pester) pester->Interruptee = nullptr;
        if (story) story->Interruptee = nullptr;
        action();
        if (actor.CurrentBehavior() == &actor.GetBehavior("Wander"))
            doings.push_back("wander");
        else if (follow.FollowObject)
            doings.push_back("follow " + label(follow.FollowObject));
        else if (use.InteractObject)
            doings.push_back("use " + label(use.InteractObject));
        else if (story && story->Interruptee)
            doings.push_back("story " + label(story->Interruptee));
        else if (pester && pester->Interruptee)
            doings.push_back("pester " + label(pester->Interruptee));
        else
            doings.push_back("nothing");
    }
    return doings;
}

TEST_F(CharacterTest, TwinsAndBrotherActionsFollowTheFlags) {
    Brollo::CousinNina* nina = nullptr;
    Brollo::CousinTina* tina = nullptr;
    Brollo::Brother* brother = nullptr;
    Brollo::Mom* mom = nullptr;
    Brollo::Granny* granny = nullptr;
    Brollo::GameConsole* console = nullptr;
    Start([&, this] {
        nina = &Character<Brollo::CousinNina>(*Rooms[0], 60);
        tina = &Character<Brollo::CousinTina>(*Rooms[0], 70);
        mom = &Character<Brollo::Mom>(*Rooms[0], 90);
        granny = &Character<Brollo::Granny>(*Rooms[0], 30);
        brother = &Character<Brollo::Brother>(*Rooms[1], 20);
        console = &Place<Brollo::GameConsole>(*Rooms[1], 60);
    });
    auto label = [&](const Questrel::RoomObject* object) -> std::string {
        if (object == harness->State().Player) return "Player";
        if (object == nina) return "Nina";
        if (object == brother) return "Brother";
        if (object == mom) return "Mom";
        if (object == granny) return "Granny";
        if (object == console) return "Console";
        return "someone else";
    };
    using Doings = std::vector<std::string>;
    struct Stage {
        std::vector<std::string_view> flags;
        Doings nina, tina, brother;
    };
    const Doings atTheConsole = {"use Console", "pester Mom"};
    // Granny has nothing to complain of in a plain room, so the twins go to her for a story.
    const std::vector<Stage> stages = {
        {{}, {}, {}, atTheConsole},
        {{Flag::LeonArrived, Flag::ConsoleHasGorbwing}, {"wander", "follow Player"}, {"follow Nina"}, {"use Console"}},
        {{Flag::LeonArrived, Flag::BrolloInOven}, {"pester Mom", "story Granny"}, {"follow Nina"}, atTheConsole},
        {{Flag::LeonArrived, Flag::BrolloInOven, Flag::TwinsDistracted},
         {"story Granny"},
         {"follow Nina"},
         atTheConsole},
        {{Flag::LeonArrived, Flag::BrolloInOven, Flag::AdultsSitting},
         {"follow Brother"},
         {"follow Nina"},
         atTheConsole},
    };
    for (const Stage& stage : stages) {
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : stage.flags) SetFlag(flag);
        for (Brollo::BrolloActor* actor :
             {static_cast<Brollo::BrolloActor*>(nina), static_cast<Brollo::BrolloActor*>(tina),
              static_cast<Brollo::BrolloActor*>(brother)})
            actor->ResetIdleActions(true);
        const std::string flags = ::testing::PrintToString(stage.flags);
        EXPECT_EQ(IdleDoings(*nina, label), stage.nina) << flags;
        EXPECT_EQ(IdleDoings(*tina, label), stage.tina) << flags;
        EXPECT_EQ(IdleDoings(*brother, label), stage.brother) << flags;
    }
    // Before the door is opened the twins stay out; afterwards they may use doors.
    Jexora::JexSaveState::DeleteAll();
    EXPECT_FALSE(nina->CanOpenDoor(nullptr));
}

}  // namespace
}  // namespace BrolloCharacterTest
