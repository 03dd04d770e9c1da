/*
 * Checks the HUD by its values instead of its pixels: the scale of touch buttons, the action
 * prompts, the colour of the sky and the drifting of clouds. The prompt tests drive a display in a
 * bare harness, while the sky and cloud tests run in a fixture world and the colour table is asked
 * directly. The button scale and the sky gradient switch are shared by the whole process, so the
 * tests that change them set them back at the end.
 */
#include <gtest/gtest.h>

#include "adventure/hud/ActionContextDisplay.h"
#include "adventure/hud/Cloud.h"
#include "adventure/hud/ScalableTouchButton.h"
#include "adventure/hud/ScalableUI.h"
#include "adventure/hud/TimeOfDayColor.h"
#include "engine/ui/BorderedTouchButton.h"
#include "engine/ui/ImageElement.h"
#include "tests/adventure/FixtureWorld.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

TEST(ScalableUITest, TheButtonScaleFollowsTheScreensDensity) {
    struct Case {
        float dpi;
        float scale;
    };
    // The first two cases equal dpi / 40. For 130 that would be 3.25, yet 4 is expected.
    for (const Case& c : {Case{320, 8}, Case{200, 5}, Case{130, 4}}) {
        Platform::HeadlessOptions options = AdventureHarness::Options();
        options.Dpi = c.dpi;
        AdventureHarness harness(options);
        // Without this the scale could still be the one worked out for the harness before. The
        // second reset, at the end of the round, keeps this case's scale from reaching later
        // tests.
        ScalableUI::ResetScale();
        EXPECT_FLOAT_EQ(ScalableUI::Scale(), c.scale) << c.dpi << " dpi";
        ScalableTouchButton button("Back", "Crate");
        EXPECT_FLOAT_EQ(button.Image()->Scale, c.scale);
        EXPECT_FLOAT_EQ(button.Image()->Alpha(), ScalableTouchButton::UnpressedAlpha);
        EXPECT_TRUE(button.AllowMultiTouch);
        ScalableUI::ResetScale();
    }
}

class ActionContextDisplayTest : public ::testing::Test {
protected:
    // Declared before the display, so the harness exists when the display is built and outlives
    // it.
    AdventureHarness harness;
    std::shared_ptr<ActionContextDisplay> display = std::make_shared<ActionContextDisplay>(
        nullptr, JexColor::Yellow, JexColor::White, EActionContextDisplayType::Keyboard);

    JexUI& UI() { return *harness.Game().UserInterface(); }
};

TEST_F(ActionContextDisplayTest, ShowsHidesAndAsksForLayoutOnlyOnChange) {
    EXPECT_FALSE(display->Visible());
    EXPECT_FLOAT_EQ(display->Alpha(), 0);
    // Cleared before a call under test, so that the flag found afterwards can only come from that
    // call.
    UI().SetNeedLayoutUpdate(false);
    display->SetText("Open Door", "");
    EXPECT_TRUE(display->Visible());
    EXPECT_FLOAT_EQ(display->Alpha(), 1);
    EXPECT_TRUE(display->InteractButton()->Visible());
    EXPECT_FALSE(display->ItemButton()->Visible());
    EXPECT_TRUE(UI().NeedLayoutUpdate());

    UI().SetNeedLayoutUpdate(false);
    // The same texts again must not ask for a layout, or a prompt that is set every frame would
    // cause one every frame.
    display->SetText("Open Door", "");
    EXPECT_FALSE(UI().NeedLayoutUpdate());

    display->SetText("", "");
    EXPECT_FALSE(display->Visible());
    EXPECT_TRUE(UI().NeedLayoutUpdate());
    display->SetText("", "Take Cup");
    EXPECT_TRUE(display->Visible());
    EXPECT_EQ(display->ItemText(), "Take Cup");
    EXPECT_TRUE(display->ItemButton()->Visible());
    EXPECT_FALSE(display->InteractButton()->Visible());
}

