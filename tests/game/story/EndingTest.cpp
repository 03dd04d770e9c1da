// The end of the story: the kiddie table, entering the dining room with everyone seated, the
// dinner and the night scene step by step, the credits and their popups.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "adventure/rooms/Room.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "engine/graphics/JexAnimationSequence.h"
#include "engine/graphics/JexText.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/SitInChairBehavior.h"
#include "game/characters/Snowball.h"
#include "game/characters/UncleLeon.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Potatoes.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/BedParents.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/KiddieFurniture.h"
#include "game/objects/Lamp.h"
#include "game/objects/PlainFurniture.h"
#include "game/shooter/Slingshot.h"
#include "game/shooter/SlingshotUI.h"
#include "game/story/DiningRoom.h"
#include "game/story/EndCredits.h"
#include "game/story/EndSequence.h"
#include "game/story/StoryFlag.h"
#include "game/story/TableFoodItems.h"
#include "tests/game/story/StoryHarness.h"
#include "tests/launch/CaughtErrors.h"

namespace BrolloTest {
namespace {

using namespace Brollo;

// Runs the ending in coarse steps of a tenth of a second. Each test builds a world from a chosen
// set of story flags, puts the player in place and then steps until something shows, so times are
// measured in game seconds and not in frames.
class EndingTest : public StoryTest {
protected:
    // SecondsUntil adds this same value for each step, so its results come in tenths. The
    // tolerances of 0.15 and 0.25 in the tests therefore allow for one or two steps of delay.
    EndingTest() { stepSeconds = 0.1f; }
    void TearDown() override {
        // A caught exception would have cut its frame short, a failed part of a start left the world
        // without it.
        if (platform) {
            // A logged error fails the test even if every expectation in its body held. The log is
            // read before the base class tears down.
            for (const std::string& line : platform->LogLines())
                EXPECT_FALSE(TestLaunch::IsCaughtErrorLine(line)) << line;
        }
        StoryTest::TearDown();
    }

