/*
 * Plays through the outdoor puzzles, the slingshot's shots and the television, checking both the
 * rules and the motion they cause. Interaction tests use an item on a prop and read the flag, the
 * spoken line and the player's hand. Motion tests let frames pass through the harness, or call an
 * object's Update directly, and then compare positions, speeds and timers. Flags link the props:
 * the owl on the dish sets one that changes a pot elsewhere in the room, and a new heater restores
 * itself from those set by an earlier one. Y grows downwards here, so a negative DY means rising.
 */
#include <memory>

#include "game/food/Potatoes.h"
#include "game/food/ServingSpoon.h"
#include "game/shooter/Slingshot.h"
#include "game/shooter/SlingshotAmmo.h"
#include "game/story/StoryFlag.h"
#include "game/television/SatelliteDish.h"
#include "game/television/TV.h"
#include "game/yard/CrowsNest.h"
#include "game/yard/FakeOwl.h"
#include "game/yard/FenceBoard.h"
#include "game/yard/HamBone.h"
#include "game/yard/HeatLamp.h"
#include "game/yard/YardItems.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

namespace Flag = Brollo::StoryFlag;
using Brollo::Px;

TEST_F(ObjectTest, TheFenceBoardIsPriedOffAndTheHoleAnswersTheBone) {
    // The two names choose the rooms that Left and Right stand for. Tests whose outcome depends on
    // the place pass them explicitly.
    Start(nullptr, "PeabodyBackyard", "PeabodySide");
    auto& board = Place<Brollo::FenceBoard>(60);
    EXPECT_EQ(board.Name(), "Loose Board");
    EXPECT_EQ(board.LookAtString(), "Hmmm, it might fit our\ndining room table...");
    auto& bone = Place<Brollo::HamBone>(20);
    auto& crowbar = Carry<Brollo::Crowbar>();
    EXPECT_TRUE(board.CanItemInteract(crowbar));
    EXPECT_FALSE(board.CanItemInteract(bone));
    EXPECT_EQ(board.GetItemInteractText(crowbar), "Pry Board off of Fence with Crowbar");

    // The result is false although the board comes off. The crowbar stays in the hand, and the
    // board turns into a separate item lying in the room.
    EXPECT_FALSE(board.ItemInteract(crowbar));
    EXPECT_EQ(Said(), "Ooof! There we go!");
    EXPECT_FALSE(board.BoardVisible());
    EXPECT_EQ(board.Name(), "Hole in the Fence");
    EXPECT_EQ(board.LookAtString(), "I'll put the board back tomorrow...");
    EXPECT_EQ(Player->CarriedItem, &crowbar);
    auto* loose = Left->FindObjectOfType<Brollo::FenceBoardItem>();
    ASSERT_NE(loose, nullptr);
    EXPECT_FLOAT_EQ(loose->X, board.X - Px(1));
    // Once the board is off, the accepted items swap: the crowbar no longer fits and the bone
    // does.
    EXPECT_FALSE(board.CanItemInteract(crowbar));
    EXPECT_TRUE(board.CanItemInteract(bone));
    EXPECT_EQ(board.GetItemInteractText(bone), "Wave Ham Bone in Hole");

    // The bone is accepted by the hole, yet using it does nothing while the PicklesMissing flag is
    // not set.
    EXPECT_FALSE(board.ItemInteract(bone));
    EXPECT_EQ(Said(), "No reason to do that now!");

    SetFlag(Flag::PicklesMissing);
    EXPECT_TRUE(Brollo::FenceBoard::DogInHole());
    EXPECT_EQ(board.LookAtString(), "I think the barking is\ncoming from in here.");
    // A frame has to run after the flag is set so that the board can react. The bark timer is then
    // checked as a range from 1 to 6, not as one value.
    harness->Step();
    EXPECT_GE(board.BarkSeconds(), 1);
    EXPECT_LE(board.BarkSeconds(), 6);
}

