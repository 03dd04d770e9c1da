// A character that stops the player with a line holds the player for exactly that line: the player
// stands still while it is said and is free again when it ends, whatever else happens meanwhile.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/behaviors/IdleBehavior.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexPixelScene.h"
#include "engine/save/JexSaveState.h"
#include "game/characters/Brother.h"
#include "game/characters/InterruptBehavior.h"
#include "game/characters/Mom.h"
#include "game/food/BrolloBird.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/GameConsole.h"
#include "game/objects/GorbwingCartridge.h"
#include "game/objects/WallOutlet.h"
#include "game/story/StoryFlag.h"
#include "tests/game/story/StoryHarness.h"

namespace BrolloTest {
namespace {

using namespace Brollo;
using Platform::Key;

const std::string NotStuffed = "It isn't stuffed yet!";
const std::string GameOver = "Game time is OVER!\nGo to the dinner table!";

class StoppingThePlayerTest : public StoryTest {
protected:
    /// Play starts at the stage of exactly these flags, with the player in the room. Mom and the
    /// brother do nothing of their own accord: the test sends them.
    Questrel::Room& StartIn(const char* roomName, const std::vector<std::string_view>& flags = {}) {
        Jexora::JexSaveState::DeleteAll();
        for (std::string_view flag : flags) Jexora::JexSaveState::SetBool(std::string(flag), true);
        SaveFlags({StoryFlag::PlayedIntroText});
        StartPlay();
        for (Questrel::BehavingActor* actor : std::initializer_list<Questrel::BehavingActor*>{Mom(), Brother()}) {
            actor->InterruptBehavior();
            actor->IdleBehavior->IdleActions.clear();
        }
        Questrel::Room& room = State().GetRoom(roomName);
        Player().SetRoom(&room);
        Player().Y = room.FloorMid() - Player().Height;
        Step(2);
        return room;
    }
    static Brollo::Mom* Mom() { return Mom::Instance.Get(); }
    static Brollo::Brother* Brother() { return Brother::Instance.Get(); }
    static std::string Said(const Questrel::Speaker& speaker) { return speaker.Speaking ? speaker.Text() : ""; }