    /// Play starts from a save with exactly these flags (and the opening lines heard).
    void StartWith(std::vector<std::string_view> flags) {
        // Tests that loop over cases start several times. Without the wipe, a flag set for an
        // earlier case would still be in the save for the next one.
        Jexora::JexSaveState::DeleteAll();
        flags.push_back(StoryFlag::PlayedIntroText);
        for (std::string_view flag : flags) Jexora::JexSaveState::SetBool(std::string(flag), true);
        Jexora::JexSaveState::Save();
        // The first start in a test goes through StartPlay. Once a state exists that is past its
        // intro, entering "InGame" again and taking one step is enough to begin from the new save.
        if (InGame* state = InGame::Instance(); state && state->DidIntro) {
            Game().SetGameState("InGame");
            Step();
        } else {
            StartPlay();
        }
    }
    /// Play starts from a save of the whole story, but the flags named.
    void StartSaved(std::initializer_list<std::string_view> unset = {}) {
        // Takes the flags of StoryFlag::All less those in unset. Leaving out PlayedIntroText this
        // way has no effect, because StartWith adds it back.
        std::vector<std::string_view> flags;
        for (std::string_view flag : StoryFlag::All)
            if (std::find(unset.begin(), unset.end(), flag) == unset.end()) flags.push_back(flag);
        StartWith(flags);
    }
    /// The dining room becomes the current room, with the player in it or not.
    void EnterDiningRoom(bool withPlayer = true) {
        // The player is placed first and the room made current after that, so the player is
        // already inside when the room is entered. Without the player only the current room
        // changes, which is how a test shows the room with the player elsewhere.
        Questrel::Room& dining = State().GetRoom("DiningRoom");
        if (withPlayer) {
            Player().SetRoom(&dining);
            Player().X = dining.StartX + Px(20);
            // Y is the top edge, so taking the height off puts the feet on the middle of the
            // floor.
            Player().Y = dining.FloorMid() - Player().Height;
        }
        State().SetRoom(&dining, true);
    }
    template <class T>
    bool InScene() const {
        // The cast also matches classes derived from T, so this asks whether anything of that kind
        // is in the scene.
        for (const auto& object : State().Scene->Objects)
            if (dynamic_cast<T*>(object.get())) return true;
        return false;
    }
    static bool InScene(const Jexora::JexObject& wanted) {
        // Compares addresses, so another object of the same class does not count. A guest taken
        // out of the scene can still be asked about, as long as the object itself exists.
        InGame* state = InGame::Instance();
        for (const auto& object : state->Scene->Objects)
            if (object.get() == &wanted) return true;
        return false;
    }
    /// Game seconds until the condition holds, stepping; throws after the limit.
    float SecondsUntil(const std::function<bool()>& condition, float limit, const char* what) {
        // The condition is tested before the first step, so one that already holds gives 0. The
        // limit is tested before each further step; the throw ends the test where a loop on a
        // condition that never comes would hang it.
        float seconds = 0;
        while (!condition()) {
            if (seconds > limit) throw std::runtime_error(std::string("never came: ") + what);
            Step();
            seconds += stepSeconds;
        }
        return seconds;
    }
    // Needs a speaker, a line being said right now and the exact text, line breaks included. Text
    // left over from a finished line does not count.
    static bool Says(const Questrel::Speaker* speaker, const std::string& text) {
        return speaker && speaker->Speaking && speaker->Text() == text;
    }
    // Gives an empty name when there is no animation or no current sequence, so a comparison fails
    // where a null pointer would crash.
    static std::string SequenceOf(const Jexora::JexEntity& entity) {
        auto animation = entity.Animation();
        return animation && animation->CurrentSequence() ? animation->CurrentSequence()->Name : "";
    }
    // The key is down for one whole step and up for another, so that the game sees both the press
    // and the release. A press thus costs 0.2 game seconds.
    void Press(Platform::Key key) {
        platform->KeyDown(key);
        Step();
        platform->KeyUp(key);
        Step();
    }
};

TEST_F(EndingTest, TheKiddieTableMovesFromTheAtticToTheDiningRoomWithTheBirdInTheOven) {
    // The two sets of flags differ only in BrolloInOven, so whatever changes between the passes
    // hangs on that flag alone.
    for (bool cooking : {false, true}) {
        SCOPED_TRACE(cooking ? "in the oven" : "not yet in the oven");
        if (cooking)
            StartWith({StoryFlag::HaveBread, StoryFlag::ConsoleHasGorbwing, StoryFlag::CanStuffBrollo,
                       StoryFlag::HaveLadder, StoryFlag::LeonArrived, StoryFlag::StuffedBrollo,
                       StoryFlag::BrolloInOven});
        else
            StartWith({StoryFlag::HaveBread, StoryFlag::ConsoleHasGorbwing, StoryFlag::CanStuffBrollo,
                       StoryFlag::HaveLadder, StoryFlag::LeonArrived, StoryFlag::StuffedBrollo});
        auto furniture = State().GetRoom("DiningRoom").FindAllObjectsOfType<KiddieFurniture>();
        // Without a minimum, an empty list would let the loop below pass without checking a single
        // piece.
        ASSERT_GE(furniture.size(), 4u);
        for (KiddieFurniture* piece : furniture) {
            EXPECT_EQ(piece->Visible, cooking);
            // Collision has to follow visibility: a hidden table that still collided would block
            // the player with nothing to be seen.
            EXPECT_EQ(piece->CollisionEnabled(), cooking);
        }
        auto* pile = State().GetRoom("RoofRight").FindObjectOfType<KiddieFurniturePile>();
        ASSERT_NE(pile, nullptr);
        // The pile is the other half of the move, so it shows exactly when the dining room pieces
        // do not.
        EXPECT_EQ(pile->Visible, !cooking);
    }
}

TEST_F(EndingTest, EnteringTheDiningRoomStartsTheEndingOnlyWithTheKidsSeatedAndThePlayerThere) {
    // Each of the first two cases lacks one of the two conditions and the third has both, so
    // neither condition can start the ending alone.
    struct Case {
        const char* name;
        bool kidsSitting;
        bool playerThere;
        bool ends;
    };
    for (const Case& c : {Case{"adults only", false, true, false}, Case{"player elsewhere", true, false, false},
                          Case{"everyone seated", true, true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.kidsSitting)
            StartSaved();
        else
            StartSaved({StoryFlag::KidsSitting});
        EnterDiningRoom(c.playerThere);
        Step();
        // Comparing with c.ends checks both outcomes in one line: the opening line must be said in
        // the last case and must not be in the others.
        EXPECT_EQ(Says(&Player(), "Everyone is here!\nTime to eat!"), c.ends);
        EXPECT_EQ(Player().CanMove(), !c.ends);
        // Long enough for the line and the walk that come before EndSequence, and the other two
        // cases get the same time to show that it stays away.
        StepSeconds(10);
        EXPECT_EQ(InScene<EndSequence>(), c.ends);
    }
}

TEST_F(EndingTest, DinnerThenTheNightSceneWithThePieThenTheCreditsStepByStep) {
    StartSaved();
    EXPECT_FALSE(Game().MusicToPlay().has_value()) << "the in-game state plays no music";
    EnterDiningRoom();
    Questrel::Room& dining = State().GetRoom("DiningRoom");
    auto* chair = dining.FindObjectOfType<ExtraChairCenter>();
    ASSERT_NE(chair, nullptr);

    // The line, then the walk in front of the extra chair, then seated two pixels up.
    EXPECT_NEAR(SecondsUntil([&] { return !Player().Speaking; }, 5, "the end of the line"), 3, 0.15f);
    // A depth 0.001 below the chair's puts the player just in front of it. The check comes right
    // after the line ends, so the walk must already have set it.
    EXPECT_FLOAT_EQ(Player().Depth(), chair->Depth() - 0.001f);
    // The walk ends in the first frame in which the player's middle reaches the chair's: it was
    // short of it the frame before and is at or past it now, by at most that frame's travel.
    const float start = Player().MidX();
    float before = start;
    float last = start;
    // The condition also records the path. It notes a changed position before it looks for
    // EndSequence, so the move of the arrival frame is still caught: last is then the final
    // position and before the one just ahead of it.
    SecondsUntil(
        [&] {
            if (Player().MidX() != last) {
                before = last;
                last = Player().MidX();
            }
            return InScene<EndSequence>();
        },
        10, "the arrival at the chair");
    EXPECT_EQ(Player().DX, 0);
    // The sign lets the same two checks serve a walk from either side. With the chair at 100 and a
    // start at 80, positions 98 and then 101 give -2 and 1; from 120, positions 102 and then 99
    // also give -2 and 1.
    const float way = chair->MidX() > start ? 1.0f : -1.0f;
    EXPECT_LT((before - chair->MidX()) * way, 0);
    EXPECT_GE((Player().MidX() - chair->MidX()) * way, 0);
    EXPECT_FLOAT_EQ(Player().Y, dining.FloorMid() - Player().Height - Px(2));

    // Dinner: eating, three lines, the fade; the night scene 21 seconds after the arrival.
    float t = 0;
    // EndSequence has only just joined the scene; the dinner's effects are looked for after one
    // more step, which counts towards t.
    Step();
    t += stepSeconds;
    EXPECT_TRUE(SitInChairBehavior::Eat);
    // t is a running total from the arrival, so 2, 6, 10 and 21 are times since then and not gaps.
    // The limit passed to each wait covers that wait alone.
    t += SecondsUntil([] { return Says(Mom::Instance.Get(), "Happy Thanksgiving!"); }, 5, "Mom's line");
    EXPECT_NEAR(t, 2, 0.25f);
    t += SecondsUntil([] { return Says(Dad::Instance.Get(), "Let's eat!"); }, 5, "Dad's line");
    EXPECT_NEAR(t, 6, 0.25f);
    t += SecondsUntil([] { return Says(UncleLeon::Instance.Get(), "Pass the potatoes!"); }, 5, "Leon's line");
    EXPECT_NEAR(t, 10, 0.25f);
    t += SecondsUntil([this] { return State().TimeOfDay == 23; }, 12, "the night");
    EXPECT_NEAR(t, 21, 0.25f);

    // The night scene: only the player and the cat, by the pie on the kitchen table.
    for (const Jexora::JexObject* guest : std::vector<const Jexora::JexObject*>{
             Mom::Instance.Get(), Dad::Instance.Get(), UncleLeon::Instance.Get(), Granny::Instance.Get(),
             CousinTina::Instance.Get(), CousinNina::Instance.Get(), Peabody::Instance.Get()}) {
        // The guests still exist through their Instance after leaving the scene, which is what
        // lets them be looked up by address. A null one must stop the test before it is
        // dereferenced.
        ASSERT_NE(guest, nullptr);
        EXPECT_FALSE(InScene(*guest));
    }
    EXPECT_FALSE(InScene<MrPickles>());
    Questrel::Room& kitchen = State().GetRoom("Kitchen");
    auto* table = kitchen.FindObjectOfType<Table>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Player().Room(), &kitchen);
    EXPECT_EQ(State().CurrentRoom(), &kitchen);
    // The player stands one art pixel inside the table's right edge, turned left, and the cat 14
    // art pixels further left, turned right, so the two face each other.
    EXPECT_FLOAT_EQ(Player().MidX(), table->BoundingBox().Right() - Px(1));
    EXPECT_FLOAT_EQ(Player().Y + Player().Height, kitchen.FloorMid());
    EXPECT_EQ(SequenceOf(Player()), "WalkLeft");
    EXPECT_FLOAT_EQ(Player().Depth(), 0.5f);
    Snowball& cat = *Snowball::Instance;
    EXPECT_EQ(cat.Room(), &kitchen);
    EXPECT_FLOAT_EQ(cat.MidX(), Player().MidX() - Px(14));
    EXPECT_EQ(SequenceOf(cat), "WalkRight");
    EXPECT_FLOAT_EQ(cat.Depth(), 0.5f);
    // The pie on the kitchen table is the table's own Item, while the separate PumpkinPieFoodItem
    // is hidden, so only one pie shows.
    EXPECT_NE(dynamic_cast<PumpkinPie*>(table->Item), nullptr);
    EXPECT_FALSE(PumpkinPieFoodItem::Instance->Visible);
    EXPECT_FALSE(Potatoes::Instance->Visible);
    for (auto* dish : dining.FindAllObjectsOfType<TableFoodItem>()) EXPECT_FALSE(dish->Visible);
    EXPECT_EQ(SequenceOf(*BedParents::Instance), "MomInBed");
    EXPECT_FLOAT_EQ(State().GetRoom("Hallway").LightLevel(), 0.4f);
    EXPECT_FLOAT_EQ(State().GetRoom("BedroomParents").LightLevel(), 0.4f);
    EXPECT_FLOAT_EQ(State().GetRoom("LivingRoom").LightLevel(), 0.4f) << "the television no longer lights it";
    EXPECT_FALSE(State().GetRoom("RoofRight").FindObjectOfType<Lamp>()->On);
    // With no entity in focus nothing pulls the camera back to the player, which leaves it free
    // for the pan that follows.
    EXPECT_EQ(State().CameraFocusEntity, nullptr);
    EXPECT_TRUE(State().FixCameraToGround);
    EXPECT_FALSE(State().CenterCameraOnEntity);

    // Six seconds on the camera pans left until the kitchen's middle is in the picture's.
    const float panStart = State().Scene->CameraX();
    // t starts afresh here, so the 6 seconds count from the start of the night and not from the
    // arrival at the chair.
    t = SecondsUntil([this] { return State().Scene->CameraDX() != 0; }, 8, "the pan");
    EXPECT_NEAR(t, 6, 0.25f);
    EXPECT_FLOAT_EQ(State().Scene->CameraDX(), -Px(10));
    SecondsUntil([] { return Says(InGame::Instance()->Player, "Everyone forgot about the\npumpkin pie except me!"); },
                 60, "the player's line after the pan");
    EXPECT_EQ(State().Scene->CameraDX(), 0);
    for (const char* room : {"Hallway", "BedroomParents", "LivingRoom"})
        EXPECT_FLOAT_EQ(State().GetRoom(room).LightLevel(), 0.4f) << room << ", while the night lasts";
    EXPECT_LT(State().Scene->CameraX(), panStart);
    // The picture's middle is CameraX plus half the screen width. It must have passed the
    // kitchen's middle, but by less than two art pixels: the pan stops in the step that crosses
    // the mark and does not run on.
    EXPECT_LT(State().Scene->CameraX() + static_cast<float>(Game().ScreenWidth()) / 2, kitchen.MidX());
    EXPECT_GT(State().Scene->CameraX() + static_cast<float>(Game().ScreenWidth()) / 2, kitchen.MidX() - Px(2));

    // Then the pie, the cat, the music and the credits, each step after the one before.
    EXPECT_NEAR(SecondsUntil([] { return Says(InGame::Instance()->Player, "All mine!"); }, 8, "All mine!"), 6, 0.25f);
    // Every wait starts where the last one ended, so 6, 1, 3, 8.1 and 1 are gaps, about 19 seconds
    // in all from the player's line to the credits.
    EXPECT_NEAR(SecondsUntil([&] { return SequenceOf(cat) == "JumpRight"; }, 3, "the cat's jump"), 1, 0.25f);
    // Still silent at the jump, so the next wait really measures the start of the music.
    EXPECT_FALSE(Game().MusicToPlay().has_value());
    EXPECT_NEAR(SecondsUntil([this] { return Game().MusicToPlay() == std::optional<std::string>("Clairdelune"); }, 5,
                             "the music"),
                3, 0.25f);
    // Removals take effect in the frame after.
    EXPECT_NEAR(SecondsUntil([this] { return State().Scene->Objects.size() == 1; }, 10, "the empty scene"), 8.1f,
                0.25f);
    // The one object left is the sequence itself. It has to survive the clearing, since it still
    // has the credits to add a second later.
    EXPECT_TRUE(InScene<EndSequence>());
    EXPECT_EQ(State().Scene->CameraX(), 0);
    EXPECT_EQ(State().Scene->CameraY(), 0);
    EXPECT_EQ(Game().BackgroundColor, Jexora::JexColor::Black);
    EXPECT_NEAR(SecondsUntil([this] { return InScene<EndCredits>(); }, 3, "the credits"), 1, 0.25f);
    EXPECT_TRUE(InScene<EndSequence>()) << "the sequence stays after its last step";
}

TEST_F(EndingTest, TheAimButtonGoesWhenTheEndingTakesThePlayerOut) {
    StartSaved();
    auto* table = State().GetRoom("BackRoomBasement").FindObjectOfType<EndTable>();
    ASSERT_NE(table, nullptr);
    auto* shooter = dynamic_cast<Slingshot*>(table->Item);
    ASSERT_NE(shooter, nullptr);
    ASSERT_TRUE(shooter->IsBrusselShooter);
    ASSERT_NE(shooter->Pickup(Player(), false), nullptr);
    // Pickup's result is checked only for null; the shooter is put in the player's hand here.
    Player().CarriedItem = shooter;
    Step();
    // Refers to the state's own panel, so the later checks see the same button as it changes.
    const auto& button = State().SlingshotPanel();
    ASSERT_TRUE(button->Visible()) << "shown while the player holds the loaded shooter";

    EnterDiningRoom();
    // Room for the line of 3 seconds, a walk of up to 10 and the 21 seconds of dinner, 34 in all.
    SecondsUntil([this] { return State().TimeOfDay == 23; }, 40, "the night");
    EXPECT_TRUE(button->Visible()) << "the player still holds it at night";
    // The pan alone may take up to 60 seconds, with 6 before it and about 19 after.
    SecondsUntil([this] { return InScene<EndCredits>(); }, 120, "the credits");
    EXPECT_FALSE(button->Visible()) << "nobody holds it once the player is out of the scene";
}

TEST_F(EndingTest, TheCreditsPauseForThePopupAndEndInTheMainMenu) {
    // With the kids not seated the ending cannot start by itself and add credits of its own.
    StartSaved({StoryFlag::KidsSitting});
    // As the ending leaves it: nothing in the scene but the credits.
    State().Scene->RemoveAllObjects();
    // The test keeps its own pointer, so the credits can still be asked for Finished after they
    // have left the scene.
    auto credits = std::make_shared<EndCredits>();
    State().Scene->AddObject(credits);
    StepSeconds(2);

    // "Interrupt" pauses the scroll under the popup; "Close" goes on from there.
    Press(Platform::Key::X);
    EXPECT_TRUE(Game().Paused());
    ASSERT_EQ(State().PopupCount(), 1);
    // Read with the popup already open, so two paused seconds must leave it exactly the same.
    const float scrolled = credits->CreditText().Y;
    StepSeconds(2);
    EXPECT_FLOAT_EQ(credits->CreditText().Y, scrolled);
    Press(Platform::Key::X);
    EXPECT_EQ(State().PopupCount(), 0);
    EXPECT_FALSE(Game().Paused());
    EXPECT_EQ(Game().CurrentGameStateName(), "InGame");
    StepSeconds(1);
    EXPECT_LT(credits->CreditText().Y, scrolled);
    // An upper bound of 7.5 art pixels: the text goes on from where it stopped and does not make
    // up for the time spent paused.
    EXPECT_GT(credits->CreditText().Y, scrolled - Px(5) * 1.5f);

    // "Main Menu" closes the popup and opens the pause menu; back from it, the scroll goes on.
    Press(Platform::Key::X);
    ASSERT_EQ(State().PopupCount(), 1);
    Press(Platform::Key::C);
    EXPECT_EQ(State().PopupCount(), 0);
    EXPECT_EQ(Game().CurrentGameStateName(), "PauseMenu");
    Press(Platform::Key::Escape);
    ASSERT_EQ(Game().CurrentGameStateName(), "InGame");
    // Leaving the pause menu must lift the pause too, or the scroll would never reach its end
    // below.
    EXPECT_FALSE(Game().Paused());

    // Scrolled away, the credits leave the closing popup, whose "Main Menu" stays up.
    SecondsUntil([&] { return !InScene(*credits); }, 200, "the end of the credits");
    EXPECT_TRUE(credits->Finished);
    ASSERT_EQ(State().PopupCount(), 1);
    Press(Platform::Key::C);
    // The earlier popup took this key for "Main Menu"; the closing one ignores it and waits for
    // the other key.
    EXPECT_EQ(State().PopupCount(), 1) << "\"Main Menu\" is on \"ContinueOrBack\" only";
    Press(Platform::Key::X);
    EXPECT_EQ(Game().CurrentGameStateName(), "PauseMenu");
    EXPECT_EQ(State().PopupCount(), 1);
}

}  // namespace
}  // namespace BrolloTest