TEST_F(ObjectTest, TheBoardOnTheTableStaysOffTheFence) {
    // The flag is set before the fence board exists, so the board has to start out hidden.
    SetFlag(Flag::DiningTableHasBoard);
    Start();
    EXPECT_FALSE(Place<Brollo::FenceBoard>(60).BoardVisible());
}

TEST_F(ObjectTest, HamBoneAndOwlRefuseToBeTakenOnceTheirJobIsDone) {
    Start(nullptr, "Porch", "PeabodyBackyard");
    auto& bone = Place<Brollo::HamBone>(20);
    EXPECT_EQ(Brollo::HamBone::Instance.Get(), &bone);
    SetFlag(Flag::PicklesFound);
    EXPECT_EQ(bone.Pickup(*Player, false), nullptr);
    EXPECT_EQ(Said(), "I'll leave that for Mr. Pickles.");

    auto& owl = Carry<Brollo::FakeOwl>();
    Player->ClearText();
    // Y is the top edge, so subtracting the height from the floor line stands the owl on the
    // floor. A drop on the porch brings no comment.
    EXPECT_TRUE(owl.Drop(Left->StartX + Px(30), Left->FloorMid() - owl.Height, Left));
    EXPECT_EQ(Said(), "");
    ASSERT_EQ(owl.Pickup(*Player, false), &owl);
    // The first drop in PeabodyBackyard brings the remark about the crow. Picking the owl up and
    // dropping it there again stays silent.
    EXPECT_TRUE(owl.Drop(Right->StartX + Px(30), Right->FloorMid() - owl.Height, Right));
    EXPECT_EQ(Said(), "The crow doesn't seem impressed...");
    ASSERT_EQ(owl.Pickup(*Player, false), &owl);
    Player->ClearText();
    EXPECT_TRUE(owl.Drop(Right->StartX + Px(30), Right->FloorMid() - owl.Height, Right));
    EXPECT_EQ(Said(), "");

    // Once the pigeon is scared the owl can't be taken back: Pickup returns null and explains why.
    SetFlag(Flag::ScaredPigeon);
    EXPECT_EQ(owl.Pickup(*Player, false), nullptr);
    EXPECT_EQ(Said(), "I think I'll leave him there\nto keep the pigeons away.");
}

TEST_F(ObjectTest, TheOwlOnTheDishScaresThePigeonForGood) {
    Start(nullptr, "Porch", "PeabodyBackyard");
    auto& dish = Place<Brollo::SatelliteDish>(60);
    auto& pot = Place<Brollo::Potatoes>(20);
    auto& owl = Carry<Brollo::FakeOwl>();
    EXPECT_TRUE(dish.CanItemInteract(owl));
    EXPECT_EQ(dish.GetItemInteractText(owl), "Put Fake Owl next to Satellite Dish");
    EXPECT_TRUE(dish.ItemInteract(owl));
    EXPECT_EQ(Player->CarriedItem, nullptr);
    EXPECT_EQ(Said(), "That should keep the pigeons away!");
    EXPECT_TRUE(Flag(Flag::ScaredPigeon));
    // The pot was placed before the owl was used, so this shows that an existing pot changes its
    // picture when the flag is set.
    EXPECT_EQ(Sequence(pot), "Peeled");
    EXPECT_TRUE(Left->ContainsObject(owl));
    // The owl starts at the dish's right edge, Px(4) above the dish's top, with its floor level at
    // the dish's bottom. It then falls, and within two seconds its lower edge is less than Px(1)
    // from that level.
    EXPECT_FLOAT_EQ(owl.X, static_cast<float>(dish.BoundingBox().Right()));
    EXPECT_FLOAT_EQ(owl.FloorLevel, dish.Y + dish.Height);
    EXPECT_FLOAT_EQ(owl.Y, dish.Y - Px(4));
    StepSeconds(2);
    EXPECT_NEAR(owl.Y + owl.Height, dish.Y + dish.Height, Px(1));

    // Passing false skips the fall and puts the owl straight into its resting place, with its
    // lower edge level with the dish's.
    dish.PlaceOwl(owl, false);
    EXPECT_FLOAT_EQ(owl.Y, dish.Y + dish.Height - owl.Height);
}