TEST_F(ActionContextDisplayTest, RowsAreTouchButtonsWithHintsOfTheirKind) {
    EXPECT_EQ(display->ItemButton()->Name, "Item");
    EXPECT_EQ(display->InteractButton()->Name, "Interact");
    ASSERT_EQ(display->Children().size(), 2u);

    // A finger on the item row presses "Item"; a change of prompt makes the row forget it.
    display->SetText("Open Door", "Take Cup");
    // The display has to be the root and take the input, and to have been laid out by the steps
    // below, before a touch can land on its row.
    harness.Game().UserInterface()->SetRootUIElement(display);
    harness.Game().UserInterface()->ActiveInputUIElement = display;
    harness.Step(4);
    const UILayout row = display->ItemButton()->ContentLayout();
    ASSERT_GT(row.Width, 0);
    const JexMath::Vector2 at = row.Center();
    // Device touches count y from the bottom and in scaled pixels. On a screen 600 high at scale
    // 2, a row centred at 20 becomes (600 - 20) * 2 = 1160.
    const float deviceY = (static_cast<float>(harness.Game().ScreenHeight()) - at.Y) * JexGame::ScreenScale;
    harness.platform.TouchDown(3, at.X * JexGame::ScreenScale, deviceY);
    harness.Step();
    EXPECT_TRUE(JexGame::InputManager->IsDown("Item"));
    // The finger is still down here; it is lifted only after the check, so the release must come
    // from the new text alone.
    display->SetText("Open Door", "Take Mug");
    harness.Step(2);
    EXPECT_FALSE(JexGame::InputManager->IsDown("Item"));
    harness.platform.TouchUp(3, at.X * JexGame::ScreenScale, deviceY);
    harness.Step();
}

TEST(TimeOfDayColorTest, TheSkyAndLightByTheHour) {
    const JexColor blue = TimeOfDayColor::BlueColor();
    EXPECT_EQ(TimeOfDayColor::WhiteTint(), JexColor(201, 228, 251));
    EXPECT_EQ(TimeOfDayColor::YellowTint(), JexColor(201, 228, 60));

    const TimeOfDayColor ten = TimeOfDayColor::GetTimeOfDayColor(10);
    EXPECT_FLOAT_EQ(ten.LightLevel, 1);
    // Fits (hour - 6) / 6, which is 4 / 6 at ten and 0 at six, where the horizon below is the pure
    // yellow tint. The tints differ only in blue, so at ten it is about 60 + 191 * 2 / 3 = 187.
    EXPECT_NEAR(ten.GradientLerp, 2.0f / 3, 1e-5);
    EXPECT_EQ(ten.GetGradientColor(0), blue);
    EXPECT_EQ(ten.GetGradientColor(0.49f), blue);
    EXPECT_EQ(ten.GetGradientColor(0.9f),
              JexColor::Lerp(TimeOfDayColor::YellowTint(), TimeOfDayColor::WhiteTint(), ten.GradientLerp));

    for (float hour : {3.0f, 22.0f}) {
        const TimeOfDayColor night = TimeOfDayColor::GetTimeOfDayColor(hour);
        EXPECT_FLOAT_EQ(night.LightLevel, 0.3f) << hour;
        EXPECT_EQ(night.GetGradientColor(0.2f), JexColor::Black) << hour;
        EXPECT_EQ(night.GetGradientColor(0.95f), JexColor::Black) << hour;
    }
    const TimeOfDayColor dawn = TimeOfDayColor::GetTimeOfDayColor(5.5f);
    // Halfway between the night's 0.3 and full light, just as the sky is halfway from black to
    // blue.
    EXPECT_FLOAT_EQ(dawn.LightLevel, 0.65f);
    EXPECT_EQ(dawn.GetGradientColor(0), JexColor::Lerp(JexColor::Black, blue, 0.5f));
    const TimeOfDayColor six = TimeOfDayColor::GetTimeOfDayColor(6);
    EXPECT_FLOAT_EQ(six.LightLevel, 1);
    EXPECT_EQ(six.GetGradientColor(1), TimeOfDayColor::YellowTint());
}

