#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "adventure/objects/SimpleObjects.h"
#include "engine/core/JexPixelScene.h"
#include "engine/input/ButtonMapping.h"
#include "engine/input/Buttons.h"
#include "engine/input/JexInputKey.h"
#include "engine/input/JexInputManager.h"
#include "engine/input/KeyMapping.h"
#include "engine/ui/UIElement.h"
#include "tests/adventure/FixtureWorld.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

TEST(AdventureGameStateTest, EveryStartBuildsANewWorldAndEveryStopReleasesIt) {
    AdventureHarness harness;
    std::vector<std::weak_ptr<JexObject>> watched;
    FixtureWorld world;
    auto build = [&](FixtureState& state) {
        world = FixtureWorld::WithPlayer(state);
        watched.push_back(world.Hall->shared_from_this());
        watched.push_back(world.Player->shared_from_this());
        state.SetZoneGroundLevel("Yard", 1234);
    };
    std::weak_ptr<JexPixelScene> firstScene;
    for (int run = 0; run < 100; ++run) {
        harness.StartInGame(build);
        if (run == 0) firstScene = harness.State().Scene;
        // Mid-speech and mid-walk.
        world.Player->SayText("A long line that is still being said.", 10, true, nullptr);
        world.Player->DX = 50;
        harness.Step(2);
        EXPECT_EQ(harness.State().AllRooms().size(), 4u);
    }
    harness.Game().SetGameState("InGame");
    EXPECT_EQ(harness.State().Starts, 101);
    for (const auto& object : watched)
        EXPECT_TRUE(object.expired() || object.lock().get() == world.Hall || object.lock().get() == world.Player);
    EXPECT_TRUE(firstScene.expired());

    harness.State().Stop();
    EXPECT_EQ(World::Count(), 0u);
    for (const auto& object : watched) EXPECT_TRUE(object.expired());
    EXPECT_EQ(harness.State().Player, nullptr);
    EXPECT_EQ(harness.State().CameraFocusEntity, nullptr);
    EXPECT_EQ(harness.State().CurrentRoom(), nullptr);
    EXPECT_TRUE(harness.State().AllRooms().empty());
    EXPECT_EQ(harness.State().Scene, nullptr);
}

TEST(AdventureGameStateTest, NamedObjectsFadesAndResizeWithoutAScene) {
    AdventureHarness harness;
    FixtureState& state = harness.State();
    // Before any Start there is no scene: a resize only rebuilds the sky.
    EXPECT_NO_THROW(harness.Game().ResizeScreen(800, 480, true));

    harness.StartInGame([](FixtureState& s) { FixtureWorld::WithPlayer(s); });
    auto sofa = World::Make<SimpleObject>("Crate");
    auto chair = World::Make<SimpleObject>("Crate");
    EXPECT_EQ(state.GetNamedObject("Sofa"), nullptr);
    state.AddNamedObject("Sofa", *sofa);
    state.AddNamedObject("Sofa", *chair);
    EXPECT_EQ(state.GetNamedObject("Sofa"), chair.get());

    EXPECT_EQ(state.FadeLevel(), 1.0f);
    state.FadeOut(1);
    harness.Step(30);
    EXPECT_NEAR(state.FadeLevel(), 0.5f, 0.05f);
    harness.Step(40);
    EXPECT_EQ(state.FadeLevel(), 0.0f);
    state.FadeIn(0);
    harness.Step();
    EXPECT_EQ(state.FadeLevel(), 1.0f);
}

