// Mom's reminders: the list the story flags give, when a rebuild restarts her timer, and when she
// says one of them.
#include <algorithm>
#include <string>
#include <vector>

#include "game/characters/Mom.h"
#include "game/food/BrolloBird.h"
#include "game/story/StoryFlag.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

namespace Flag = Brollo::StoryFlag;

class MomTest : public UndrawnCharacterTest {
protected:
    /// Mom and the player in the kitchen, the dining room next door.
    void StartKitchen() {
        Start([this] { mom = &Character<Brollo::Mom>(*Rooms[0], 60); });
        // Her errands would walk her about; the reminders are what is tested here.
        mom->IdleBehavior->IdleActions.clear();
    }
    static void SetFlags(const std::vector<std::string_view>& flags) {
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : flags) SetFlag(flag);
    }
    std::vector<std::string> Reminders() const {
        std::vector<std::string> lines;
        for (const std::string& line : mom->PlayerRemindBucket().AllItems()) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    Brollo::Mom* mom = nullptr;
};

// The story done up to the bird going into the oven.
const std::vector<std::string_view> Prepared = {
    Flag::ConsoleHasGorbwing, Flag::HaveBread,           Flag::CanStuffBrollo,           Flag::HaveLadder,
    Flag::LeonArrived,        Flag::DiningTableHasBoard, Flag::DiningTableHasTablecloth, Flag::StuffedBrollo};

std::vector<std::string_view> With(std::vector<std::string_view> flags, std::initializer_list<std::string_view> more) {
    flags.insert(flags.end(), more);
    return flags;
}

TEST_F(MomTest, TheRemindersFollowTheFlagsAndOnlyAFullRebuildRestartsHerTimer) {
    StartKitchen();
    auto bird = Questrel::World::Make<Brollo::BrolloBird>();
    const std::string door = "Oh, my. Someone needs to\nanswer the door!";
    const std::string getBird = "The brollo should be done.\nCan you go and get it?";
    const std::string yams = "I think Mr. Peabody's yams\nmust be ready by now.";
    const std::vector<std::string> resting = {"Sigh...", "I can't deal with this\nany more!", "I just need a rest..."};
    const std::vector<std::string> better = {"Thanks for setting the table!",
                                             "I just needed a minute\nto collect myself...", "I'm feeling better now."};
    const std::vector<std::string> fresh = {"Your Brother is driving me crazy!", "I need to get the stuffing made.",
                                            "Can you find me a loaf\nof bread for the stuffing?"};
    const std::vector<std::string_view> cooking = With(Prepared, {Flag::BrolloInOven});
    const std::vector<std::string_view> allServed =
        With(cooking, {Flag::ScaredPigeon, Flag::TwinsDistracted, Flag::YamsOnTable, Flag::MomFreakout});
    struct Case {
        std::vector<std::string_view> flags;
        bool birdWithMom;
        std::vector<std::string> lines;
        bool restartsTimer;
    };
    const std::vector<Case> cases = {
        {{}, false, fresh, true},
        {{Flag::AdultsSitting, Flag::KidsSitting}, false, {}, false},
        {{Flag::AdultsSitting}, false, {"Can you bring the kids\nto the table, please?"}, false},
        // Resting: the rebuild stops; a served bird no longer counts as waiting.
        {{Flag::MomFreakout}, false, resting, false},
        {{Flag::MomFreakout, Flag::BrolloCooked, Flag::BrolloOnTable}, false, resting, false},
        // The cooked bird waiting does not stop the rebuild, even with the table set.
        {With(cooking,
              {Flag::MomFreakout, Flag::BrolloCooked, Flag::TableIsSet, Flag::ScaredPigeon, Flag::TwinsDistracted}),
         false,
         {getBird, yams},
         true},
        {With(allServed, {Flag::TableIsSet}), false, better, true},
        // The doorbell stops the rebuild before the lines of the rules below it.
        {{Flag::HaveLadder}, false, {door}, false},
        {{Flag::ConsoleHasGorbwing, Flag::HaveBread, Flag::CanStuffBrollo},
         false,
         {"Can you see what your Dad\nis up to?", "We are going to need to extend the dining\ntable to fit everybody."},
         true},
        {{Flag::ConsoleHasGorbwing, Flag::HaveBread, Flag::CanStuffBrollo, Flag::DiningTableHasBoard, Flag::HaveLadder,
          Flag::LeonArrived},
         false,
         {"We need to make the dining room\ntable more presentable."},
         true},
        {cooking,
         false,
         {"Someone needs to distract\nthe twins!", "Those girls are keeping me\nfrom getting anything done!",
          "Your father needs to get\nthose potatoes peeled!", yams},
         true},
        {Prepared, true, {"The brollo is ready to be cooked!", "Uh oh! The brollo is too\nbig for our oven!"}, true},
        {Prepared, false, {}, true},
    };
    for (const Case& c : cases) {
        // A reminder just said: the timer stands at 0 until a rebuild reaches the end.
        SetFlags({});
        mom->UpdatePlayerRemind();
        mom->DoReminder();
        ASSERT_EQ(mom->PlayerRemindSeconds(), 0);

        SetFlags(c.flags);
        bird->SetRoom(c.birdWithMom ? mom->Room() : Rooms[1]);
        mom->UpdatePlayerRemind();
        std::vector<std::string> expected = c.lines;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Reminders(), expected) << c.flags.size() << " flags, first " << (c.flags.empty() ? "" : c.flags[0]);
        EXPECT_EQ(mom->PlayerRemindSeconds(), c.restartsTimer ? 100 : 0)
            << c.flags.size() << " flags, first " << (c.flags.empty() ? "" : c.flags[0]);
    }
}