TEST_F(ObjectTest, TheHeaterNeedsPropaneAndStaysLit) {
    Start(nullptr, "Backyard", "BackRoomBack");
    auto& lamp = Place<Brollo::HeatLamp>(60);
    EXPECT_EQ(Brollo::HeatLamp::Instance.Get(), &lamp);
    EXPECT_EQ(lamp.ActionString(), "Turn Heater On");
    EXPECT_FALSE(lamp.Interact(*Player));
    EXPECT_EQ(Said(), "Argh - it is out of propane!");

    auto& bone = Carry<Brollo::HamBone>();
    EXPECT_FALSE(lamp.CanItemInteract(bone));
    EXPECT_FALSE(lamp.ItemInteract(bone));
    Player->CarriedItem = nullptr;
    auto& tank = Carry<Brollo::PropaneTank>();
    EXPECT_TRUE(lamp.CanItemInteract(tank));
    EXPECT_EQ(lamp.GetItemInteractText(tank), "Put Propane Tank in Heater");
    EXPECT_TRUE(lamp.ItemInteract(tank));
    EXPECT_EQ(Said(), "That should work!");
    EXPECT_TRUE(Flag(Flag::PropaneInHeater));
    EXPECT_EQ(Player->CarriedItem, nullptr);

    auto& other = Place<Questrel::BehavingActor>(30, Left, "Girl");
    // The tank is in by now, so this refusal is about who is asking: another actor can't light the
    // heater.
    EXPECT_FALSE(lamp.Interact(other));
    EXPECT_FALSE(lamp.On);
    EXPECT_TRUE(lamp.Interact(*Player));
    EXPECT_TRUE(lamp.On);
    EXPECT_TRUE(lamp.LoopingSoundOn());
    // The lamp and its sound are on as soon as Interact returns. The flag and the spoken line are
    // checked after one more frame.
    harness->Step();
    EXPECT_TRUE(Flag(Flag::HeaterOn));
    EXPECT_EQ(Said(), "Oooh! Nice and warm\nunder this heater, now!");
    EXPECT_EQ(lamp.ActionString(), "Turn Heater Off");
    EXPECT_FALSE(lamp.Interact(*Player));
    EXPECT_EQ(Said(), "And lose this sweet warmth?\nI don't think so!");
    EXPECT_TRUE(lamp.On);

    // A second lamp, placed after both flags are set, comes up lit and filled without any
    // interaction.
    auto& restored = Place<Brollo::HeatLamp>(90);
    EXPECT_TRUE(restored.On);
    EXPECT_TRUE(restored.HavePropane());
}

class ShotTest : public ObjectTest {
protected:
    // Fires a shot, runs one frame and returns the shot, or null if there is none in the scene.
    // The caller gets a shot that has already moved for one frame, so its speed differs a little
    // from the one passed in.
    std::shared_ptr<Brollo::SlingshotAmmo> Fire(float x, float y, float dx, float dy) {
        Brollo::Slingshot::Shoot(*Player, Jexora::JexColor(48, 170, 20), JexMath::Vector2(x, y), dx, dy);
        harness->Step();
        auto& objects = harness->State().Scene->Objects;
        // The search starts at the end of the list, so with several shots in the scene the one
        // nearest the end is returned.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (auto shot = std::dynamic_pointer_cast<Brollo::SlingshotAmmo>(*it)) return shot;
        return nullptr;
    }
};

