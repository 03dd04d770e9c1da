// The player character: aiming and firing the sprout shooter by pad and by touch, the ham-bone
// goal, and the rules while pushing Granny or holding the bird.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/input/JexTouch.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "game/characters/Granny.h"
#include "game/characters/MrPickles.h"
#include "game/food/BrolloBird.h"
#include "game/objects/StairsPieces.h"
#include "game/rooms/GameRooms.h"
#include "game/shooter/Slingshot.h"
#include "game/story/StoryFlag.h"
#include "game/yard/HamBone.h"
#include "tests/game/characters/CharacterFixture.h"

namespace BrolloCharacterTest {
namespace {

using Brollo::Px;

// Drives the player through both inputs: Key and Aim press keys, Pull plays a finger on the touch
// area. These three step one frame after the change, so the player has acted on it when they
// return.
class PlayerTest : public CharacterTest {
protected:
    void StartWithShooter() {
        Start([this] {
            shooter = &Place<Brollo::Slingshot>(*Rooms[0], 10);
            shooter->IsBrusselShooter = true;
            Player->CarriedItem = shooter->Pickup(*Player, false);
        });
        // Read after Start; the 200 in the field is a placeholder until then. Touch uses it to
        // turn a strength into pixels.
        inch = static_cast<float>(Jexora::JexGame::Instance->ScreenPPI());
    }
    /// The shots in the scene, after the frame that takes in those just fired.
    int Shots() {
        // Calling this moves the game on by a frame, so a count taken for comparison belongs
        // before the input under test.
        StepSeconds(1.0f / 60);
        int count = 0;
        for (const auto& object : harness->State().Scene->Objects)
            if (object->CollisionGroup() == "SlingshotAmmo") ++count;
        return count;
    }
    // Strength is in inches from x = 100, negative to the left: at 200 pixels to the inch, 0.5
    // lands on x = 200. Returns whether the player took the touch.
    bool Touch(float strength, Jexora::EJexTouchState state) {
        return Player->HandleGameTouchAreaTouch(
            Jexora::JexTouch(JexMath::Vector2(100 + strength * inch, 100), state, 3));
    }
    /// One frame with the finger dragged to that strength; 0 lifts it.
    void Pull(float strength) {
        // A drag needs a press first, made at strength 0 so that the pull is measured from x =
        // 100.
        if (!Player->HaveTouch()) Touch(0, Jexora::EJexTouchState::Pressed);
        Touch(strength, strength == 0 ? Jexora::EJexTouchState::Released : Jexora::EJexTouchState::Moved);
        StepSeconds(1.0f / 60);
    }
    void Key(Platform::Key key, bool down) {
        if (down)
            harness->platform.KeyDown(key);
        else
            harness->platform.KeyUp(key);
        StepSeconds(1.0f / 60);
    }
    // C is the key held for aiming; the touch tests depend on it as much as the pad tests.
    void Aim(bool down) {
        if (down)
            harness->platform.KeyDown(Platform::Key::C);
        else
            harness->platform.KeyUp(Platform::Key::C);
        StepSeconds(1.0f / 60);
    }

