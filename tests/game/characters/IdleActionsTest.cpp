// Idle actions by story stage: which object Dad goes to use, and which actions the twins and the
// brother have at each stage.
#include <string>
#include <vector>

#include "adventure/behaviors/SimpleInteractBehavior.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Dad.h"
#include "game/food/Potatoes.h"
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

TEST_F(CharacterTest, TwinsAndBrotherActionsFollowTheFlags) {
    Brollo::CousinNina* nina = nullptr;
    Brollo::CousinTina* tina = nullptr;
    Brollo::Brother* brother = nullptr;
    Start([&, this] {
        nina = &Character<Brollo::CousinNina>(*Rooms[0], 60);
        tina = &Character<Brollo::CousinTina>(*Rooms[0], 70);
        brother = &Character<Brollo::Brother>(*Rooms[1], 20);
    });
    struct Stage {
        std::vector<std::string_view> flags;
        std::size_t nina, tina, brother;
    };
    const std::vector<Stage> stages = {
        {{}, 0, 0, 2},
        {{Flag::LeonArrived, Flag::ConsoleHasGorbwing}, 2, 1, 1},
        {{Flag::LeonArrived, Flag::BrolloInOven}, 2, 1, 2},
        {{Flag::LeonArrived, Flag::BrolloInOven, Flag::TwinsDistracted}, 1, 1, 2},
        {{Flag::LeonArrived, Flag::BrolloInOven, Flag::AdultsSitting}, 1, 1, 2},
    };
    for (const Stage& stage : stages) {
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : stage.flags) SetFlag(flag);
        nina->ResetIdleActions(true);
        tina->ResetIdleActions(true);
        brother->ResetIdleActions(true);
        EXPECT_EQ(nina->IdleActions().size(), stage.nina) << stage.flags.size() << " flags";
        EXPECT_EQ(tina->IdleActions().size(), stage.tina) << stage.flags.size() << " flags";
        EXPECT_EQ(brother->IdleActions().size(), stage.brother) << stage.flags.size() << " flags";
    }
    // Before the door is opened the twins stay out; afterwards they may use doors.
    Jexora::JexSaveState::DeleteAll();
    EXPECT_FALSE(nina->CanOpenDoor(nullptr));
}

}  // namespace
}  // namespace BrolloCharacterTest
