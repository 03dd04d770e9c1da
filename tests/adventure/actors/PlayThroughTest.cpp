// The fixture adventure played through the platform's input alone, once by keys and once by touch:
// the same walk through both zones, with the prompts the player sees on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "adventure/actors/BehavingActor.h"
#include "adventure/hud/ActionContextDisplay.h"
#include "adventure/items/OpenableContainer.h"
#include "engine/ui/ListUIElement.h"
#include "engine/ui/TextTouchButton.h"
#include "engine/ui/UIElementWrapper.h"
#include "tests/adventure/actors/ActorFixtures.h"

namespace QuestrelTest {
namespace {

constexpr float P = FixtureWorld::P;

enum class EPlayInput { Keys, Touch };

/// Answers the player with a line of its own.
class Talker : public BehavingActor {
public:
    Talker() : BehavingActor("Actor") { SetActionString("Talk to Mom"); }
    bool PlayerInteract() override {
        SayText("Dinner is at six!", 2);
        ++Talks;
        return true;
    }
    int Talks = 0;
};

std::vector<FixtureImage> Images() {
    std::vector<FixtureImage> images = DefaultImages();
    images.push_back({"Chest", 24 * 7, 10 * 7});  // two frames: closed, open
    return images;
}

/// The touch button that presses the input, anywhere under the element.
TextTouchButton* FindButton(UIElement* element, const std::string& input) {
    if (!element) return nullptr;
    if (auto* button = dynamic_cast<TextTouchButton*>(element); button && button->Name == input) return button;
    if (auto* list = dynamic_cast<ListUIElement*>(element))
        for (const auto& child : list->Children())
            if (TextTouchButton* found = FindButton(child.get(), input)) return found;
    if (auto* wrapper = dynamic_cast<UIElementWrapper*>(element)) return FindButton(wrapper->Child().get(), input);
    return nullptr;
}

class PlayThroughTest : public ::testing::TestWithParam<EPlayInput> {
protected:
    AdventureHarness harness{AdventureHarness::Options(), GetParam() == EPlayInput::Touch, Images()};
    FixtureWorld world;
    OpenableContainer* chest = nullptr;
    InventoryItem* cup = nullptr;
    Talker* mom = nullptr;
    int touchId = 0;

    void SetUp() override {
        harness.StartInGame([this](FixtureState& state) {
            world = FixtureWorld::WithPlayer(state, 50);
            auto made = World::Make<OpenableContainer>("Chest");
            made->SetName("Chest");
            Place(*world.Kitchen, made, 30);
            chest = made.get();
            auto item = World::Make<InventoryItem>("Crate");
            item->SetName("Cup");
            item->Width = 4 * P;
            item->Height = 4 * P;
            chest->AddItem(*item, true);
            cup = item.get();
            auto talker = World::Make<Talker>();
            talker->SetRoom(world.Kitchen);
            talker->X = world.Kitchen->StartX + 90 * P;
            talker->Y = world.Kitchen->FloorMid() - talker->Height;
            state.Scene->AddObject(talker);
            mom = talker.get();
        });
        harness.Step(2);
    }

    FixtureState& State() { return harness.State(); }
    AdventurePlayer& Player() { return *world.Player; }
    std::string Shown() { return State().ActionContextDisplay->InteractText(); }
    std::string ShownItem() { return State().ActionContextDisplay->ItemText(); }