TEST(AdventureGameStateTest, CameraEasesPerUpdateAndSnapsWhenClose) {
    AdventureHarness harness;
    FixtureState& state = harness.State();
    FixtureWorld world;
    harness.StartInGame([&](FixtureState& s) {
        world = FixtureWorld::WithPlayer(s, 60);
        auto wide = World::Make<SaveableRoom>("Backdrop");
        s.AddRoom("Long", wide, *world.Kitchen, ERoomPosition::ToRight);
    });
    state.MoveCameraInstantly = true;
    state.UpdateCamera();
    float targetX = state.Scene->CameraX();
    EXPECT_EQ(targetX, world.Player->MidX() - 448);
    float targetY = state.Scene->CameraY();

    state.Scene->SetCameraX(targetX - 100);
    state.Scene->SetCameraY(targetY - 100);
    state.UpdateCamera();
    EXPECT_FLOAT_EQ(state.Scene->CameraX(), targetX - 95);
    EXPECT_FLOAT_EQ(state.Scene->CameraY(), targetY - 90);
    state.UpdateCamera();
    EXPECT_FLOAT_EQ(state.Scene->CameraX(), targetX - 90.25f);
    state.Scene->SetCameraX(targetX - 0.5f);
    state.UpdateCamera();
    EXPECT_EQ(state.Scene->CameraX(), targetX);

    // Near the zone's left end the view stops at the zone, then 10 art pixels past the room's end.
    world.Player->X = world.Hall->StartX;
    state.MoveCameraInstantly = true;
    state.UpdateCamera();
    EXPECT_EQ(state.Scene->CameraX(), 0);
    world.Player->SetRoom(world.Kitchen);
    world.Player->X = world.Kitchen->EndX() - world.Player->Width;
    state.MoveCameraInstantly = true;
    state.UpdateCamera();
    EXPECT_EQ(state.Scene->CameraX(), world.Kitchen->EndX() + 10 * P - 896);

    // Outside every room a jump keeps the focus's old room.
    world.Player->Y = -100000;
    state.MoveCameraInstantly = true;
    state.UpdateCamera();
    EXPECT_EQ(world.Player->Room(), world.Kitchen);
}

TEST(AdventureGameTest, PixelScaleAndKeyboardMappings) {
    AdventureHarness harness;
    EXPECT_EQ(JexGame::PixelScale, 7);
    JexInputManager& input = *JexGame::InputManager;
    harness.platform.KeyDown(Platform::Key::X);
    harness.Step();
    EXPECT_TRUE(input.IsDown("Interact"));
    harness.platform.KeyUp(Platform::Key::X);
    harness.Step();
}

TEST(AdventureGameTest, DebugPauseFrameStepAndInterfaceToggleByKeysAndPad) {
    AdventureHarness harness;
    harness.StartInGame([](FixtureState& state) { FixtureWorld::WithPlayer(state); });
    harness.Step();
    AdventureGame& game = harness.Game();
    FixtureState& state = harness.State();
    JexInputManager& input = *JexGame::InputManager;
    input.AddMapping("Pause", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::P}));
    input.AddMapping("AdvanceFrame",
                     std::make_shared<ButtonMapping>(std::initializer_list<Buttons>{Buttons::RightShoulder}));
    input.AddMapping("ToggleUI", std::make_shared<KeyMapping>(KeyMapping{JexInputKey::U}));
    const int pad = harness.platform.PlugPad("Pad");
    auto press = [&harness](Platform::Key key) {
        harness.platform.KeyDown(key);
        harness.Step();
        harness.platform.KeyUp(key);
        harness.Step();  // a click is a press and its release
    };

    press(Platform::Key::P);
    ASSERT_TRUE(game.Paused());
    int updates = state.Updates;
    harness.Step(10);
    EXPECT_EQ(state.Updates, updates);

    // One press of the shoulder button lets exactly one more update of the in-game state run.
    harness.platform.PadButton(pad, Platform::Pad::RightShoulder, true);
    harness.Step();
    harness.platform.PadButton(pad, Platform::Pad::RightShoulder, false);
    harness.Step(10);
    EXPECT_TRUE(game.Paused());
    EXPECT_EQ(state.Updates, updates + 1);

    // Paused: scene only, then interface only, then both again.
    const std::shared_ptr<UIElement> root = game.UserInterface()->RootUIElement();
    ASSERT_NE(root, nullptr);
    press(Platform::Key::U);
    EXPECT_EQ(game.UserInterface()->RootUIElement(), nullptr);
    EXPECT_TRUE(state.DrawScene);
    press(Platform::Key::U);
    EXPECT_EQ(game.UserInterface()->RootUIElement(), root);
    EXPECT_FALSE(state.DrawScene);
    press(Platform::Key::U);
    EXPECT_EQ(game.UserInterface()->RootUIElement(), root);
    EXPECT_TRUE(state.DrawScene);

    press(Platform::Key::P);
    EXPECT_FALSE(game.Paused());
    harness.Step(3);
    EXPECT_GT(state.Updates, updates + 1);
    press(Platform::Key::U);  // only while paused
    EXPECT_EQ(game.UserInterface()->RootUIElement(), root);
}

}  // namespace
}  // namespace QuestrelTest
