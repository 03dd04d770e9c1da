/*
 * Checks how a game begins. The intro runs on a new world without the save, and whether it is
 * skipped or left to run out, it ends in a restart that loads the save. Play then opens with the
 * player's lines, which hold the player still and are not repeated once PlayedIntroText is set.
 */
#include "adventure/rooms/Room.h"
#include "engine/ui/DialogButton.h"
#include "game/story/StoryFlag.h"
#include "tests/game/story/StoryHarness.h"

namespace BrolloTest {
namespace {

using namespace Brollo;

void Press(Platform::HeadlessPlatform& platform, Platform::Key key) {
    platform.KeyDown(key);
    platform.Step();
    platform.KeyUp(key);
    platform.Step();
}

TEST_F(StoryTest, TheIntroShowsANewWorldAndSkippingItRestoresTheSave) {
    // HaveBread serves as the marker that the saved story is back after the skip.
    SaveFlags({StoryFlag::HaveBread, StoryFlag::PlayedIntroText});
    StartIntro();
    ASSERT_TRUE(State().InIntro);
    EXPECT_FALSE(State().SaveStateLoaded);
    EXPECT_EQ(State().CurrentRoom(), &State().GetRoom("PeabodyBackyard"));
    ASSERT_NE(State().SkipIntroButton(), nullptr);
    EXPECT_FALSE(State().SkipIntroButton()->Visible());

    // The first press only shows "Skip"; pressing it ends the intro and the restart loads the save.
    Press(*platform, Platform::Key::X);
    EXPECT_TRUE(State().SkipIntroButton()->Visible());
    EXPECT_TRUE(State().InIntro);
    Press(*platform, Platform::Key::C);
    // The restart is not finished within the key press itself, so two more steps are given.
    Step(2);
    EXPECT_FALSE(State().InIntro);
    EXPECT_TRUE(State().SaveStateLoaded);
    EXPECT_TRUE(Flag(StoryFlag::HaveBread));
    EXPECT_EQ(State().CurrentRoom(), &State().GetRoom("Bedroom"));
}

TEST_F(LongStoryTest, LeftAloneTheIntroRestartsAfterTheTitlesAndTheFade) {
    StartIntro();
    // The crow's flight, 15 seconds of titles and 3 of fading.
    for (int frame = 0; frame < 600 && State().InIntro; ++frame) Step();
    // The loop also ends after 600 steps, so this tells a finished intro from one that ran out of
    // steps.
    EXPECT_FALSE(State().InIntro);
    EXPECT_TRUE(State().SaveStateLoaded);
}

TEST_F(LongStoryTest, TheOpeningLinesPlayUntilTheyHaveBeenHeardOnce) {
    StartPlay();
    Questrel::Room& bedroom = State().GetRoom("Bedroom");
    EXPECT_EQ(Player().Room(), &bedroom);
    EXPECT_TRUE(Player().Frozen);
    EXPECT_EQ(Player().Text(), "Thanksgiving!");
    StepSeconds(2.1f);
    EXPECT_EQ(Player().Text(), "Granny, Uncle Leon, and\nthe twins are coming for dinner.");
    StepSeconds(9.2f);
    EXPECT_TRUE(Flag(StoryFlag::PlayedIntroText));
    EXPECT_FALSE(Player().Frozen);

    // A later start goes straight to play.
    Game().SetGameState("InGame");
    // Here the flag comes from hearing the lines in this same test, not from a prepared save.
    Step();
    EXPECT_FALSE(Player().Frozen);
    EXPECT_FALSE(Player().Speaking);
}

}  // namespace
}  // namespace BrolloTest