TEST_F(ShotTest, AShotFliesFadesAndIsGoneAfterTenSeconds) {
    Start();
    auto shot = Fire(Left->StartX + Px(60), Left->FloorMid() - Px(10), 0, -Px(10));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->CollisionGroup(), "SlingshotAmmo");
    // One frame of gravity has passed.
    EXPECT_NEAR(shot->DY, -Px(10) + Px(100) / 60, 0.01);
    // The shot knows its room without being in that room's own object list, so expiry here is a
    // matter of the scene alone.
    EXPECT_EQ(shot->Room(), Left);
    EXPECT_FALSE(Left->ContainsObject(*shot));
    EXPECT_GE(shot->Restitution, 0.4f);
    EXPECT_LE(shot->Restitution, 0.6f);
    // After nine seconds the shot is still there but partly transparent. Another 1.1 seconds takes
    // it past its ten-second life.
    StepSeconds(9);
    EXPECT_TRUE(InScene(*shot));
    EXPECT_GT(shot->Color.A, 0);
    EXPECT_LT(shot->Color.A, 255);
    StepSeconds(1.1f);
    EXPECT_FALSE(InScene(*shot));
}

TEST_F(ShotTest, AShotThatChangedRoomsLeavesThatRoomWhenItExpires) {
    // Both rooms need an exit on their shared side, or the shot could not cross from Left to
    // Right.
    Start([this] {
        Left->AddRightExit();
        Right->AddLeftExit();
    });
    auto shot = Fire(Left->EndX() - Px(4), Left->FloorMid() - Px(10), Px(40), 0);
    ASSERT_NE(shot, nullptr);
    StepSeconds(1);
    ASSERT_EQ(shot->Room(), Right);
    // After crossing, the shot is in the new room's list as well as in the scene, so expiry has to
    // remove it from both.
    EXPECT_TRUE(Right->ContainsObject(*shot));
    // One second plus 9.2 makes 10.2, just past the ten-second life.
    StepSeconds(9.2f);
    EXPECT_FALSE(Right->ContainsObject(*shot));
    EXPECT_FALSE(InScene(*shot));
}

TEST_F(ShotTest, WallsBounceShotsExceptAtTheOpenEnds) {
    for (const char* room : {"Kitchen", "FrontYard"}) {
        SCOPED_TRACE(room);
        Start(nullptr, room, "Porch");
        // The shot starts Px(2) from the left limit at Px(30) per second, so it gets there in
        // about four frames. The ten frames below leave time for the bounce.
        auto shot = Fire(Left->StartMoveX() + Px(2), Left->FloorMid() - Px(5), -Px(30), 0);
        ASSERT_NE(shot, nullptr);
        const float restitution = shot->Restitution;
        harness->Step(10);
        // Wrapping the name in a string compares the text; comparing two char pointers would
        // compare addresses.
        if (std::string(room) == "FrontYard") {
            EXPECT_LT(shot->DX, 0);
            EXPECT_LT(shot->X, Left->StartMoveX());
        } else {
            // A wall turns the shot round and scales its speed by its own restitution. With 0.5,
            // Px(30) leftwards would become Px(15) rightwards.
            EXPECT_NEAR(shot->DX, Px(30) * restitution, 1);
        }
    }
}

