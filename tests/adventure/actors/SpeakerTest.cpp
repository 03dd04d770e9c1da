/*
 * Checks how long a spoken line lasts, what its callbacks do when it runs out, is cleared or is
 * replaced, and where its bubble is drawn. The fixture puts the player and a second actor, mom, in
 * the hall, and time passes only as the tests step the harness, 60 frames to the second. Callbacks
 * push names into a list or count up, so a test can compare which ones ran and in what order. The
 * bubble test steps aside from this and draws a bubble of its own against the camera and the
 * prompts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/TextBubble.h"
#include "adventure/hud/ActionContextDisplay.h"
#include "engine/graphics/JexText.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

class SpeakerTest : public ::testing::Test {
protected:
    AdventureHarness harness;
    FixtureWorld world;
    // Not an owner: the scene holds the actor, so a test that removes her must keep a shared_ptr
    // to go on using this.
    BehavingActor* mom = nullptr;

    AdventurePlayer& Player() { return *world.Player; }

    void SetUp() override {
        harness.StartInGame([this](FixtureState& state) {
            world = FixtureWorld::WithPlayer(state);
            auto actor = World::Make<BehavingActor>("Actor");
            actor->SetRoom(world.Hall);
            actor->X = 90 * P;
            actor->Y = world.Hall->FloorMid() - actor->Height;
            state.Scene->AddObject(actor);
            mom = actor.get();
        });
        harness.Step();
    }
    /// Frames until the speaker falls silent, at most limit.
    int FramesUntilSilent(Speaker& speaker, int limit) {
        int frames = 0;
        // Speaking is tested between frames, so a line started by the previous line's end action
        // continues the same count. A result equal to limit can mean that the speaker is still
        // talking.
        while (speaker.Speaking && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(SpeakerTest, DefaultDurationsFollowTheLength) {
    // Twelve characters take a second, so 60 give 5 s. Ten would give less than one second and are
    // raised to the minimum of 3 s, as is the empty text.
    EXPECT_FLOAT_EQ(Speaker::DefaultSeconds(std::string(60, 'a')), 5);
    EXPECT_FLOAT_EQ(Speaker::DefaultSeconds(std::string(10, 'a')), 3);
    EXPECT_FLOAT_EQ(Speaker::DefaultSeconds(""), 3);
    // Characters, not bytes: 72 two-byte letters count 72.
    std::string umlauts;
    // Counting bytes would see 144 of them and give 12 s instead of 6.
    for (int i = 0; i < 72; ++i) umlauts += "\xC3\xA4";
    EXPECT_FLOAT_EQ(Speaker::DefaultSeconds(umlauts), 6);
}

TEST_F(SpeakerTest, ALineEndsOnTimeAndReportsOnlyTheLastOfAChain) {
    FixtureState& state = harness.State();
    mom->SayText("Dinner!");  // 3 s
    const int frames = FramesUntilSilent(*mom, 400);
    // 3 s at 60 frames a second are 180 frames; the tolerance allows for the frames on which the
    // line starts and ends.
    EXPECT_NEAR(frames, 180, 2);
    ASSERT_EQ(state.SaidTexts.size(), 1u);
    EXPECT_EQ(state.SaidTexts.back(), "Dinner!");
    EXPECT_EQ(world.Hall->SecondsSinceLastSpeech, 0);  // held at 0 while she spoke

    // The whole list is compared below, so the entry for the first line has to go.
    state.SaidTexts.clear();
    mom->SayText("First", 0.5f, [this] { mom->SayText("Second", 0.5f); });
    FramesUntilSilent(*mom, 200);
    EXPECT_EQ(state.SaidTexts, std::vector<std::string>{"Second"});

    // A replaced line's end action is dropped.
    int ended = 0;
    mom->SayText("Old", 0.2f, [&ended] { ++ended; });
    mom->SayText("New", 0.2f);
    // Both lines last about 12 frames, so 100 frames would also have shown a late run of the old
    // action.
    FramesUntilSilent(*mom, 100);
    EXPECT_EQ(ended, 0);
}

TEST_F(SpeakerTest, AFreezePassesToTheReplacingLineAndClearTextThaws) {
    Player().SayText("Hold still", 0.5f, true, nullptr);
    EXPECT_TRUE(Player().Frozen);
    // This line does not ask for a freeze itself. It takes over the one already in force, and so
    // must also lift it when it ends.
    Player().SayText("Still holding", 0.5f);
    EXPECT_TRUE(Player().Frozen);
    EXPECT_TRUE(Player().FreezingLine());
    FramesUntilSilent(Player(), 100);
    EXPECT_FALSE(Player().Frozen);
    EXPECT_TRUE(Player().CanMove());

    Player().SayText("Wait", 5, true, nullptr);
    // The thaw is immediate: no frame is stepped before the checks.
    Player().ClearText();
    EXPECT_FALSE(Player().Speaking);
    EXPECT_FALSE(Player().Frozen);
    // A plain line cleared leaves a freeze of other origin alone.
    Player().Freeze();
    Player().SayText("Hm", 5);
    EXPECT_FALSE(Player().FreezingLine());
    Player().ClearText();
    EXPECT_TRUE(Player().Frozen);
}

TEST_F(SpeakerTest, AHoldingLineReleasesOnceWhicheverWayItEnds) {
    struct Case {
        const char* ending;
        std::function<void()> end;
        bool endActionRuns;
    };
    FixtureState& state = harness.State();
    // Keeps mom alive once the scene has let go of her, so the raw pointer stays valid and she can
    // be added back after the loop.
    std::shared_ptr<JexObject> kept = mom->shared_from_this();
    const Case cases[] = {
        {"runs out", [this] { FramesUntilSilent(*mom, 300); }, true},
        {"cleared", [this] { mom->ClearText(); }, false},
        {"replaced", [this] { mom->SayText("Something else", 0.5f); }, false},
        // Last: the speaker stays out of the game.
        {"the speaker leaves the game",
         [&state, kept] {
             state.Scene->RemoveObject(kept);
             state.Scene->UpdateObjectList();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        std::vector<std::string> events;
        mom->SayTextHolding(
            "Stay there!", 1, [&events] { events.push_back("released"); }, [&events] { events.push_back("ended"); });
        EXPECT_TRUE(mom->HoldingLine());
        c.end();
        // Twice the length of the held line, and enough for the replacing line to finish too. A
        // second release or a late end action would show up in events, which the callbacks hold by
        // reference.
        harness.Step(120);
        EXPECT_FALSE(mom->HoldingLine());
        // Running out releases first and then runs the end action. The other endings release
        // without it.
        if (c.endActionRuns)
            EXPECT_EQ(events, (std::vector<std::string>{"released", "ended"}));
        else
            EXPECT_EQ(events, std::vector<std::string>{"released"});
    }
    // A line said in the release itself is shown, and holds nothing.
    state.Scene->AddObject(kept, true);
    mom->SayTextHolding(
        "Stay there!", 1, [this] { mom->SayText("Off you go."); }, nullptr);
    // Clearing triggers the release, which speaks at once; the clear must not wipe out that new
    // line.
    mom->ClearText();
    EXPECT_EQ(mom->Speaking ? mom->Text() : "", "Off you go.");
    EXPECT_FALSE(mom->HoldingLine());
}

TEST_F(SpeakerTest, AHoldingLineThatRunsOutEndsWithItsOwnEndActionWhenTheReleaseSpeaks) {
    std::vector<std::string> events;
    // The release comes before the end action, so its SayText installs a new line and a new end
    // action while the old line is still ending. The old action has to survive that.
    mom->SayTextHolding(
        "Stay there!", 0.5f,
        [this, &events] { mom->SayText("Off you go.", 1, [&events] { events.push_back("next"); }); },
        [&events] { events.push_back("ended"); });
    // The held line takes about 30 frames and the next one 60, so this stops at the limit with the
    // second line half spoken.
    FramesUntilSilent(*mom, 60);
    EXPECT_EQ(events, std::vector<std::string>{"ended"}) << "the line's own end action, not the next line's";
    ASSERT_TRUE(mom->Speaking);
    EXPECT_EQ(mom->Text(), "Off you go.");
    FramesUntilSilent(*mom, 120);
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "next"}));
}

TEST_F(SpeakerTest, OnlyVisibleSpeakersInTheCurrentZoneAreDrawnButTheClockRunsOn) {
    EXPECT_TRUE(mom->CanSpeak());
    EXPECT_TRUE(Player().CanSpeak());
    mom->X = world.Hall->StartX + 2000 * P;  // same zone, off camera
    EXPECT_FALSE(mom->CanSpeak());
    mom->SayText("Anyone?", 1);
    // She is off camera, yet one second of speech still takes about 60 frames.
    EXPECT_NEAR(FramesUntilSilent(*mom, 200), 60, 2);
    mom->SetRoom(world.Garden);
    mom->X = world.Garden->StartX + 10 * P;
    mom->Y = world.Garden->FloorMid() - mom->Height;
    EXPECT_FALSE(mom->CanSpeak());
    // Changing the player's room is enough for this check; no frame is stepped in between.
    world.Player->SetRoom(world.Garden);
    EXPECT_TRUE(Player().CanSpeak());
}

TEST_F(SpeakerTest, TheBubbleKeepsToTheScreenAndBelowThePrompts) {
    FixtureState& state = harness.State();
    TextBubble bubble;
    // The bubble is never added to the scene. It gets the scene for its camera, and the test calls
    // Draw itself.
    bubble.SetScene(state.Scene);
    const float cameraX = state.Scene->CameraX();
    const float cameraY = state.Scene->CameraY();
    const float screen = static_cast<float>(harness.Game().ScreenWidth());
    bubble.Text->Width = 300;
    bubble.Text->Height = 20;
    // Centred here, a text 300 wide would start 140 left of the camera's edge, so it is pushed in
    // to the left margin. Vertically 200 - 20 = 180 fits and stays.
    bubble.XCenter = cameraX + 10;
    bubble.YBottom = cameraY + 200;
    bubble.Draw();
    EXPECT_FLOAT_EQ(bubble.Text->X, cameraX + 2 * P);
    EXPECT_FLOAT_EQ(bubble.Text->Y, cameraY + 180);
    // Too wide to respect both margins: the right one wins and the text runs off the left side.
    bubble.Text->Width = 2000;
    bubble.Draw();
    EXPECT_FLOAT_EQ(bubble.Text->X, cameraX + screen - 2 * P - 2000);

    auto thing = World::Make<Thing>();
    Place(*world.Hall, thing, 45);  // the player stands at it: its prompt shows
    harness.Step(4);
    EXPECT_EQ(state.ActionContextDisplay->InteractText(), "Use Thing");
    ASSERT_TRUE(state.ActionContextDisplay->Visible());
    const float bottom = state.ActionContextDisplay->ContentLayout().Bottom();
    // With a bottom of 0 the last check would equal the plain screen top and prove nothing about
    // the prompts.
    ASSERT_GT(bottom, 0);
    // Read again, since the camera may have moved during the frames just stepped.
    const float viewY = state.Scene->CameraY();
    // A bottom at 5 with a height of 20 puts the top 15 above the screen, so it is held at the
    // screen's edge, or at the prompts' lower edge once AvoidActionContext is set.
    bubble.YBottom = viewY + 5;
    bubble.Draw();
    EXPECT_FLOAT_EQ(bubble.Text->Y, viewY);
    bubble.AvoidActionContext = true;
    bubble.Draw();
    EXPECT_FLOAT_EQ(bubble.Text->Y, viewY + bottom);
}

}  // namespace
}  // namespace QuestrelTest
