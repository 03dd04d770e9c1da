/*
 * Drives the two kinds of credits frame by frame and checks their timing, text and end. The scene
 * tests add the object to the game and count frames at 60 per second, while the phase and centring
 * tests skip the scene and call Reset and Update by hand. Finishing is checked from three sides:
 * the Finished flag, a single call of FinishAction, and the object leaving the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/JexScene2D.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexText.h"
#include "engine/ui/FadeCredits.h"
#include "engine/ui/ScrollingCredits.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

TEST(FadeCredits, LinesFadeInTurnAndFinishOnce) {
    UIHarness h;
    auto credits = std::make_shared<FadeCredits>();
    credits->Credits = {"One", "Two", "Three"};
    credits->SetTextColor(JexColor(255, 200, 100, 255));
    credits->RemoveFromSceneOnFinish = true;
    int finished = 0;
    credits->FinishAction = [&] { ++finished; };
    h.Game().AddObject(credits);
    int frame = 0;
    // Takes a time since the start, not a duration: frame carries over between calls, so
    // runTo(2.5f) stops at frame 150 and a later call runs only the difference.
    auto runTo = [&](float seconds) {
        while (frame < static_cast<int>(seconds * 60)) {
            h.Step();
            ++frame;
        }
    };
    runTo(2.5f);
    EXPECT_EQ(credits->FadeState(), ECreditFadeState::Out);
    EXPECT_EQ(credits->CreditText().Color.A, TruncateToByte(credits->Alpha() * 255));
    EXPECT_EQ(credits->CreditText().Color.G, 200);
    runTo(3.95f);
    EXPECT_EQ(credits->CreditText().Text(), "One");
    runTo(4.2f);
    EXPECT_EQ(credits->CreditText().Text(), "Two");
    // A line lasts about four seconds, so three end near 12 s; 11.8 and 12.3 leave room for the
    // time dropped at phase changes.
    runTo(11.8f);
    EXPECT_FALSE(credits->Finished);
    runTo(12.3f);
    EXPECT_TRUE(credits->Finished);
    EXPECT_EQ(credits->CreditText().Text(), "");
    runTo(13);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(std::count(h.Game().Scene()->Objects.begin(), h.Game().Scene()->Objects.end(), credits), 0);

    auto empty = std::make_shared<FadeCredits>();
    EXPECT_THROW(empty->Reset(), InvalidOperation);
}

TEST(FadeCredits, PhasesDropTheirOvershoot) {
    UIHarness h;
    FadeCredits credits;
    credits.Credits = {"Only"};
    credits.Reset();
    credits.Update(0.5f);
    EXPECT_FLOAT_EQ(credits.Alpha(), 0.5f);
    credits.Update(0.6f);  // past the fade-in: the extra 0.1 s is dropped
    EXPECT_EQ(credits.FadeState(), ECreditFadeState::Show);
    credits.Update(1.01f);
    EXPECT_EQ(credits.FadeState(), ECreditFadeState::Out);
    // Carried-over time would show here: 0.1 s from the fade-in and 0.01 s from the hold would
    // leave alpha at 0.39, not 0.5.
    credits.Update(0.5f);
    EXPECT_FLOAT_EQ(credits.Alpha(), 0.5f);
}

TEST(FadeCredits, CentredLinesSitInTheMiddleOfTheScreen) {
    UIHarness h;
    auto credits = std::make_shared<FadeCredits>();
    credits->Credits = {"A centred credit"};
    credits->Centered = true;
    credits->Reset();
    const JexText& text = credits->CreditText();
    EXPECT_GT(text.Width, 0);
    EXPECT_FLOAT_EQ(credits->X(), (1280 - text.Width) * 0.5f);
    EXPECT_FLOAT_EQ(credits->Y(), (720 - text.Height) * 0.5f);
}

TEST(ScrollingCredits, ScrollsOffTheTopThenFinishesOnce) {
    UIHarness h;
    auto credits = std::make_shared<ScrollingCredits>();
    credits->SetCredits({"Made by", "Harvelin", "", "Thanks for playing"});
    credits->ScrollSpeed = 400;
    int finished = 0;
    credits->FinishAction = [&] { ++finished; };
    h.Game().AddObject(credits);
    h.Step();
    EXPECT_EQ(credits->CreditText().Text(), "Made by\nHarvelin\n\nThanks for playing\n");
    EXPECT_FLOAT_EQ(credits->CreditText().X, 128);
    const float height = credits->CreditText().Height;
    // The text travels the screen height plus its own: at a height of 80 that is 800 / 400 * 60 =
    // 120 frames. With the one step already taken, the checks fall two frames before that count
    // and three after.
    const int frames = static_cast<int>((720 + height) / 400 * 60);
    h.Step(frames - 3);
    EXPECT_FALSE(credits->Finished);
    h.Step(5);
    EXPECT_TRUE(credits->Finished);
    h.Step(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(std::count(h.Game().Scene()->Objects.begin(), h.Game().Scene()->Objects.end(), credits), 0);
}
