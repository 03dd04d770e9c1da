/*
 * Story flags go into the save file, the game starts over them, and the tests look at where the
 * guests, dishes, dog and owl end up. StartPlay sets the InGame state twice, first for the intro
 * and then for the start that loads the flags. A further world in the same test comes from new
 * flags and one more switch to InGame. Several tests also run a story step again by hand, because
 * a step must be repeatable without doubling what it brings.
 */
#include <string>
#include <vector>

#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/SideDoor.h"
#include "engine/core/JexPixelScene.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Granny.h"
#include "game/characters/MrPickles.h"
#include "game/characters/UncleLeon.h"
#include "game/food/BrusselSprouts.h"
#include "game/food/Gravy.h"
#include "game/food/Oven.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/RawYams.h"
#include "game/food/Yams.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/FrontDoor.h"
#include "game/objects/ItemHolders.h"
#include "game/story/StoryFlag.h"
#include "game/television/SatelliteDish.h"
#include "game/yard/FakeOwl.h"
#include "game/yard/HamBone.h"
#include "tests/game/story/StoryHarness.h"

namespace BrolloTest {
namespace {

using namespace Brollo;

// Walks the scene's own list, which is separate from a room's list, so it finds a second copy
// wherever it was added to the scene. The dynamic_cast also counts classes derived from T. The
// state needs a Scene, so call it after a start.
template <class T>
int CountInScene(InGame& state) {
    int count = 0;
    for (const auto& object : state.Scene->Objects)
        if (dynamic_cast<T*>(object.get())) ++count;
    return count;
}

TEST_F(StoryTest, GuestsWaitAtTheClosedFrontDoorUntilLetIn) {
    // The flags must be on disk before StartPlay, since its second start is the one that reads
    // them.
    SaveFlags({StoryFlag::HaveLadder, StoryFlag::CanStuffBrollo, StoryFlag::PlayedIntroText});
    StartPlay();
    Questrel::Room& yard = State().GetRoom("FrontYard");
    // An assertion rather than an expectation, because the next lines go through this instance.
    ASSERT_TRUE(UncleLeon::Instance);
    EXPECT_EQ(UncleLeon::Instance->Room(), &yard);
    EXPECT_FLOAT_EQ(UncleLeon::Instance->X, yard.EndX() - Px(30));
    EXPECT_EQ(Granny::Instance->Room(), &yard);
    EXPECT_EQ(CousinNina::Instance->Room(), &yard);
    EXPECT_FLOAT_EQ(CousinTina::Instance->X, CousinNina::Instance->X - Px(5));
    EXPECT_FALSE(FrontDoor::Instance->Open);
    // Noon belongs to HaveLadder; CanStuffBrollo does not move the clock on.
    EXPECT_FLOAT_EQ(State().TimeOfDay, 12);

    // Running the step again moves the same guests rather than bringing a second party.
    State().DoHaveLadderStuff();
    Step();
    EXPECT_EQ(CountInScene<UncleLeon>(State()), 1);
    EXPECT_EQ(CountInScene<Granny>(State()), 1);
}

// The cases grow from no flags to six, and a later step overrides the hour of an earlier one. With
// HaveLadder and StuffedBrollo both set, for example, the hour is 14 and not 12.
TEST_F(StoryTest, TheHourFollowsTheLastStepWhoseFlagHolds) {
    struct Case {
        std::vector<std::string_view> Flags;
        float Hour;
    };
    const std::vector<Case> cases = {
        {{}, 10},
        {{StoryFlag::HaveLadder}, 12},
        {{StoryFlag::HaveLadder, StoryFlag::LeonArrived, StoryFlag::StuffedBrollo}, 14},
        {{StoryFlag::HaveLadder, StoryFlag::LeonArrived, StoryFlag::StuffedBrollo, StoryFlag::BrolloInOven}, 17},
        {{StoryFlag::HaveLadder, StoryFlag::LeonArrived, StoryFlag::StuffedBrollo, StoryFlag::BrolloInOven,
          StoryFlag::TableIsSet, StoryFlag::PicklesMissing},
         18},
    };
    // Uses up the first start, which plays the intro, so that each switch to InGame in the loop
    // loads the saved flags.
    StartIntro();
    for (const Case& c : cases) {
        // Clears what the previous case and its start left behind, so that a case holds its own
        // flags and PlayedIntroText before the world is built.
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : c.Flags) Jexora::JexSaveState::SetBool(std::string(flag), true);
        Jexora::JexSaveState::SetBool(std::string(StoryFlag::PlayedIntroText), true);
        Jexora::JexSaveState::Save();
        Game().SetGameState("InGame");
        Step();
        EXPECT_FLOAT_EQ(State().TimeOfDay, c.Hour) << c.Flags.size() << " flags";
    }
}

TEST_F(StoryTest, ASetTableSendsTheTwinsToTheBrothersRoom) {
    SaveFlags({StoryFlag::HaveLadder, StoryFlag::LeonArrived, StoryFlag::StuffedBrollo, StoryFlag::TableIsSet,
               StoryFlag::PicklesMissing, StoryFlag::PlayedIntroText});
    StartPlay();
    // The room is taken from the brother himself instead of by name, so the test holds wherever he
    // stands.
    Questrel::Room* room = Brother::Instance->Room();
    EXPECT_EQ(CousinNina::Instance->Room(), room);
    EXPECT_EQ(CousinTina::Instance->Room(), room);
    EXPECT_FLOAT_EQ(CousinNina::Instance->X, room->StartX + Px(20));
}

TEST_F(StoryTest, TheNeighboursYamsAreCookedOnceAndNeverTwice) {
    SaveFlags({StoryFlag::PlayedIntroText});
    StartPlay();
    Questrel::Room& kitchen = State().GetRoom("PeabodyKitchen");
    auto counters = kitchen.FindAllObjectsOfType<PeabodyBuiltinCounter>();
    // Guards the two indexes used below: the raw yams start on counter 1 and the cooked ones
    // appear on counter 0.
    ASSERT_GE(counters.size(), 2u);
    EXPECT_NE(dynamic_cast<RawYams*>(counters[1]->Item), nullptr);
    State().DoYamStuff();
    EXPECT_NE(dynamic_cast<RawYams*>(counters[1]->Item), nullptr);

    // Set in the running save state with no restart, so the same kitchen passes from raw to cooked
    // when the step is run by hand.
    Jexora::JexSaveState::SetBool(std::string(StoryFlag::BrolloInOven), true);
    State().DoYamStuff();
    Yams* cooked = Yams::Instance.Get();
    ASSERT_NE(cooked, nullptr);
    EXPECT_EQ(counters[0]->Item, cooked);
    EXPECT_EQ(counters[1]->Item, nullptr);
    State().DoYamStuff();
    // The same pointer as before shows that the repeated step kept the dish instead of making
    // another.
    EXPECT_EQ(Yams::Instance.Get(), cooked);
    EXPECT_EQ(counters[1]->Item, nullptr);
}

TEST_F(StoryTest, TheDogIsGoneOnceTheTableIsSetAndBackWithTheBone) {
    const std::vector<std::string_view> set = {StoryFlag::TableIsSet, StoryFlag::PicklesMissing,
                                               StoryFlag::PlayedIntroText};
    for (std::string_view flag : set) Jexora::JexSaveState::SetBool(std::string(flag), true);
    Jexora::JexSaveState::Save();
    StartPlay();
    EXPECT_EQ(MrPickles::Instance.Get(), nullptr);
    auto* counter = State().GetRoom("Kitchen").FindObjectOfType<KitchenCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(dynamic_cast<HamBone*>(counter->Item), nullptr);

    // SaveFlags adds to the flags already set, so TableIsSet and PicklesMissing still hold here.
    // The dog must come back although the flag for his absence was never cleared.
    SaveFlags({StoryFlag::PicklesFound, StoryFlag::BrolloCooked});
    Game().SetGameState("InGame");
    Step();
    ASSERT_NE(MrPickles::Instance.Get(), nullptr);
    EXPECT_EQ(MrPickles::Instance->Room(), &State().GetRoom("FrontYard"));
    // He arrives holding nothing, while the count below still finds one bone in the scene.
    EXPECT_EQ(MrPickles::Instance->Item, nullptr);
    EXPECT_EQ(CountInScene<HamBone>(State()), 1);
}

TEST_F(StoryTest, AScaredPigeonLeavesTheOwlOnTheDishOnce) {
    SaveFlags({StoryFlag::ScaredPigeon, StoryFlag::PlayedIntroText});
    StartPlay();
    Questrel::Room& porch = State().GetRoom("Porch");
    std::vector<FakeOwl*> owls = porch.FindAllObjectsOfType<FakeOwl>();
    ASSERT_FALSE(owls.empty());
    EXPECT_EQ(owls.size(), 1u);
    EXPECT_NO_THROW(porch.Debug());
    auto* dish = porch.FindObjectOfType<SatelliteDish>();
    ASSERT_NE(dish, nullptr);
    // The owl's left edge touches the dish's right edge, and their bottom edges are level, as Y is
    // the top of an object.
    EXPECT_FLOAT_EQ(owls[0]->X, static_cast<float>(dish->BoundingBox().Right()));
    EXPECT_FLOAT_EQ(owls[0]->Y + owls[0]->Height, dish->Y + dish->Height);

    // So far the owl was counted in the room's list. Going to the porch checks that showing the
    // room leaves a single owl in the scene too.
    Player().SetRoom(&porch);
    Player().X = porch.MidX();
    State().SetRoom(&porch);
    Step();
    EXPECT_EQ(CountInScene<FakeOwl>(State()), 1);
}

TEST_F(StoryTest, MomsDishesComeOutOncePerWorld) {
    SaveFlags({StoryFlag::ScaredPigeon, StoryFlag::TwinsDistracted, StoryFlag::PlayedIntroText});
    StartPlay();
    // This flag was not saved above: the start sets it itself once the pigeon is scared and the
    // twins are distracted.
    EXPECT_TRUE(Flag(StoryFlag::MomFreakout));
    Questrel::Room& kitchen = State().GetRoom("Kitchen");
    auto* table = kitchen.FindObjectOfType<Table>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(dynamic_cast<Gravy*>(table->Item), nullptr);
    EXPECT_EQ(CountInScene<BrusselSprouts>(State()), 1) << "the sprouts were dropped beside the gravy";

    // The player takes the gravy away; running the step again brings no second boat or dish.
    Questrel::InventoryItem* gravy = table->Item;
    table->RemoveItem(*gravy, true);
    // An empty table must not be read as dishes not yet served, so the step has to remember that
    // they came out.
    State().CheckMomStuff();
    State().CheckMomStuff();
    Step();
    EXPECT_EQ(table->Item, nullptr);
    // The beans may lie loose in the scene or sit in the oven, so both places are added up: 1 + 0
    // or 0 + 1 passes, while a second dish would give 2.
    EXPECT_EQ(
        CountInScene<GreenBeans>(State()) + (dynamic_cast<GreenBeans*>(kitchen.FindObjectOfType<Oven>()->Item) ? 1 : 0),
        1);
}

TEST_F(StoryTest, TheOwlStartsOnceInItsPlaceAndStandsOnTheDishWithoutABounce) {
    // The unscared world comes first and goes through the intro; the scared one is then started
    // over the same running game.
    for (bool scared : {false, true}) {
        SCOPED_TRACE(scared ? "the pigeon scared" : "the pigeon not yet scared");
        Jexora::JexSaveState::DeleteAll();
        if (scared)
            SaveFlags({StoryFlag::ScaredPigeon, StoryFlag::PlayedIntroText});
        else
            SaveFlags({StoryFlag::PlayedIntroText});
        // Each start is a relaunch from the save file.
        if (!InGame::Instance()) {
            StartPlay();
        } else {
            Game().SetGameState("InGame");
            Step();
        }
        Questrel::Room& porch = State().GetRoom("Porch");
        auto* box = State().GetRoom("RoofLeft").FindObjectOfType<StorageBox>();
        ASSERT_NE(box, nullptr);
        // The owl is in the box on the roof or on the porch, never in both: the box holds it
        // exactly when the pigeon is not scared.
        EXPECT_EQ(dynamic_cast<FakeOwl*>(box->Item) != nullptr, !scared);
        EXPECT_EQ(porch.FindAllObjectsOfType<FakeOwl>().size(), scared ? 1u : 0u);
        EXPECT_NO_THROW(porch.Debug());
        if (!scared) continue;

        // Seen on the porch: in the scene once, standing on the dish's bottom line, still.
        Player().SetRoom(&porch);
        Player().X = porch.StartX + Px(10);
        // Y is the top edge, so taking off the height puts the player's feet on the middle of the
        // floor.
        Player().Y = porch.FloorMid() - Player().Height;
        State().SetRoom(&porch, true);
        Step();
        EXPECT_EQ(CountInScene<FakeOwl>(State()), 1);
        FakeOwl& owl = *porch.FindObjectOfType<FakeOwl>();
        auto* dish = porch.FindObjectOfType<SatelliteDish>();
        ASSERT_NE(dish, nullptr);
        EXPECT_FLOAT_EQ(owl.X, static_cast<float>(dish->BoundingBox().Right()));
        EXPECT_FLOAT_EQ(owl.FloorLevel, dish->Y + dish->Height);
        // Taken after the first frame on the porch; ten more frames would show a fall or a bounce
        // as a changed Y or a DY other than zero.
        const float y = owl.Y;
        EXPECT_FLOAT_EQ(y + owl.Height, owl.FloorLevel);
        Step(10);
        EXPECT_FLOAT_EQ(owl.Y, y);
        EXPECT_EQ(owl.DY, 0);
    }
}

}  // namespace
}  // namespace BrolloTest