    void Press(Key key) {
        platform->KeyDown(key);
        Step();
        platform->KeyUp(key);
        Step();
    }
    /// A click with the mouse at a world x, at the player's height.
    void ClickAt(float worldX) {
        const float screenX = worldX - State().Scene->CameraX();
        const float screenY = Player().MidY() - State().Scene->CameraY();
        const float scale = Jexora::JexGame::ScreenScale;
        platform->MouseMove(screenX * scale, (static_cast<float>(Game().ScreenHeight()) - screenY) * scale);
        platform->MouseButton(0, true);
        Step();
        platform->MouseButton(0, false);
        Step();
    }
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    /// Steps for the seconds, and how far the player's middle strayed from where it stood, at most,
    /// while frozen.
    float StrayWhileFrozen(float seconds) {
        const float from = Player().MidX();
        float stray = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            if (Player().Frozen) stray = std::max(stray, std::fabs(Player().MidX() - from));
        }
        return stray;
    }
    /// The player is free again: not frozen, followed by the camera, and walks on a key.
    void ExpectFree() {
        EXPECT_FALSE(Player().Frozen);
        EXPECT_TRUE(Player().CanMove());
        EXPECT_EQ(State().CameraFocusEntity, &Player());
        const float before = Player().MidX();
        platform->KeyDown(Key::Right);
        Step(30);
        platform->KeyUp(Key::Right);
        Step(30);
        EXPECT_GT(Player().MidX(), before + Px(2)) << "the player walks again";
    }
};

// Early in the story the brother pesters Mom. When the player tries to take the raw bird while he
// walks up, Mom's line stops the player, and the line keeps its hold however the pestering ends.
TEST_F(StoppingThePlayerTest, MomsLineAboutTheRawBirdLetsThePlayerGoHoweverTheBrotherStops) {
    enum class Ends { BrotherArrives, CartridgeInserted };
    for (Ends ends : {Ends::BrotherArrives, Ends::CartridgeInserted}) {
        SCOPED_TRACE(ends == Ends::BrotherArrives ? "the brother arrives" : "the cartridge goes in");
        StartIn("Kitchen");
        BrolloBird* bird = BrolloBird::Instance.Get();
        ASSERT_NE(bird, nullptr);
        Questrel::Room& kitchen = *bird->Room();
        Player().SetMidX(bird->MidX());
        Mom()->SetMidX(bird->MidX() - Px(20));
        Brother()->SetRoom(&kitchen);
        Brother()->Y = kitchen.FloorMid() - Brother()->Height;
        Brother()->SetMidX(Mom()->MidX() - Px(50));
        Step();

        auto& pester = Brother()->GetBehavior<InterruptBehavior>("Interrupt");
        pester.ForceInterruptSide = -1;
        pester.Interrupt(*Mom());
        const float near = ends == Ends::BrotherArrives ? Px(4) : Px(20);
        ASSERT_TRUE(StepUntil(
            [&] { return pester.Approaching() && std::fabs(Brother()->MidX() - Brother()->DestinationX) < near; }, 5));

        Press(Key::Z);
        ASSERT_EQ(Said(*Mom()), NotStuffed);
        ASSERT_TRUE(Player().Frozen);
        if (ends == Ends::BrotherArrives) {
            ASSERT_TRUE(StepUntil([&] { return !pester.Approaching(); }, 1));
        } else {
            auto cartridge = Questrel::World::Make<GorbwingCartridge>();
            Player().CarriedItem = cartridge.get();
            GameConsole::Instance->ItemInteract(*cartridge);
            Step();
            EXPECT_FALSE(pester.Approaching());
        }
        // The pestering is over, and Mom goes on with her own line.
        EXPECT_NE(Brother()->CurrentBehavior(), &pester);
        EXPECT_EQ(Said(*Mom()), NotStuffed);
        EXPECT_TRUE(Player().Frozen);

        ASSERT_TRUE(StepUntil([] { return !Mom()->Speaking; }, 4));
        Step();
        EXPECT_EQ(Mom()->CurrentBehavior(), nullptr) << "Mom is no longer held";
        ExpectFree();
    }
}

// A player walking to a clicked spot who is stopped on the way stands where the line caught
// them until it ends, and then stays there.
TEST_F(StoppingThePlayerTest, AStoppedPlayerStandsStillUntilTheLineEnds) {
    struct Case {
        const char* name;
        const char* room;
        std::vector<std::string_view> flags;
        Key key;
        std::string line;
    };
    const Case cases[] = {
        {"the raw bird", "Kitchen", {}, Key::Z, NotStuffed},
        {"the wall outlet",
         "BedroomBrother",
         {StoryFlag::ConsoleHasGorbwing, StoryFlag::CanStuffBrollo, StoryFlag::HaveBread, StoryFlag::AdultsSitting},
         Key::X,
         GameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Questrel::Room& room = StartIn(c.room, c.flags);
        Questrel::RoomObject* target = BrolloBird::Instance.Get();
        Questrel::BehavingActor* speaker = Mom();
        if (c.line == GameOver) {
            target = room.FindObjectOfType<WallOutlet>();
            speaker = Brother();
        }
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->Room(), &room);
        speaker->SetRoom(&room);
        speaker->SetMidX(target->MidX() - Px(15));
        speaker->Y = room.FloorMid() - speaker->Height;
        Player().SetMidX(target->MidX() + Px(20));
        State().MoveCameraInstantly = true;
        Step(30);

        ClickAt(room.StartX + Px(5));
        ASSERT_TRUE(StepUntil([&] { return Player().MidX() < target->MidX() + Px(2); }, 5)) << "walking left";
        ASSERT_TRUE(Player().Moving());
        Press(c.key);
        ASSERT_EQ(Said(*speaker), c.line);
        ASSERT_TRUE(Player().Frozen);
        EXPECT_EQ(StrayWhileFrozen(3.5f), 0) << "a frozen player stands still";
        EXPECT_FALSE(Player().Frozen);
        const float stood = Player().MidX();
        Step(60);
        EXPECT_EQ(Player().MidX(), stood) << "the walk does not go on after the line";
        ExpectFree();
    }
}

// Both buttons released in one frame: the interaction that stops the player ends their turn, and the
// carried item stays in hand.
TEST_F(StoppingThePlayerTest, AStoppedPlayerDoesNotUseTheItemButtonReleasedInTheSameFrame) {
    Questrel::Room& room = StartIn("BedroomBrother", {StoryFlag::ConsoleHasGorbwing, StoryFlag::CanStuffBrollo,
                                                      StoryFlag::HaveBread, StoryFlag::AdultsSitting});
    auto* outlet = room.FindObjectOfType<WallOutlet>();
    ASSERT_NE(outlet, nullptr);
    Brother()->SetRoom(&room);
    Brother()->SetMidX(outlet->MidX() - Px(15));
    Brother()->Y = room.FloorMid() - Brother()->Height;
    Player().SetMidX(outlet->MidX());
    State().MoveCameraInstantly = true;
    Step(30);
    auto cartridge = Questrel::World::Make<GorbwingCartridge>();
    Player().CarriedItem = cartridge.get();
    Step(2);
    platform->KeyDown(Key::X);
    platform->KeyDown(Key::Z);
    Step();
    platform->KeyUp(Key::X);
    platform->KeyUp(Key::Z);
    Step();
    ASSERT_EQ(Said(*Brother()), GameOver);
    ASSERT_TRUE(Player().Frozen);
    EXPECT_EQ(Player().CarriedItem, cartridge.get()) << "a frozen player does nothing with the item";
}

}  // namespace
}  // namespace BrolloTest
