#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/hud/ActionContextDisplay.h"
#include "adventure/hud/GameTouchArea.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/BorderedTouchButton.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

/// A player whose default item action is counted.
class CountingPlayer : public AdventurePlayer {
public:
    CountingPlayer() : AdventurePlayer("Actor") {}
    std::string_view GetDefaultItemActionString() override { return DefaultText; }
    void DoDefaultItemAction() override { ++DefaultActions; }
    std::string DefaultText;
    int DefaultActions = 0;
};

/// The fixture's images and a low shelf that the player reaches.
std::vector<FixtureImage> Images() {
    std::vector<FixtureImage> images = DefaultImages();
    images.push_back({"Shelf", 16 * 7, 8 * 7});
    return images;
}

class PlayerTest : public ::testing::Test {
protected:
    AdventureHarness harness{AdventureHarness::Options(), false, Images()};
    FixtureWorld world;
    CountingPlayer* player = nullptr;

    void SetUp() override {
        harness.StartInGame([this](FixtureState& state) {
            world = FixtureWorld::Rooms(state);
            auto made = World::Make<CountingPlayer>();
            made->SetRoom(world.Hall);
            made->X = world.Hall->StartX + 50 * P;
            made->Y = world.Hall->FloorMid() - made->Height;
            state.Player = made.get();
            state.CameraFocusEntity = made.get();
            state.Scene->AddObject(made);
            state.SetRoom(world.Hall);
            player = made.get();
        });
        harness.Step();
    }
    FixtureState& State() { return harness.State(); }
    void Press(Platform::Key key) { harness.Press(key); }
    /// Two presses of `key` across a stop: one that begins before `stop` and ends while stopped,
    /// then one that begins while stopped and ends after `resume`.
    void PressesAcrossAStop(Platform::Key key, const std::function<void()>& stop, const std::function<void()>& resume) {
        harness.platform.KeyDown(key);
        harness.Step();
        stop();
        harness.Step();
        harness.platform.KeyUp(key);
        harness.Step(2);
        harness.platform.KeyDown(key);
        harness.Step(2);
        resume();
        harness.Step();
        harness.platform.KeyUp(key);
        harness.Step(2);
    }
    std::string Shown() { return State().ActionContextDisplay->InteractText(); }
    std::string ShownItem() { return State().ActionContextDisplay->ItemText(); }
    // Touches in logical screen pixels (y down); the platform takes device pixels (y up).
    void TouchDown(int id, JexMath::Vector2 p) { harness.platform.TouchDown(id, DeviceX(p), DeviceY(p)); }
    void TouchUp(int id, JexMath::Vector2 p) { harness.platform.TouchUp(id, DeviceX(p), DeviceY(p)); }
    float DeviceX(JexMath::Vector2 p) { return p.X * JexGame::ScreenScale; }
    float DeviceY(JexMath::Vector2 p) {
        return (static_cast<float>(harness.Game().ScreenHeight()) - p.Y) * JexGame::ScreenScale;
    }
    /// Screen position of a world point.
    JexMath::Vector2 OnScreen(float worldX, float worldY) {
        return {worldX - State().Scene->CameraX(), worldY - State().Scene->CameraY()};
    }
};

TEST_F(PlayerTest, InteractPromptsActAndVanishWhileWalking) {
    auto thing = World::Make<Thing>();
    Place(*world.Hall, thing, 45);
    harness.Step(2);
    EXPECT_EQ(player->InteractPrompt(), "Use Thing");
    EXPECT_EQ(Shown(), "Use Thing");
    Press(Platform::Key::X);
    EXPECT_EQ(thing->Uses, 1);

    harness.platform.KeyDown(Platform::Key::Left);
    harness.Step();
    EXPECT_EQ(player->InteractPrompt(), "Use Thing");  // the first update of the walk still builds
    harness.Step();
    EXPECT_EQ(player->InteractPrompt(), "");
    harness.platform.KeyUp(Platform::Key::Left);
    harness.Step(20);
    EXPECT_EQ(player->DX, 0);
    EXPECT_EQ(player->InteractPrompt(), "Use Thing");

    // A press that began while a popup was open does nothing once it closes.
    State().ShowPopup("Hi", {});
    harness.platform.KeyDown(Platform::Key::X);
    harness.Step();
    EXPECT_FALSE(player->CanAct());
    State().CloseAllPopups();
    harness.Step();
    harness.platform.KeyUp(Platform::Key::X);
    harness.Step(2);
    EXPECT_EQ(thing->Uses, 1);
}

