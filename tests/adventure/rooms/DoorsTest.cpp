/*
 * Checks doors, stairs, windows, gates and side doors: where they are placed, who may use them and
 * what their use does to the room, the camera and the sounds. Most tests call Interact directly.
 * An actor that passes is in the other room as soon as Interact returns, while the current room
 * and the camera follow in the next step, so the tests step before they look at the view. Side
 * doors don't move anyone to another room; they open and close, and push whoever closes them out
 * of the doorway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "adventure/actors/BehavingActor.h"
#include "adventure/objects/SimpleObjects.h"
#include "adventure/rooms/Window.h"
#include "engine/core/JexPixelScene.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/SoundEffect.h"
#include "tests/adventure/FixtureWorld.h"

namespace QuestrelTest {
namespace {

// One art pixel in world units.
constexpr float P = FixtureWorld::P;

class DoorsTest : public PlayerWorldTest {
protected:
    FixtureState& State() { return harness.State(); }
    // Y is the top edge, so objects of different heights are compared with floor lines by their
    // bottom edge.
    float Bottom(const RoomObject& object) { return object.Y + object.Height; }
};

TEST_F(DoorsTest, PairedDoorsStandOnTheBackLineAndLandActorsOnTheMiddleLine) {
    EXPECT_EQ(world.HouseDoor->OtherDoor, world.YardDoor);
    EXPECT_EQ(world.YardDoor->OtherDoor, world.HouseDoor);
    EXPECT_EQ(world.HouseDoor->X, 80 * P);
    EXPECT_EQ(Bottom(*world.HouseDoor), world.Hall->FloorBack());
    EXPECT_TRUE(world.HouseDoor->InstantTransport);
    EXPECT_FALSE(world.StairsUp->InstantTransport);
    EXPECT_EQ(world.StairsUp->ActionString(), "Take Stairs");
    EXPECT_EQ(world.StairsUp->DoorSound, "Stairs");
    EXPECT_FALSE(world.HouseDoor->CanPlaceWallObjectBehind());

    // A door set 2 art pixels low still lands actors on the middle line.
    auto low = World::Make<Door>();
    // The two sides have offsets of their own: the kitchen door gets 2 art pixels down, the attic
    // door none.
    auto other = World::Make<Door>();
    State().AddDoor(*world.Kitchen, low, 10 * P, 2 * P, *world.Attic, other, 60 * P, 0, "Creak", "");
    EXPECT_EQ(Bottom(*low), world.Kitchen->FloorBack() + 2 * P);
    EXPECT_EQ(low->DoorSound, "Creak");
    EXPECT_EQ(other->DoorSound, "OpenDoor");
    // Puts the player on the attic side, so that going through lands at the low door.
    world.Player->SetRoom(world.Attic);
    ASSERT_TRUE(other->Interact(*world.Player));
    EXPECT_EQ(world.Player->Room(), world.Kitchen);
    // The landing height comes from the room's floor and not from the door, or the player would
    // stand 2 art pixels off; the door supplies just the X.
    EXPECT_EQ(Bottom(*world.Player), world.Kitchen->FloorMid());
    EXPECT_EQ(world.Player->X, low->X);
}

TEST_F(DoorsTest, ThePlayerChangesZoneThroughADoorAndTheCameraJumps) {
    FixtureState& state = State();
    ASSERT_TRUE(world.HouseDoor->Interact(*world.Player));
    EXPECT_EQ(world.Player->Room(), world.Garden);
    EXPECT_EQ(Bottom(*world.Player), world.Garden->FloorMid());
    // A request that the next update carries out and clears again, as the checks after the step
    // show.
    EXPECT_TRUE(state.MoveCameraInstantly);
    EXPECT_EQ(state.CurrentRoom(), world.Hall);  // deferred to the next update
    harness.Step();
    EXPECT_EQ(state.CurrentRoom(), world.Garden);
    EXPECT_FALSE(state.MoveCameraInstantly);
    // A jump, not an easing step: the view stops 10 art pixels left of the garden.
    EXPECT_EQ(state.Scene->CameraX(), world.Garden->StartX - 10 * P);
    // The view's height is chosen so that the garden's middle floor line lies 3 art pixels above
    // the bottom of the screen.
    EXPECT_EQ(state.Scene->CameraY(),
              world.Garden->FloorMid() - (static_cast<float>(harness.Game().ScreenHeight()) - 3 * P));
}

TEST_F(DoorsTest, ThePlayerBringsTheViewThroughADoorWhileTheCameraFollowsSomethingElse) {
    // The camera follows an object in no room, as it may in a scripted scene: only the door's own
    // request changes the room, and the camera does not jump for somebody it does not follow.
    FixtureState& state = State();
    auto mark = World::Make<SimpleObject>("Crate");
    state.CameraFocusEntity = mark.get();
    harness.Step();
    ASSERT_EQ(state.CurrentRoom(), world.Hall);

    // A character going through changes nothing.
    auto walker = World::Make<BehavingActor>("Actor");
    walker->SetRoom(world.Hall);
    ASSERT_TRUE(world.HouseDoor->Interact(*walker));
    harness.Step();
    EXPECT_EQ(walker->Room(), world.Garden);
    EXPECT_EQ(state.CurrentRoom(), world.Hall);

    ASSERT_TRUE(world.HouseDoor->Interact(*world.Player));
    EXPECT_FALSE(state.MoveCameraInstantly);
    harness.Step();
    EXPECT_EQ(state.CurrentRoom(), world.Garden);
    const JexScene::ObjectList& shown = state.Scene->Objects;
    // The garden's door being among the scene's objects shows that the zone was really swapped in,
    // not just that CurrentRoom changed.
    EXPECT_NE(std::find(shown.begin(), shown.end(), world.YardDoor->shared_from_this()), shown.end());
    EXPECT_EQ(state.CameraFocusEntity, mark.get());
}

TEST_F(DoorsTest, TheDoorNearerTheFocusIsHeardAndCharactersGoingThroughAtOnceMakeOneSound) {
    if (std::getenv("BROLLOVIA_CONTENT") == nullptr) GTEST_SKIP() << "BROLLOVIA_CONTENT does not name the content";
    const Platform::ClipId openDoor = harness.Game().AddSound("OpenDoor")->SoundEffect->Clip();
    const Platform::ClipId stairs = harness.Game().AddSound("Stairs")->SoundEffect->Clip();
    // The far door of each pair sounds different, so that the one heard is known.
    const Platform::ClipId tick = harness.Game().AddSound("Tick")->SoundEffect->Clip();
    // The hall's stairs and the garden's door now tick, while the attic's stairs and the hall's
    // house door keep their sounds. A tick would therefore mean that the far side was heard.
    world.StairsUp->DoorSound = "Tick";
    world.YardDoor->DoorSound = "Tick";
    auto heard = [this](Platform::ClipId clip) {
        std::vector<float> volumes;
        for (const Platform::RecordedSound& sound : harness.platform.Sounds())
            if (sound.Clip == clip) volumes.push_back(sound.Volume);
        return volumes;
    };
    AdventurePlayer& player = *world.Player;
    // The player stands in the attic at the foot of the stairs down; the stairs up in the hall are
    // 42 art pixels below it.
    player.SetRoom(world.Attic);
    player.SetMidX(world.StairsDown->MidX());
    player.Y = world.Attic->FloorMid() - player.Height;
    harness.Step();
    auto first = World::Make<BehavingActor>("Actor");
    auto second = World::Make<BehavingActor>("Actor");
    first->SetRoom(world.Hall);
    second->SetRoom(world.Hall);

    ASSERT_TRUE(world.StairsUp->Interact(*first));
    // The character starts in the hall, but the attic's side sounds, as the player stands right
    // there.
    EXPECT_EQ(heard(stairs), std::vector<float>{1.0f}) << "the far side's stairs, at their volume";
    ASSERT_TRUE(world.StairsUp->Interact(*second));
    EXPECT_EQ(heard(stairs).size(), 1u) << "a second character within half a second";
    // 31 frames at 60 a second are about 0.52 s, just past the half second in which a repeat makes
    // no sound.
    harness.Step(31);
    ASSERT_TRUE(world.StairsUp->Interact(*second));
    EXPECT_EQ(heard(stairs).size(), 2u) << "half a second later";
    // No step lies between this use and the last, so a character would be silent here; the player
    // is not held to the half second.
    ASSERT_TRUE(world.StairsDown->Interact(player));
    EXPECT_EQ(heard(stairs).size(), 3u) << "the player is always heard";
    EXPECT_EQ(player.Room(), world.Hall);

    // Now 64 art pixels from the hall's door; the garden's, in another zone, is silent. The volume
    // is taken where the player stood, before going through.
    ASSERT_TRUE(world.HouseDoor->Interact(player));
    // Past 30 art pixels the volume falls in proportion: 30/64 is about 0.47. Measured after going
    // through, in the garden, it would have been another value.
    EXPECT_EQ(heard(openDoor), std::vector<float>{30.0f / 64});
    EXPECT_TRUE(heard(tick).empty());
    EXPECT_EQ(player.Room(), world.Garden);
}

TEST_F(DoorsTest, OpenActionAndOccupiersRefuse) {
    int asked = 0;
    world.HouseDoor->OpenAction = [&asked](RoomObject&) {
        ++asked;
        return false;
    };
    // An OpenAction that returns false stops the use before anyone moves, and it is asked once per
    // use.
    EXPECT_FALSE(world.HouseDoor->Interact(*world.Player));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(world.Player->Room(), world.Hall);
    // Removed first, or the next refusal would come from the action and not from the occupier.
    world.HouseDoor->OpenAction = nullptr;
    auto stranger = World::Make<BehavingActor>("Actor");
    world.HouseDoor->Occupier = stranger.get();
    EXPECT_FALSE(world.HouseDoor->Interact(*world.Player));
    EXPECT_EQ(world.Player->Text(), "It's being used.");
    // The occupier itself may pass while the door is held for it.
    EXPECT_TRUE(world.HouseDoor->Interact(*stranger));
    EXPECT_EQ(stranger->Room(), world.Garden);
}

TEST_F(DoorsTest, AClosedWindowOpensBothAndTheNextUseClimbsThrough) {
    auto inside = World::Make<Window>();
    auto outside = World::Make<Window>();
    // A window that is not yet joined to another offers no action and refuses to be used.
    EXPECT_EQ(inside->ActionString(), "");
    EXPECT_FALSE(inside->Interact(*world.Player));
    State().AddDoor(*world.Hall, inside, 100 * P, 0, *world.Garden, outside, 90 * P, 0);
    EXPECT_EQ(inside->ActionString(), "Open Window");
    // The first use returns false although it does something: it opens both sides and leaves the
    // player in the hall. The second use is the one that goes through.
    EXPECT_FALSE(inside->Interact(*world.Player));
    EXPECT_TRUE(inside->Open);
    EXPECT_TRUE(outside->Open);
    EXPECT_EQ(world.Player->Room(), world.Hall);
    EXPECT_EQ(outside->ActionString(), "Climb Through Window");
    EXPECT_TRUE(inside->Interact(*world.Player));
    EXPECT_EQ(world.Player->Room(), world.Garden);
}

TEST_F(DoorsTest, FlipsideAndGateOffsets) {
    auto front = World::Make<Door>();
    auto back = World::Make<Door>();
    // No position is given for the second door; it is worked out from the first, and 20 art pixels
    // into the kitchen become 92 into the garden. The one sound goes to both sides.
    State().AddDoorToFlipside(*world.Kitchen, front, 20 * P, 0, *world.Garden, back, "Thud");
    EXPECT_EQ(back->X - world.Garden->StartX, 92 * P);
    EXPECT_EQ(front->DoorSound, "Thud");
    EXPECT_EQ(back->DoorSound, "Thud");

    auto outsideGate = World::Make<Door>();
    auto insideGate = World::Make<Door>();
    State().AddGate(*world.Garden, outsideGate, 5 * P, 0, *world.Attic, insideGate);
    // With the gate in place, walking in the attic begins 2 art pixels inside its left edge, which
    // is also where someone coming through arrives.
    EXPECT_EQ(world.Attic->StartMoveX(), world.Attic->StartX + 2 * P);
    EXPECT_FLOAT_EQ(insideGate->Depth(), 0.1f);
    world.Player->SetRoom(world.Garden);
    ASSERT_TRUE(outsideGate->Interact(*world.Player));
    EXPECT_EQ(world.Player->X, world.Attic->StartX + 2 * P);
    // A gate lands the player near the front of the room, one art pixel above the front floor
    // line, and not on the middle line as other doors do.
    EXPECT_EQ(Bottom(*world.Player), world.Attic->FloorFront() - P);
}

TEST_F(DoorsTest, SideDoorsLockByTheSideAndPushTheCloserOutOfTheDoorway) {
    SideDoor& door = *world.KitchenDoor;
    AdventurePlayer& player = *world.Player;
    door.OpenableFromLeft = false;
    // The player's right edge touches the door's left edge: standing on the side that is locked.
    player.X = door.X - player.Width;
    EXPECT_EQ(door.ActionString(), "Open Door");
    EXPECT_FALSE(door.Interact(player));
    EXPECT_EQ(player.Text(), "It is locked.");
    EXPECT_FALSE(door.Open);

    player.SetRoom(world.Kitchen);
    player.X = door.X + door.Width;
    EXPECT_TRUE(door.Interact(player));
    EXPECT_TRUE(door.Open);
    // Opening the door from the right also unlocks it for the left from then on.
    EXPECT_TRUE(door.OpenableFromLeft);
    EXPECT_EQ(door.ActionString(), "Close Door");
    EXPECT_EQ(door.BoundingBox().Width, static_cast<int>(door.Width));

    // Closing from the right room while standing in the doorway.
    player.X = door.X;
    EXPECT_TRUE(door.Interact(player));
    EXPECT_FALSE(door.Open);
    EXPECT_EQ(player.X, static_cast<float>(door.BoundingBox().Right()));
    // A closed side door takes up a quarter of its width, an open one all of it.
    EXPECT_EQ(door.BoundingBox().Width, static_cast<int>(door.Width * 0.25f));

    // Closing from the left room.
    door.OpenDoor();
    player.SetRoom(world.Hall);
    player.X = door.X + door.Width * 0.5f;
    EXPECT_TRUE(door.Interact(player));
    // From the hall the push goes left, until the player's right edge is 3 art pixels short of the
    // closed door's right edge.
    EXPECT_EQ(player.X + player.Width, static_cast<float>(door.BoundingBox().Right()) - 3 * P);
}

TEST_F(DoorsTest, AutoCloseWaitsForTheDoorwayToClear) {
    SideDoor& door = *world.KitchenDoor;
    auto actor = World::Make<BehavingActor>("Actor");
    actor->SetRoom(world.Hall);
    actor->X = door.X;
    actor->Y = door.Y + door.Height - actor->Height;
    State().Scene->AddObject(actor);
    // A fixture of higher priority in the doorway (stairs beside the door) must not hide the actor.
    auto stairs = World::Make<InteractableEntity>("Stairs");
    stairs->SetCollisionPriority(0.9f);
    stairs->X = door.X;
    stairs->Y = door.Y + door.Height - stairs->Height;
    world.Hall->AddObject(stairs);
    // Brings the actor and the stairs into the scene. From here on just the door is updated, by
    // hand, so nobody moves unless the test moves them.
    harness.Step();
    door.OpenDoor();
    door.AutoClose(0.75f);
    // 0.8 s is past the delay of 0.75 s, yet the door stays open because the actor stands in the
    // doorway.
    door.Update(0.8f);
    EXPECT_TRUE(door.Open);
    actor->X = door.X + 40 * P;
    actor->DX = 0;
    // A cleared doorway does not close the door at once. After the blocked try the door waits
    // again: still open after 0.4 s, closed after 0.4 + 0.2 = 0.6 s.
    door.Update(0.4f);
    EXPECT_TRUE(door.Open);
    door.Update(0.2f);
    EXPECT_FALSE(door.Open);
}

}  // namespace
}  // namespace QuestrelTest