using SkyTest = PlayerWorldTest;

TEST_F(SkyTest, TheClockWrapsAtMidnightAndTheSkyFollowsTheHour) {
    FixtureState& state = harness.State();
    EXPECT_FLOAT_EQ(state.TimeOfDay, 8);
    state.TimeOfDay = 23.9f;
    state.TimeOfDaySpeed = 0.2f;
    // 23.9 + 0.2 * 1 passes 24, and the clock then starts again at exactly 0, without carrying
    // over the 0.1.
    state.UpdateTimeOfDay(1);
    EXPECT_FLOAT_EQ(state.TimeOfDay, 0);
    state.TimeOfDaySpeed = 0;
    state.TimeOfDay = 10;
    // No time passes, but the call brings the sky colours in line with the hour just set.
    state.UpdateTimeOfDay(0);
    EXPECT_EQ(state.GetSkyColorPercent(0), TimeOfDayColor::BlueColor());
    const float screen = static_cast<float>(harness.Game().ScreenHeight());
    const float ground = world.Hall->Height;
    // The gradient covers one screen height above the ground: 5% of a screen up is 0.95, and a
    // full screen up is 0, the plain top colour.
    EXPECT_EQ(state.GetSkyColor(ground - 0.05f * screen), state.TimeOfDayColor->GetGradientColor(0.95f));
    EXPECT_EQ(state.GetSkyColor(ground - screen), TimeOfDayColor::BlueColor());
}

TEST(SkyWithoutBackdropTest, GivesTheTopColourEverywhere) {
    // Switched off before the harness is built and back on after the inner block has destroyed it,
    // so the whole life of this game runs without the gradient.
    AdventureGameState::DoSkyGradient = false;
    {
        AdventureHarness harness;
        FixtureWorld world;
        harness.StartInGame([&world](FixtureState& state) { world = FixtureWorld::WithPlayer(state); });
        harness.Step();
        FixtureState& state = harness.State();
        state.TimeOfDay = 18;
        state.UpdateTimeOfDay(0);
        EXPECT_EQ(state.GetSkyColor(world.Hall->Height), TimeOfDayColor::BlueColor());
        EXPECT_EQ(state.GetSkyColorPercent(0.95f), TimeOfDayColor::BlueColor());
    }
    AdventureGameState::DoSkyGradient = true;
}

TEST_F(SkyTest, CloudsSpreadOverTheZoneAndWrapRound) {
    std::vector<FixtureImage> extra = {{"Cloud1", 24 * 7, 9 * 7}, {"Cloud2", 16 * 7, 6 * 7}};
    for (const FixtureImage& image : extra)
        harness.Game().AddImage(image.Name, std::make_shared<JexImage>(image.Width, image.Height, true));
    Cloud::AddClouds();
    harness.Step();
    int clouds = 0;
    for (const auto& object : harness.State().Scene->Objects)
        if (auto* cloud = dynamic_cast<Cloud*>(object.get())) {
            ++clouds;
            EXPECT_GE(cloud->X, Cloud::minX);
            EXPECT_LE(cloud->Y, 4 * P);
            EXPECT_GE(cloud->DX, 2);
        }
    EXPECT_GE(clouds, 2);
    Cloud cloud("Cloud2");
    cloud.X = Cloud::maxX - 1;
    cloud.DX = 120;
    // Moves 120 * 0.1 = 12 from maxX - 1, which is 11 past the end. The cloud comes back a full
    // width left of minX, so it drifts in from outside and does not pop up in view.
    cloud.Update(0.1f);
    EXPECT_FLOAT_EQ(cloud.X, Cloud::minX - cloud.Width);
}

}  // namespace
}  // namespace QuestrelTest
