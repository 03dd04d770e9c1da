/*
 * Steps an adventure game through a harness and checks how its in-game state owns the world,
 * fades, follows its focus with the camera and obeys the debug keys. StartInGame takes a callback
 * that fills the new state, so the pointers in a FixtureWorld are good only until the next start
 * or stop. The camera tests stay out of the frame loop: they place the player, call UpdateCamera
 * directly and read the scene's camera, so nothing else moves between two checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

// The test holds only weak pointers to the objects, so one that outlives its run can be told from
// one that was released. The build callback overwrites world on each start, which leaves it naming
// the objects of the latest one.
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
    // No Stop is called here between the runs, so the world of one run has to be gone by the time
    // the next is in use, even with speech and movement unfinished.
    for (int run = 0; run < 100; ++run) {
        harness.StartInGame(build);
        if (run == 0) firstScene = harness.State().Scene;
        // Mid-speech and mid-walk.
        world.Player->SayText("A long line that is still being said.", 10, true, nullptr);
        world.Player->DX = 50;
        harness.Step(2);
        // Still four on the hundredth run: rooms of earlier runs must not pile up.
        EXPECT_EQ(harness.State().AllRooms().size(), 4u);
    }
    // Entering the state by name while it is already current counts as one more start, hence 100 +
    // 1.
    harness.Game().SetGameState("InGame");
    EXPECT_EQ(harness.State().Starts, 101);
    // The objects of the latest build may still live; everything older must have expired.
    for (const auto& object : watched)
        EXPECT_TRUE(object.expired() || object.lock().get() == world.Hall || object.lock().get() == world.Player);
    EXPECT_TRUE(firstScene.expired());

    // With no new start to refill them, the state's own pointers must be cleared as well, or they
    // would dangle once the world is empty.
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
    // A second object under a taken name replaces the first, so the lookup now gives the chair.
    state.AddNamedObject("Sofa", *chair);
    EXPECT_EQ(state.GetNamedObject("Sofa"), chair.get());

    EXPECT_EQ(state.FadeLevel(), 1.0f);
    // The fade lasts one second, so 30 steps of about 1/60 s bring it near the middle; the margin
    // of 0.05 allows about three steps either way.
    state.FadeOut(1);
    harness.Step(30);
    EXPECT_NEAR(state.FadeLevel(), 0.5f, 0.05f);
    // 70 steps in all run past the end of the fade, and the level must stop at exactly 0 instead
    // of going below.
    harness.Step(40);
    EXPECT_EQ(state.FadeLevel(), 0.0f);
    // A fade of no length has to be complete after a single step.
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
    // The flag asks for one jump. UpdateCamera clears it once it has moved the camera, so the
    // later updates ease again until the flag is set anew.
    state.MoveCameraInstantly = true;
    state.UpdateCamera();
    float targetX = state.Scene->CameraX();
    // 448 is half of the 896 wide view, which puts the player's middle in its centre.
    EXPECT_EQ(targetX, world.Player->MidX() - 448);
    float targetY = state.Scene->CameraY();

    // An update closes 5 % of the gap in x and 10 % in y: 100 becomes 95 and then 90.25 in x, and
    // 90 in y. No time is passed in, so the speed depends on the number of updates.
    state.Scene->SetCameraX(targetX - 100);
    state.Scene->SetCameraY(targetY - 100);
    state.UpdateCamera();
    EXPECT_FLOAT_EQ(state.Scene->CameraX(), targetX - 95);
    EXPECT_FLOAT_EQ(state.Scene->CameraY(), targetY - 90);
    state.UpdateCamera();
    EXPECT_FLOAT_EQ(state.Scene->CameraX(), targetX - 90.25f);
    // From 0.5 away, easing would still leave 0.475. A gap this small is closed at once, so the
    // camera comes to rest on the exact target.
    state.Scene->SetCameraX(targetX - 0.5f);
    state.UpdateCamera();
    EXPECT_EQ(state.Scene->CameraX(), targetX);

    // Near the zone's left end the view stops at the zone, then 10 art pixels past the room's end.
    world.Player->X = world.Hall->StartX;
    state.MoveCameraInstantly = true;
    state.UpdateCamera();
    EXPECT_EQ(state.Scene->CameraX(), 0);
    world.Player->SetRoom(world.Kitchen);
    // The player stands flush with the kitchen's right end. Another room follows there, yet the
    // view may show only the small margin beyond this one.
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

TEST(AdventureGameStateTest, CameraCentresFixesToTheGroundFollowsFreelyAndCentresNarrowRooms) {
    AdventureHarness harness;
    FixtureState& state = harness.State();
    FixtureWorld world;
    Room* shed = nullptr;
    harness.StartInGame([&](FixtureState& s) {
        world = FixtureWorld::WithPlayer(s);
        auto narrow = World::Make<SaveableRoom>("Shed", JexMath::Rectangle(5000, 0, 600, 336), "Backdrop");
        s.AddRoom("Shed", narrow);
        shed = narrow.get();
    });
    // An 896 x 504 screen without a letterbox; the house zone spans x 0 to 1792 and y -336 to 336.
    // The focus is 56 x 140; standing, its middle is 70 above the floor line: 245 in the hall, -91
    // in the attic.
    enum Mode { Floor, Centred, Grounded, FreeY };
    struct Case {
        const char* what;
        Mode mode;
        std::optional<int> ground;  // of the house zone; a set level cannot be unset, so these come last
        Room* room;
        float x;
        // The middle of the focus; the loop turns it into the top edge, for example 245 - 140 / 2
        // = 175.
        float midY;
        float cameraX;
        float cameraY;
    };
    // In x, centring gives x + 28 - 448, so 500 yields 80 and 900 yields 480; with a free y the
    // hall's end at 896 limits the first to 896 + 70 - 896 = 70. In y the aim is midY - 252, held
    // between the zone's top at -336 and its bottom at 336 - 504 = -168. The shed is narrower than
    // the view, so its own middle counts: 5000 + 300 - 448 = 4852.
    const Case cases[] = {
        {"centred, standing in the hall: the view's bottom on the zone's", Centred, {}, world.Hall, 500, 245, 80, -168},
        {"centred, up in the attic: the view's top on the zone's", Centred, {}, world.Attic, 500, -91, 80, -336},
        {"centred in mid-air", Centred, {}, world.Hall, 500, 0, 80, -252},
        {"centred far from the room's edge: no room framing", Centred, {}, world.Kitchen, 900, 245, 480, -168},
        {"centred at the zone's left end", Centred, {}, world.Hall, 0, 245, 0, -168},
        {"fixed to the zone's bottom wherever the focus is", Grounded, {}, world.Attic, 500, -91, 80, -168},
        {"free y, standing in the hall, 10 art pixels past the room's end", FreeY, {}, world.Hall, 500, 245, 70, -168},
        {"free y, up in the attic", FreeY, {}, world.Attic, 430, -91, 10, -336},
        {"free y in mid-air", FreeY, {}, world.Hall, 430, 0, 10, -252},
        {"a narrow room is centred; its narrow zone does not clamp", Floor, {}, shed, 5000, 245, 4852, -168},
        {"a narrow room is centred from its other end too", Floor, {}, shed, 5544, 245, 4852, -168},
        {"centred: the ground holds the view's bottom", Centred, 200, world.Hall, 500, 245, 80, -304},
        {"fixed to the ground wherever the focus is", Grounded, 200, world.Attic, 500, -91, 80, -304},
        {"free y above the ground: the ground is the zone's bottom", FreeY, 200, world.Hall, 430, 0, 10, -304},
        {"free y with the focus below the ground: the zone's bottom", FreeY, 200, world.Hall, 430, 245, 10, -168},
    };
    AdventurePlayer& focus = *world.Player;
    for (const Case& c : cases) {
        // The level takes the place of the zone's bottom, 200 - 504 = -304, except for a free y
        // whose focus, at 245, is below it.
        if (c.ground) state.SetZoneGroundLevel("House", *c.ground);
        // All three switches are written for every case, so no mode leaks into the next one; Floor
        // leaves them all off.
        state.CenterCameraOnEntity = c.mode == Centred || c.mode == Grounded;
        state.FixCameraToGround = c.mode == Grounded;
        state.FreeCameraY = c.mode == FreeY;
        focus.SetRoom(c.room);
        focus.X = c.x;
        focus.Y = c.midY - focus.Height / 2;
        state.MoveCameraInstantly = true;
        state.UpdateCamera();
        EXPECT_EQ(state.Scene->CameraX(), c.cameraX) << c.what;
        EXPECT_EQ(state.Scene->CameraY(), c.cameraY) << c.what;
    }

    // Without a focus the camera stays, and a pending jump waits for one.
    state.CameraFocusEntity = nullptr;
    state.MoveCameraInstantly = true;
    state.UpdateCamera();
    EXPECT_TRUE(state.MoveCameraInstantly);
    // 10 is where the last row of the table left the camera.
    EXPECT_EQ(state.Scene->CameraX(), 10);
}

TEST(AdventureGameTest, PixelScaleAndKeyboardMappings) {
    AdventureHarness harness;
    EXPECT_EQ(JexGame::PixelScale, 7);
    JexInputManager& input = *JexGame::InputManager;
    // This test adds no mapping of its own before the key goes down, so the action must already be
    // bound.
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
    // The debug actions are bound here, two to keys and one to a pad button, so both kinds of
    // device are shown to reach them.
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
    // Read after the key has been released and stepped, so this is the count of a game that is
    // already paused.
    int updates = state.Updates;
    harness.Step(10);
    EXPECT_EQ(state.Updates, updates);

    // One press of the shoulder button lets exactly one more update of the in-game state run.
    harness.platform.PadButton(pad, Platform::Pad::RightShoulder, true);
    harness.Step();
    harness.platform.PadButton(pad, Platform::Pad::RightShoulder, false);
    // The ten further steps must add nothing: a single step may not leave the game running.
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
    // Only growth is checked, as the steps of the key press run besides these three.
    EXPECT_GT(state.Updates, updates + 1);
    press(Platform::Key::U);  // only while paused
    EXPECT_EQ(game.UserInterface()->RootUIElement(), root);
}

}  // namespace
}  // namespace QuestrelTest
