/*
 * Plays the dining table's part of the story: extending it, adding board and cloth, serving the
 * side dishes, and what a new start makes of the saved flags. StartAtTable writes the flags,
 * starts play and moves the player into the dining room; Carry then puts an item in the player's
 * hands for the table to accept or refuse. The table is checked through its flags, its animation
 * sequence and the player's words. Entering "InGame" again stands for a relaunch, and it replaces
 * the world, so objects are looked up anew afterwards.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "game/characters/Brother.h"
#include "game/characters/Dad.h"
#include "game/characters/Mom.h"
#include "game/characters/Snowball.h"
#include "game/food/BrolloBird.h"
#include "game/food/PlainFoodItems.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/PlainFurniture.h"
#include "game/story/DiningTable.h"
#include "game/story/ScriptedWalk.h"
#include "game/story/StoryFlag.h"
#include "game/story/TableCloth.h"
#include "game/story/TableFoodItems.h"
#include "game/yard/YardItems.h"
#include "tests/game/story/StoryHarness.h"

namespace BrolloTest {
namespace {

using namespace Brollo;
using Questrel::World;

class DiningTableTest : public LongStoryTest {
protected:
    /// Play starts with the player standing in the dining room.
    void StartAtTable(std::initializer_list<std::string_view> flags) {
        // Adds to the saved flags without clearing them, so a test may save more beforehand. They
        // must be in the store before StartPlay, because the world is built from them.
        SaveFlags(flags);
        SaveFlags({StoryFlag::PlayedIntroText});
        StartPlay();
        Questrel::Room& dining = State().GetRoom("DiningRoom");
        Player().SetRoom(&dining);
        Player().X = dining.StartX + Px(90);
        Player().Y = dining.FloorMid() - Player().Height;
        Step();
        // ASSERT macros return from the function they stand in, which is why this helper must
        // return void.
        ASSERT_NE(DiningTable::Instance.Get(), nullptr);
    }
    DiningTable& Table() { return *DiningTable::Instance; }

    // Puts a new item straight into the hands without a pickup, replacing whatever was carried.
    // The reference has the item's own type, so it can be passed to ItemInteract directly.
    template <class Item>
    Item& Carry() {
        auto item = World::Make<Item>();
        Player().CarriedItem = item.get();
        return *item;
    }
};

// In the order in which the game sets them. StartAtTable takes an initializer list, which a vector
// cannot be turned into, so callers pass the three entries by index.
const std::vector<std::string_view> Covered = {StoryFlag::DiningTableExtended, StoryFlag::DiningTableHasBoard,
                                               StoryFlag::DiningTableHasTablecloth};

TEST_F(DiningTableTest, TheSixthSideDishSetsTheTableAndThePlayerServesIt) {
    // Five of the six side dishes are already served, so the cranberry sauce carried below is the
    // one that completes the table.
    SaveFlags({StoryFlag::YamsOnTable, StoryFlag::GravyOnTable, StoryFlag::GreenBeansOnTable,
               StoryFlag::JelloSaladOnTable, StoryFlag::MashedPotatoesOnTable});
    StartAtTable({Covered[0], Covered[1], Covered[2]});
    auto* sauce = State().GetRoom("DiningRoom").FindObjectOfType<CranberrySauceFoodItem>();
    ASSERT_NE(sauce, nullptr);
    // The dish on the table exists from the start and is merely hidden; serving it makes it
    // visible and takes the carried item out of the player's hands.
    EXPECT_FALSE(sauce->Visible);

    EXPECT_TRUE(Table().ItemInteract(Carry<CranberrySauce>()));
    EXPECT_TRUE(Flag(StoryFlag::CranberrySauceOnTable));
    EXPECT_TRUE(Flag(StoryFlag::TableIsSet));
    EXPECT_TRUE(Flag(StoryFlag::PicklesMissing));
    EXPECT_TRUE(sauce->Visible);
    EXPECT_EQ(Player().CarriedItem, nullptr);
    EXPECT_TRUE(Player().Frozen);
    EXPECT_EQ(Player().Text(), "Cranberry Sauce, check!");

    // The serving walk ends in the first frame in which the player's middle reaches the dish's: it
    // was short of it the frame before and is at or past it now, by at most that frame's travel.
    const float start = Player().MidX();
    float before = start;
    auto stepWatchingTheWalk = [&](float seconds) {
        // The division is cut down to whole frames and one is added, so the loop never covers less
        // than the time asked for.
        for (int frame = static_cast<int>(seconds / stepSeconds) + 1; frame > 0; --frame) {
            const float last = Player().MidX();
            Step();
            // Updated only in frames in which the player moved. Once the walk is over the value
            // stays at the place held just before the last move, however many idle frames follow.
            if (Player().MidX() != last) before = last;
        }
    };
    stepWatchingTheWalk(3.2f);
    EXPECT_EQ(Player().Text(), "Just need the brollo, now!");
    stepWatchingTheWalk(4);
    EXPECT_FALSE(Player().Frozen);
    // The sign makes the two checks work for a walk in either direction. From 100 to a dish at 80
    // it is -1: a last place of 82 gives (82 - 80) * -1 = -2, still short, and an end at 79 gives
    // (79 - 80) * -1 = 1, arrived.
    const float way = sauce->MidX() > start ? 1.0f : -1.0f;
    EXPECT_LT((before - sauce->MidX()) * way, 0);
    EXPECT_GE((Player().MidX() - sauce->MidX()) * way, 0);
}

TEST_F(DiningTableTest, TheTableRefusesWhatItIsNotReadyFor) {
    struct Case {
        std::vector<std::string_view> Flags;
        int Item;  // 0 board, 1 cloth, 2 jello, 3 bread, 4 raw brollo
        const char* Line;
    };
    // The second case has the extension but no board: the cloth is refused with the same advice,
    // apart from the punctuation. Bread gets one answer with or without the cloth.
    const std::vector<Case> cases = {
        {{}, 0, "I need to extend the table first."},
        {{StoryFlag::DiningTableExtended}, 1, "I need to extend the table first!"},
        {{StoryFlag::DiningTableExtended, StoryFlag::DiningTableHasBoard}, 2, "The table isn't ready\nto be set, yet."},
        {{StoryFlag::DiningTableExtended, StoryFlag::DiningTableHasBoard}, 3, "That's not for dinner!"},
        {Covered, 3, "That's not for dinner!"},
        {Covered, 4, "It isn't cooked yet!"},
    };
    StartAtTable({});
    for (const Case& c : cases) {
        // The flags are swapped in the store without a restart, so all cases run in the world that
        // was started with none of them.
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : c.Flags) Jexora::JexSaveState::SetBool(std::string(flag), true);
        // Without this, a case that made the player say nothing could pass on the words of the one
        // before it.
        Player().ClearText();
        Questrel::InventoryItem* item = nullptr;
        switch (c.Item) {
            case 0:
                item = &Carry<FenceBoardItem>();
                break;
            case 1:
                item = &Carry<TableCloth>();
                break;
            case 2:
                item = &Carry<JelloSalad>();
                break;
            case 3:
                item = &Carry<Bread>();
                break;
            default:
                item = &Carry<BrolloBird>();
                break;
        }
        EXPECT_FALSE(Table().ItemInteract(*item)) << c.Line;
        EXPECT_EQ(Player().Text(), c.Line);
        // A refusal must leave the item in the player's hands, or it would be lost to the story.
        EXPECT_EQ(Player().CarriedItem, item) << c.Line;
    }
}

TEST_F(DiningTableTest, AnExtensionNotSavedIsLostAtTheNextStart) {
    StartAtTable({});
    EXPECT_EQ(Table().ActionString(), "Extend Table");
    EXPECT_TRUE(Table().Interact(Player()));
    EXPECT_TRUE(Flag(StoryFlag::DiningTableExtended));
    EXPECT_NE(Table().ActionString(), "Extend Table");

    // Starts play again without a save in between. The flag set by Interact has to be gone, so the
    // new table is short and refuses the board.
    Game().SetGameState("InGame");
    Step();
    EXPECT_FALSE(Flag(StoryFlag::DiningTableExtended));
    EXPECT_FALSE(DiningTable::Instance->ItemInteract(Carry<FenceBoardItem>()));
    EXPECT_EQ(Player().Text(), "I need to extend the table first.");
}

TEST_F(DiningTableTest, EveryMixOfTheTableFlagsStartsAWholeWorld) {
    // The game writes the three flags in order, but a save edited by hand or restored in part may
    // hold the board or the cloth without the extension: the table is then long all the same.
    struct Case {
        std::vector<std::string_view> Flags;
        const char* Sequence;  // none: the short table
    };
    // All eight mixes of the three flags. The cloth decides the look when present, then the board,
    // and the extension counts only without both.
    const std::vector<Case> cases = {
        {{}, nullptr},
        {{StoryFlag::DiningTableExtended}, "LongWithoutLeaf"},
        {{StoryFlag::DiningTableHasBoard}, "LongWithLeaf"},
        {{StoryFlag::DiningTableExtended, StoryFlag::DiningTableHasBoard}, "LongWithLeaf"},
        {{StoryFlag::DiningTableHasTablecloth}, "LongWithTableCloth"},
        {{StoryFlag::DiningTableExtended, StoryFlag::DiningTableHasTablecloth}, "LongWithTableCloth"},
        {{StoryFlag::DiningTableHasBoard, StoryFlag::DiningTableHasTablecloth}, "LongWithTableCloth"},
        {Covered, "LongWithTableCloth"},
    };
    // Gets a game running once; the cases then restart it in place, so each also has to cope with
    // the world left by the case before.
    StartPlay();
    for (const Case& c : cases) {
        std::string name;
        for (std::string_view flag : c.Flags) name += std::string(flag) + " ";
        SCOPED_TRACE(name);
        Jexora::JexSaveState::DeleteAll();
        SaveFlags({StoryFlag::PlayedIntroText});
        for (std::string_view flag : c.Flags) SaveFlags({flag});
        // The log goes on growing over the cases. Remembering its length limits the check below to
        // lines written by this start.
        const std::size_t logged = platform->LogLines().size();
        Game().SetGameState("InGame");
        Step();

        const std::vector<std::string> log = platform->LogLines();
        // Searching backwards from position 0 can match only at the very beginning, so a result of
        // 0 means the line starts with "**". Such a line fails the test.
        for (std::size_t i = logged; i < log.size(); ++i) EXPECT_NE(log[i].rfind("**", 0), 0u) << log[i];
        for (const Jexora::JexObject* resident : std::vector<const Jexora::JexObject*>{
                 Mom::Instance.Get(), Dad::Instance.Get(), Brother::Instance.Get(), Snowball::Instance.Get()}) {
            ASSERT_NE(resident, nullptr);
            const auto& objects = State().Scene->Objects;
            // A set Instance is not enough: the resident must also be a member of the current
            // scene, compared by address.
            EXPECT_TRUE(std::any_of(objects.begin(), objects.end(),
                                    [resident](const auto& object) { return object.get() == resident; }));
        }
        // The last item placed at a start.
        auto* bin = State().GetRoom("Backyard").FindObjectOfType<StorageBin>();
        ASSERT_NE(bin, nullptr);
        // Finding the tank in its bin shows that the start got as far as its last placement and
        // did not stop partway.
        EXPECT_NE(dynamic_cast<PropaneTank*>(bin->Item), nullptr);
        EXPECT_EQ(State().CurrentRoom(), &State().GetRoom("Bedroom"));

        ASSERT_NE(DiningTable::Instance.Get(), nullptr);
        auto animation = Table().Animation();
        ASSERT_NE(animation, nullptr);
        if (c.Sequence) {
            // The null check comes before the name is read, since an unknown sequence would leave
            // nothing to ask.
            ASSERT_NE(animation->CurrentSequence(), nullptr);
            EXPECT_EQ(animation->CurrentSequence()->Name, c.Sequence);
            EXPECT_NE(Table().ActionString(), "Extend Table");
        } else {
            EXPECT_EQ(Table().ActionString(), "Extend Table");
        }
    }
}

TEST_F(DiningTableTest, ABoardPutIntoATableCoveredByAnEditedSaveLeavesTheClothOn) {
    // A save edited by hand may hold the cloth without the board, so the board can still be found.
    StartAtTable({StoryFlag::DiningTableHasTablecloth});
    ASSERT_EQ(Table().Animation()->CurrentSequence()->Name, "LongWithTableCloth");
    // The board is accepted because its flag is missing, although the cloth is already on. Its
    // flag is saved, but the look must not fall back to "LongWithLeaf".
    EXPECT_TRUE(Table().ItemInteract(Carry<FenceBoardItem>()));
    EXPECT_TRUE(Flag(StoryFlag::DiningTableHasBoard));
    ASSERT_NE(Table().Animation()->CurrentSequence(), nullptr);
    EXPECT_EQ(Table().Animation()->CurrentSequence()->Name, "LongWithTableCloth") << "as a relaunch shows it";
}

TEST_F(DiningTableTest, ThePieShowsInTheFrameTheTableIsSet) {
    SaveFlags({StoryFlag::YamsOnTable, StoryFlag::GravyOnTable, StoryFlag::GreenBeansOnTable,
               StoryFlag::JelloSaladOnTable, StoryFlag::MashedPotatoesOnTable});
    StartAtTable({Covered[0], Covered[1], Covered[2]});
    PumpkinPieFoodItem* pie = PumpkinPieFoodItem::Instance.Get();
    ASSERT_NE(pie, nullptr);
    EXPECT_FALSE(pie->Visible);

    Table().ItemInteract(Carry<CranberrySauce>());
    ASSERT_TRUE(Flag(StoryFlag::TableIsSet));
    // No frame is stepped after the sauce is served, so the pie has to be shown and made solid to
    // collisions within the call itself.
    EXPECT_TRUE(pie->Visible) << "as a relaunch now would show it";
    EXPECT_TRUE(pie->CollisionEnabled());
}

TEST_F(DiningTableTest, AScriptedWalkStoppedShortCountsAsArrived) {
    StartAtTable({});
    // The dining room's right side door is shut: the walk ends against it, far from its goal.
    Questrel::Room& dining = State().GetRoom("DiningRoom");
    Player().Freeze();
    bool ended = false;
    // The goal lies 60 art pixels beyond the room's right end and cannot be reached. The callback
    // holds a reference to a local variable, so the walk has to be over before this test returns.
    ScriptedWalk::Start(Player(), dining.EndX() + Px(60), [&ended] { ended = true; });
    StepSeconds(6);
    // The callback must run although the goal was missed; a story step waiting for it would
    // otherwise never go on, with the player still frozen.
    EXPECT_TRUE(ended);
    EXPECT_LT(Player().MidX(), dining.EndX());
}

}  // namespace
}  // namespace BrolloTest