TEST_F(MomTest, SheRemindsAfterHalfASecondInARowAndThenEveryThirtySeconds) {
    StartKitchen();
    const std::vector<std::string> fresh = {"Your Brother is driving me crazy!", "I need to get the stuffing made.",
                                            "Can you find me a loaf\nof bread for the stuffing?"};
    auto reminded = [&] { return mom->Speaking && std::find(fresh.begin(), fresh.end(), mom->Text()) != fresh.end(); };
    // The rebuild on joining the game made her due: half a second with the player in her room.
    ASSERT_EQ(Reminders().size(), 3u);
    StepSeconds(0.4f);
    Put(*Player, *Rooms[1], 20);  // a frame away breaks the half second
    StepSeconds(1.0f / 60);
    Put(*Player, *Rooms[0], 20);
    StepSeconds(0.4f);
    EXPECT_FALSE(mom->Speaking);
    ASSERT_TRUE(StepUntil(reminded, 0.2f));

    // The next one comes 30 seconds after it, and only with the player in the room.
    Put(*Player, *Rooms[1], 20);
    StepSeconds(31);
    EXPECT_FALSE(mom->Speaking);
    Put(*Player, *Rooms[0], 20);
    ASSERT_TRUE(StepUntil(reminded, 1));
    mom->ClearText();
    StepSeconds(29.5f);
    EXPECT_FALSE(mom->Speaking);
    ASSERT_TRUE(StepUntil(reminded, 1.2f));
    EXPECT_LT(mom->PlayerRemindSeconds(), 0.1f);
}

TEST_F(MomTest, TalkingToHerRemindsAtOnceOrAsksForTheCookedBird) {
    StartKitchen();
    StepSeconds(0.2f);
    EXPECT_FALSE(mom->Interact(*Player));
    EXPECT_TRUE(mom->Speaking);
    EXPECT_EQ(mom->PlayerRemindSeconds(), 0);

    // Everyone seated: nothing left to remind of, and talking changes nothing.
    SetFlags({Flag::AdultsSitting, Flag::KidsSitting});
    mom->UpdatePlayerRemind();
    mom->ClearText();
    StepSeconds(0.5f);
    mom->Interact(*Player);
    EXPECT_FALSE(mom->Speaking);
    EXPECT_GT(mom->PlayerRemindSeconds(), 0.4f);

    // Unless the cooked bird waits in her room.
    auto bird = Questrel::World::Make<Brollo::BrolloBird>();
    bird->SetRoom(mom->Room());
    bird->Cooked = true;
    mom->Interact(*Player);
    EXPECT_EQ(Said(*mom), "Can you please put the brollo\non the table?");
    EXPECT_EQ(mom->PlayerRemindSeconds(), 0);
}

}  // namespace
}  // namespace BrolloCharacterTest