    // Touches in logical screen pixels (y down); the platform takes device pixels (y up).
    float DeviceX(float x) { return x * JexGame::ScreenScale; }
    float DeviceY(float y) { return (static_cast<float>(harness.Game().ScreenHeight()) - y) * JexGame::ScreenScale; }
    void Tap(float x, float y) {
        const int id = ++touchId;
        harness.platform.TouchDown(id, DeviceX(x), DeviceY(y));
        harness.Step();
        harness.platform.TouchUp(id, DeviceX(x), DeviceY(y));
        harness.Step();
    }
    void Press(Platform::Key key) { harness.Press(key); }
    /// "Interact" or "Item": its key, or a tap on its on-screen button.
    void Use(const std::string& input) {
        if (GetParam() == EPlayInput::Keys) {
            Press(input == "Interact" ? Platform::Key::X : Platform::Key::Z);
        } else {
            TextTouchButton* button = FindButton(harness.Game().UserInterface()->RootUIElement().get(), input);
            ASSERT_NE(button, nullptr) << input;
            const UILayout& at = button->Layout();
            Tap(at.Offset.X + at.Width / 2, at.Offset.Y + at.Height / 2);
        }
        harness.Step(2);
    }
    /// Walks until the player's middle is within two art pixels of x (world pixels): holding an
    /// arrow key, or holding a finger beside the player on the side of x.
    void WalkTo(float x) {
        const bool right = x > Player().MidX();
        const Platform::Key key = right ? Platform::Key::Right : Platform::Key::Left;
        const int id = ++touchId;
        auto finger = [this, right] {
            // Ahead of the player, but inside the touch area (the HUD's margin of two art pixels
            // takes no touches) where the camera stops at a room's end.
            const float width = static_cast<float>(harness.Game().ScreenWidth());
            const float screenX =
                std::clamp(Player().MidX() - State().Scene->CameraX() + (right ? 12 : -12) * P, 3 * P, width - 3 * P);
            return std::pair{DeviceX(screenX), DeviceY(Player().MidY() - State().Scene->CameraY())};
        };
        if (GetParam() == EPlayInput::Keys) {
            harness.platform.KeyDown(key);
        } else {
            auto [fx, fy] = finger();
            harness.platform.TouchDown(id, fx, fy);
        }
        for (int frame = 0; frame < 600 && (right ? Player().MidX() < x - 2 * P : Player().MidX() > x + 2 * P);
             ++frame) {
            harness.Step();
            if (GetParam() == EPlayInput::Touch) {
                auto [fx, fy] = finger();
                harness.platform.TouchMove(id, fx, fy);
            }
        }
        if (GetParam() == EPlayInput::Keys) {
            harness.platform.KeyUp(key);
        } else {
            auto [fx, fy] = finger();
            harness.platform.TouchUp(id, fx, fy);
        }
        harness.Step(40);  // glide to a stop
    }
};

TEST_P(PlayThroughTest, WalkClimbChangeZoneOpenTakePutAwayTalkAndThrow) {
    // Up the stairs and back down.
    WalkTo(world.StairsUp->MidX());
    EXPECT_EQ(Shown(), "Take Stairs");
    Use("Interact");
    harness.Step(2);
    ASSERT_EQ(Player().Room(), world.Attic);
    EXPECT_EQ(State().CurrentRoom(), world.Attic);
    EXPECT_EQ(Shown(), "Take Stairs");
    Use("Interact");
    harness.Step(2);
    ASSERT_EQ(Player().Room(), world.Hall);

    // Out into the yard zone and back in.
    WalkTo(world.HouseDoor->MidX());
    EXPECT_EQ(Shown(), "Open Door");
    Use("Interact");
    harness.Step(2);
    ASSERT_EQ(Player().Room(), world.Garden);
    EXPECT_EQ(State().CurrentRoom(), world.Garden);
    EXPECT_EQ(Shown(), "Open Door");
    Use("Interact");
    harness.Step(2);
    ASSERT_EQ(Player().Room(), world.Hall);

    // The side door swings open as the player walks in, and closes behind it.
    WalkTo(chest->MidX());
    ASSERT_EQ(Player().Room(), world.Kitchen);
    harness.Step(60);
    EXPECT_FALSE(world.KitchenDoor->Open);

    // The chest: open it, take the cup, put it back, take it again.
    EXPECT_EQ(Shown(), "Open Chest");
    Use("Interact");
    EXPECT_TRUE(chest->Open());
    EXPECT_EQ(Shown(), "Close Chest");
    EXPECT_EQ(ShownItem(), "Take Cup");
    Use("Item");
    ASSERT_EQ(Player().CarriedItem, cup);
    EXPECT_EQ(ShownItem(), "Put Cup in Chest");
    Use("Item");
    EXPECT_EQ(chest->Item, cup);
    EXPECT_EQ(Player().CarriedItem, nullptr);
    Use("Item");
    ASSERT_EQ(Player().CarriedItem, cup);

    // Mom answers; the cup is thrown away from her.
    WalkTo(mom->MidX());
    EXPECT_EQ(Shown(), "Talk to Mom");
    Use("Interact");
    EXPECT_EQ(mom->Talks, 1);
    EXPECT_EQ(mom->Text(), "Dinner is at six!");
    EXPECT_EQ(ShownItem(), "Drop Cup");
    Use("Item");
    EXPECT_EQ(Player().CarriedItem, nullptr);
    EXPECT_TRUE(world.Kitchen->ContainsObject(*cup));
    EXPECT_NE(cup->DX, 0);
}

INSTANTIATE_TEST_SUITE_P(ByKeysAndByTouch, PlayThroughTest, ::testing::Values(EPlayInput::Keys, EPlayInput::Touch),
                         [](const ::testing::TestParamInfo<EPlayInput>& info) {
                             return info.param == EPlayInput::Keys ? "Keys" : "Touch";
                         });

}  // namespace
}  // namespace QuestrelTest