TEST_F(ObjectTest, TheNestHoldsTheSpoonUntilAShotKnocksItOut) {
    Start(nullptr, "PeabodyBackyard", "PeabodySide");
    auto& nest = Place<Brollo::CrowsNest>(60);
    nest.Y = Left->FloorMid() - Px(26);
    nest.AddSpoon();
    // The repeated call is deliberate: a nest that already holds a spoon must not get a second
    // one.
    nest.AddSpoon();
    ASSERT_TRUE(nest.HasSpoon());
    EXPECT_EQ(Left->FindAllObjectsOfType<Brollo::ServingSpoon>().size(), 1u);
    auto* spoon = nest.HeldObject();
    EXPECT_FLOAT_EQ(spoon->FloorLevel, nest.Y + Px(2));
    // The small depth offset keeps the spoon and the nest from sharing the same depth.
    EXPECT_FLOAT_EQ(spoon->Depth(), nest.Depth() + 0.01f);
    StepSeconds(1);
    ASSERT_TRUE(nest.HasSpoon());

    // A rising shot from straight below: it rebounds downwards and nudges the spoon once.
    auto shot = std::make_shared<Brollo::SlingshotAmmo>();
    shot->SetRoom(Left);
    shot->FloorLevel = Left->FloorMid();
    // The shot is centred under the spoon and overlaps its lower edge by Px(1), so the next update
    // finds them touching.
    shot->X = spoon->MidX() - shot->Width / 2;
    shot->Y = spoon->Y + spoon->Height - Px(1);
    harness->State().Scene->AddObject(shot, true);
    shot->DY = -Px(150);
    shot->DX = Px(30);
    // Updating the nest alone keeps the shot's own movement out of the result.
    nest.Update(1.0f / 60);
    EXPECT_GT(shot->DY, 0);
    EXPECT_GT(shot->DX, 0);
    // Collision is switched off after the hit, so later frames can't nudge the spoon again with
    // the same shot.
    EXPECT_FALSE(shot->CollisionEnabled());
    // The spoon takes a fifth of the shot's sideways speed: Px(30) gives Px(6).
    EXPECT_FLOAT_EQ(spoon->DX, 0.2f * Px(30));

    // Moving the spoon to the nest's right edge stands in for many nudges. The next update lets go
    // of it and gives it the room's floor to fall to.
    spoon->X = nest.BoundingBox().Right();
    nest.Update(1.0f / 60);
    EXPECT_FALSE(nest.HasSpoon());
    EXPECT_EQ(Said(), "Got it!");
    EXPECT_FLOAT_EQ(spoon->FloorLevel, Left->FloorMid());
}

TEST_F(ObjectTest, TheTelevisionFlickersWhileThePigeonSitsOnTheDish) {
    Start(nullptr, "LivingRoom", "Kitchen");
    auto& tv = Place<Brollo::TV>(60);
    EXPECT_EQ(Brollo::TV::Instance.Get(), &tv);
    harness->Step();
    EXPECT_TRUE(tv.BroadcastPlaying());
    EXPECT_EQ(tv.LookAtString(), "The Thanksgiving football games are on.");
    EXPECT_GE(tv.CheerSeconds(), 19);
    EXPECT_LE(tv.CheerSeconds(), 30);

    tv.StartInterrupt();
    EXPECT_FLOAT_EQ(tv.InterruptRespondSeconds(), 3);
    // The interrupt ends before the three-second delay is over, and the delay is back at its full
    // length afterwards.
    StepSeconds(1);
    tv.EndInterrupt();
    EXPECT_FLOAT_EQ(tv.InterruptRespondSeconds(), 3);

    tv.StartInterrupt();
    bool sawOff = false;
    // The moment the picture goes off is not fixed, so the loop looks after each frame, for at
    // most 120 frames or two seconds. It stops on that very frame, so the dimmed light can be read
    // while it lasts.
    for (int i = 0; i < 120 && !sawOff; ++i) {
        harness->Step();
        sawOff = tv.CurrentSequenceName() == "Off";
    }
    ASSERT_TRUE(sawOff);
    EXPECT_FLOAT_EQ(tv.LightLevel(), 0.5f);
    tv.EndInterrupt();
    harness->Step();
    EXPECT_EQ(tv.CurrentSequenceName(), "On");
    EXPECT_FALSE(tv.InterruptOn());

    tv.TurnOff();
    // Both timers are read after TurnOff and compared a second later, which shows that they stand
    // still while the set is off.
    const float pending = tv.InterruptRespondSeconds();
    const float cheer = tv.CheerSeconds();
    StepSeconds(1);
    EXPECT_FALSE(tv.BroadcastPlaying());
    EXPECT_FLOAT_EQ(tv.InterruptRespondSeconds(), pending);
    EXPECT_FLOAT_EQ(tv.CheerSeconds(), cheer);
    EXPECT_EQ(tv.LookAtString(), "It is off.");
}

}  // namespace
}  // namespace BrolloTest