TEST_F(PlayerTest, APressThatBeganWhileThePlayerCouldNotActNeverInteracts) {
    auto thing = World::Make<Thing>();
    Place(*world.Hall, thing, 45);
    harness.Step(2);
    ASSERT_EQ(player->InteractPrompt(), "Use Thing");
    struct Case {
        const char* name;
        std::function<void()> stop, resume;
    };
    const Case cases[] = {
        {"popup", [&] { State().ShowPopup("Hi", {}); }, [&] { State().CloseAllPopups(); }},
        {"frozen", [&] { player->Freeze(); }, [&] { player->Unfreeze(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player sees a press begin and its release falls while the player cannot act; the
        // next press begins while it still cannot act, and ends once it can.
        PressesAcrossAStop(Platform::Key::X, c.stop, c.resume);
        EXPECT_EQ(thing->Uses, 0);
    }
    Press(Platform::Key::X);
    EXPECT_EQ(thing->Uses, 1);
}

TEST_F(PlayerTest, APressThatBeganWhileTheGameStoodStillNeverActs) {
    // While the game is paused (the pause menu stands over it) the player is not updated at all,
    // so it cannot forget the press it saw begin before; a press that begins during the pause and
    // ends after it must still do nothing.
    harness.Step(2);
    PressesAcrossAStop(
        Platform::Key::Z, [&] { harness.Game().PauseGame(); }, [&] { harness.Game().ResumeGame(); });
    EXPECT_EQ(player->DefaultActions, 0);
    Press(Platform::Key::Z);
    EXPECT_EQ(player->DefaultActions, 1);
}

TEST_F(PlayerTest, TakeCarryRefuseAPutAwayAndThrow) {
    InventoryItem& cup = PlaceItem(*world.Hall, 52, "Cup");
    harness.Step(2);
    EXPECT_EQ(ShownItem(), "Take Cup");
    Press(Platform::Key::Z);
    ASSERT_EQ(player->CarriedItem, &cup);
    EXPECT_FALSE(world.Hall->ContainsObject(cup));
    harness.Step(2);
    EXPECT_EQ(ShownItem(), "Drop Cup");

    InventoryItem& mug = PlaceItem(*world.Hall, 52, "Mug");
    harness.Step(2);
    Press(Platform::Key::Z);
    EXPECT_EQ(player->CarriedItem, &cup);
    EXPECT_EQ(player->Text(), "My hands are full!");
    EXPECT_FLOAT_EQ(player->TextSeconds(), 2);
    EXPECT_TRUE(world.Hall->ContainsObject(mug));
    world.Hall->RemoveObject(mug);

    auto shelf = World::Make<ItemContainer>("Shelf");
    shelf->SetOpen(true);
    Place(*world.Hall, shelf, 46);
    harness.Step(2);
    EXPECT_EQ(ShownItem(), "Place Cup");
    Press(Platform::Key::Z);
    EXPECT_EQ(shelf->Item, &cup);
    EXPECT_EQ(player->CarriedItem, nullptr);
    harness.Step(2);
    EXPECT_EQ(ShownItem(), "Take Cup");  // from the open shelf
    Press(Platform::Key::Z);
    ASSERT_EQ(player->CarriedItem, &cup);
    EXPECT_EQ(shelf->Item, nullptr);

    world.Hall->RemoveObject(*shelf);
    harness.Step(2);
    EXPECT_EQ(ShownItem(), "Drop Cup");
    Press(Platform::Key::Z);
    EXPECT_EQ(player->CarriedItem, nullptr);
    EXPECT_TRUE(world.Hall->ContainsObject(cup));
    EXPECT_NE(cup.DX, 0);  // thrown forward
}

TEST_F(PlayerTest, EmptyHandsRunTheDefaultItemAction) {
    player->DefaultText = "Whistle";
    harness.Step(2);
    EXPECT_EQ(player->ItemPrompt(), "Whistle");
    EXPECT_EQ(ShownItem(), "Whistle");
    Press(Platform::Key::Z);
    EXPECT_EQ(player->DefaultActions, 1);
}

TEST_F(PlayerTest, ASideDoorThePlayerMayNotOpenStopsItFromBothSides) {
    int asked = 0;
    world.KitchenDoor->OpenAction = [&asked](RoomObject&) {
        ++asked;
        return false;
    };
    player->X = world.Hall->EndX() - player->Width - 4 * P;
    harness.platform.KeyDown(Platform::Key::Right);
    harness.Step(90);
    EXPECT_LT(player->X, world.KitchenDoor->MidX());
    EXPECT_EQ(player->Room(), world.Hall);
    EXPECT_GT(asked, 0);
    EXPECT_FALSE(world.KitchenDoor->Open);
    harness.platform.KeyUp(Platform::Key::Right);
    harness.Step(20);

    player->SetRoom(world.Kitchen);
    player->X = world.Kitchen->StartX + 2 * P;
    harness.platform.KeyDown(Platform::Key::Left);
    harness.Step(90);
    harness.platform.KeyUp(Platform::Key::Left);
    EXPECT_GT(player->X, world.KitchenDoor->MidX());
    EXPECT_EQ(player->Room(), world.Kitchen);
    harness.Step(20);

    // One it may open swings open as it walks in, and lets it through.
    world.KitchenDoor->OpenAction = nullptr;
    harness.platform.KeyDown(Platform::Key::Left);
    harness.Step(120);
    harness.platform.KeyUp(Platform::Key::Left);
    EXPECT_EQ(player->Room(), world.Hall);
    harness.Step(60);
    EXPECT_FALSE(world.KitchenDoor->Open);  // and closed behind it by itself
}

TEST_F(PlayerTest, TouchWalksToAHeldFingerAndToATap) {
    const float y = player->MidY();
    const float finger = player->MidX() + 30 * P;
    const float cameraAtStart = State().Scene->CameraX();
    TouchDown(1, OnScreen(finger, y));
    harness.Step(150);
    // The finger stays put on the screen while the camera follows: the player walks until its
    // place on the screen has passed the finger, then glides to a stop.
    const float screenFinger = finger - cameraAtStart;
    const float screenMid = player->MidX() - State().Scene->CameraX();
    EXPECT_GT(player->MidX(), finger - 3 * P);
    EXPECT_GE(screenMid, screenFinger - 1);
    EXPECT_LT(screenMid, screenFinger + 4 * P);
    TouchUp(1, OnScreen(finger, y));
    harness.Step(40);
    EXPECT_EQ(player->DX, 0);

    const float start = player->MidX();
    const float target = start - 40 * P;
    const JexMath::Vector2 tap = OnScreen(target, y);
    TouchDown(2, tap);
    harness.Step();
    TouchUp(2, tap);
    harness.Step(40);
    EXPECT_LT(player->MidX(), start - 2 * P) << "on its way to the tap";
    EXPECT_GT(player->MidX(), target);
    harness.Step(200);
    EXPECT_NEAR(player->MidX(), target, 2 * P);

    player->Freeze();
    const float before = player->MidX();
    TouchDown(3, OnScreen(before + 40 * P, y));
    harness.Step();
    TouchUp(3, OnScreen(before + 40 * P, y));
    harness.Step(60);
    EXPECT_EQ(player->MidX(), before);  // the focus may not move: the tap does nothing
}

TEST_F(PlayerTest, AFingerThatWasCancelledLeavesNoWalkBehind) {
    // A held finger walks the player and is cancelled (as on losing the focus). A later finger
    // that begins on the interact button and slides onto the scene was never the scene's: it
    // must not walk the player.
    const float y = player->MidY();
    TouchDown(1, OnScreen(player->MidX() + 40 * P, y));
    harness.Step(5);
    ASSERT_GT(player->DX, 0);
    harness.platform.TouchCancel(1);
    harness.Step(40);
    ASSERT_EQ(player->DX, 0);

    auto thing = World::Make<Thing>();
    Place(*world.Hall, thing, (player->MidX() - world.Hall->StartX) / P - 5);
    harness.Step(3);
    ASSERT_EQ(Shown(), "Use Thing");
    const Jexora::UILayout& at = State().ActionContextDisplay->InteractButton()->ContentLayout();
    const float before = player->MidX();
    TouchDown(2, {at.Offset.X + at.Width / 2, at.Offset.Y + at.Height / 2});
    harness.Step();
    harness.platform.TouchMove(2, DeviceX(OnScreen(before + 40 * P, y)), DeviceY(OnScreen(before + 40 * P, y)));
    harness.Step(20);
    EXPECT_EQ(player->MidX(), before);
    TouchUp(2, OnScreen(before + 40 * P, y));
    harness.Step();
}

TEST_F(PlayerTest, FreezingEndsEveryWalkAndOnlyAWalkStartedAfterwardsMovesThePlayer) {
    enum class Walk { Tap, Finger, Key };
    for (Walk walk : {Walk::Tap, Walk::Finger, Walk::Key}) {
        SCOPED_TRACE(walk == Walk::Tap ? "tap" : walk == Walk::Finger ? "finger" : "key");
        player->X = world.Hall->StartX + 50 * P;
        harness.Step();
        const JexMath::Vector2 to = OnScreen(player->MidX() - 40 * P, player->MidY());
        if (walk == Walk::Key) {
            harness.platform.KeyDown(Platform::Key::Left);
        } else {
            TouchDown(1, to);
            if (walk == Walk::Tap) {
                harness.Step();
                TouchUp(1, to);
            }
        }
        harness.Step(20);
        ASSERT_LT(player->DX, 0) << "walking";
        player->Freeze();
        const float frozenAt = player->X;
        harness.Step(60);
        EXPECT_EQ(player->X, frozenAt);
        EXPECT_FALSE(player->Moving());
        if (walk == Walk::Key) harness.platform.KeyUp(Platform::Key::Left);
        if (walk == Walk::Finger) TouchUp(1, to);
        harness.Step();
        player->Unfreeze();
        harness.Step(30);
        EXPECT_EQ(player->X, frozenAt) << "nothing resumes";
    }
    // A walk the story starts after the freeze goes ahead.
    player->Freeze();
    const float target = player->MidX() + 20 * P;
    bool arrived = false;
    player->GoToX(target, [&arrived] { arrived = true; });
    harness.Step(120);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(player->MidX(), target, 2 * P);
    EXPECT_TRUE(player->Frozen);
}

TEST_F(PlayerTest, ADoubleTapBesideThePlayerInteracts) {
    auto thing = World::Make<Thing>();
    Place(*world.Hall, thing, 45);
    harness.Step(2);
    auto doubleTap = [this](float worldX) {
        const JexMath::Vector2 at = OnScreen(worldX, player->MidY());
        for (int i = 0; i < 2; ++i) {
            TouchDown(7, at);
            harness.Step();
            TouchUp(7, at);
            harness.Step();
        }
        harness.Step(2);
    };
    doubleTap(player->MidX() + 19 * P);
    EXPECT_EQ(thing->Uses, 1);
    harness.Step(120);

    // Farther away the double tap presses nothing. Its first tap is a tap and walks the player
    // there: holding every tap back until no second one can follow would make all walking lag.
    const float far = player->MidX() - 21 * P;
    doubleTap(far);
    EXPECT_EQ(thing->Uses, 1);
    harness.Step(120);
    EXPECT_NEAR(player->MidX(), far, 2 * P);
}

}  // namespace
}  // namespace QuestrelTest