    Brollo::Slingshot* shooter = nullptr;
    float inch = 200;
};

TEST_F(PlayerTest, QuickReleaseFiresSlowReleaseDoesNot) {
    StartWithShooter();
    struct Case {
        std::vector<float> pulls;
        int shots;
    };
    // A sudden fall in strength fires: 1 to 0 in one frame, or -1 to 0.3 across the middle with
    // the finger still down. Easing off by 0.4, 0.4 and 0.2 does not, nor does letting go from a
    // weak 0.4, nor a steady 0.8 that is never released.
    const std::vector<Case> cases = {
        {{1.0f, 1.0f, 0.0f}, 1}, {{1.0f, 0.6f, 0.2f, 0.0f}, 0}, {{0.4f, 0.0f}, 0},
        {{-1.0f, 0.3f}, 1},      {{0.8f, 0.8f, 0.8f}, 0},
    };
    for (const Case& c : cases) {
        const int before = Shots();
        Aim(true);
        EXPECT_FALSE(Player->CanMove()) << "standing still while aiming";
        for (float pull : c.pulls) Pull(pull);
        EXPECT_EQ(Shots() - before, c.shots) << c.pulls.size() << " pulls from " << c.pulls.front();
        Aim(false);
        EXPECT_TRUE(Player->CanMove());
    }
}

TEST_F(PlayerTest, FacesAwayFromThePullAndShootsTheOtherWay) {
    StartWithShooter();
    Aim(true);
    Key(Platform::Key::Right, true);
    EXPECT_EQ(Sequence(*Player), "WalkLeft");
    EXPECT_EQ(Player->DX, 0);
    // Letting the key up drops the pull from full to nothing within a frame, which is the quick
    // release that fires. The extra frame after it lets the shot enter the scene.
    Key(Platform::Key::Right, false);
    StepSeconds(1.0f / 60);
    std::shared_ptr<Jexora::JexObject> shot;
    for (const auto& object : harness->State().Scene->Objects)
        if (object->CollisionGroup() == "SlingshotAmmo") shot = object;
    ASSERT_NE(shot, nullptr);
    // The pull was to the right, so the shot must have a negative DX. The cast is unchecked and
    // relies on the objects in the ammo group being entities.
    EXPECT_LT(std::static_pointer_cast<Jexora::JexEntity>(shot)->DX, 0);

    // Without "BeginShoot" the pad walks and nothing fires.
    Aim(false);
    const int before = Shots();
    Key(Platform::Key::Right, true);
    StepSeconds(0.2f);
    EXPECT_GT(Player->DX, 0);
    Key(Platform::Key::Right, false);
    EXPECT_EQ(Shots(), before);
}

TEST_F(PlayerTest, TouchAimsOnlyWhileAimingAndLettingGoClearsIt) {
    StartWithShooter();
    using Jexora::EJexTouchState;
    // Takes a screen position and undoes the scaling in Touch: 100 + 2 * inch becomes strength 2
    // and comes out as the same x.
    auto touch = [this](float x, EJexTouchState state) { return Touch((x - 100) / inch, state); };
    // A touch that began before "BeginShoot" is not an aiming touch.
    EXPECT_FALSE(touch(100, EJexTouchState::Pressed));
    EXPECT_FALSE(Player->HaveTouch());
    Aim(true);
    // A move alone does not start an aim, even with Aim held; the press has to come while aiming.
    touch(100, EJexTouchState::Moved);
    EXPECT_EQ(Player->TouchShotAxis().X, 0);

    touch(100, EJexTouchState::Pressed);
    EXPECT_TRUE(Player->HaveTouch());
    touch(100 + 2 * inch, EJexTouchState::Moved);
    EXPECT_FLOAT_EQ(Player->TouchShotAxis().X, 1) << "one inch is full strength";

    // Letting go of Aim before the finger: the release still clears the aim, so no stale shot.
    Aim(false);
    touch(100 + 2 * inch, EJexTouchState::Released);
    EXPECT_FALSE(Player->HaveTouch());
    EXPECT_EQ(Player->TouchShotAxis().X, 0);
    const int before = Shots();
    // Pull(0) presses and releases at the starting point. Had the old full strength survived, its
    // fall to 0 would count as a quick release and fire.
    Aim(true);
    Pull(0.0f);
    EXPECT_EQ(Shots(), before);
}

TEST_F(PlayerTest, WalkingEitherWayPlaysFootsteps) {
    Start([] {});
    Jexora::JexGame& game = *Jexora::JexGame::Instance;
    if (!game.HasSound("Step")) game.AddSound("Step");
    // Played sounds are recorded by clip, so the footsteps are found by the clip behind "Step".
    // The recording keeps growing, which is why the two directions are each measured against a
    // fresh count.
    const Platform::ClipId clip = game.GetSound("Step")->SoundEffect->Clip();
    auto steps = [&] {
        const auto& sounds = harness->platform.Sounds();
        return std::count_if(sounds.begin(), sounds.end(),
                             [clip](const Platform::RecordedSound& s) { return s.Clip == clip; });
    };
    for (Platform::Key key : {Platform::Key::Right, Platform::Key::Left}) {
        const auto before = steps();
        Key(key, true);
        StepSeconds(1.5f);
        Key(key, false);
        EXPECT_GT(steps(), before) << (key == Platform::Key::Right ? "walking right" : "walking left");
    }
}

TEST_F(PlayerTest, BoneIntoTheFrontYardBringsTheDogHomeOnce) {
    // These rooms replace the usual ones because the goal depends on the second being a real
    // FrontYard.
    RoomList rooms{{"PeabodyKitchen", Questrel::World::Make<Brollo::InsideRoom>("Bedroom")},
                   {"FrontYard", Questrel::World::Make<Brollo::FrontYard>()}};
    Brollo::HamBone* bone = nullptr;
    Start(
        [&, this] {
            bone = &Place<Brollo::HamBone>(*Rooms[0], 10);
            Character<Brollo::MrPickles>(*Rooms[0], 60);
        },
        rooms);
    Player->CarriedItem = bone;
    Questrel::Room& yard = *Rooms[1];
    // Put takes art pixels while Width is in screen units, hence the division. With Px(1) at 4 and
    // a Width of 1200 this gives 90 + 4 = 94, four art pixels past three tenths of the yard.
    Put(*Player, yard, 0.3f * yard.Width / Px(1) + 4);
    StepSeconds(0.1f);
    EXPECT_EQ(Player->CarriedItem, bone) << "the dog is not following the bone";

    // The player stays where he is and nothing but this flag changes, so it alone decides whether
    // the bone is taken from his hand and the scene begins.
    SetFlag(Brollo::StoryFlag::PicklesMissing);
    StepSeconds(0.1f);
    EXPECT_EQ(Player->CarriedItem, nullptr);
    EXPECT_EQ(Said(*Player), "Mr. Pickles should be safe here.");
    EXPECT_TRUE(Player->Frozen);
    EXPECT_TRUE(Flag(Brollo::StoryFlag::PicklesFound));
    EXPECT_TRUE(Flag(Brollo::StoryFlag::BrolloCooked));
    EXPECT_FALSE(Brollo::MrPickles::IsFollowingBone());
}

TEST_F(PlayerTest, PushingGrannyOrHoldingTheBirdBlocksTheWays) {
    Brollo::Granny* granny = nullptr;
    Brollo::StairsUp* stairs = nullptr;
    Start([&, this] {
        granny = &Character<Brollo::Granny>(*Rooms[0], 30);
        stairs = &Place<Brollo::StairsUp>(*Rooms[0], 60);
    });
    EXPECT_TRUE(Player->CanInteractWith(*stairs));
    granny->Interact(*Player);
    EXPECT_FALSE(Player->CanInteractWith(*stairs));
    EXPECT_EQ(Said(*Player), "Not while I'm pushing Granny!");
    // Lets go of Granny, so that the next refusal can come from the bird alone.
    Player->DropItem();

    auto bird = Questrel::World::Make<Brollo::BrolloBird>();
    Player->CarriedItem = bird.get();
    EXPECT_FALSE(Player->CanInteractWith(*stairs));
    EXPECT_EQ(Said(*Player), "Not while holding this Brollo!");

    // The box for collisions and for placing Granny: 8 art pixels wide, centred.
    const JexMath::Rectangle box = Player->BoundingBox();
    EXPECT_EQ(box.Width, Px(8));
    EXPECT_NEAR(box.X + box.Width / 2.0f, Player->MidX(), 1);
}

}  // namespace
}  // namespace BrolloCharacterTest
