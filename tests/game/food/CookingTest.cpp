/*
 * Checks how the bird, the gravy boat, the ovens, the counters, a cupboard and the sinks answer
 * the player and other actors. Things are placed in the Left or Right room, or put in the player's
 * hand by Carry, and then driven by direct calls. Results are read from return values, the
 * player's speech, the playing sequence and the story flags. The flags also steer the objects:
 * StuffedBrollo has to be set before the bird can be lifted. Time passes through StepSeconds, or
 * through Update calls given a number of seconds.
 */
#include <limits>
#include <memory>

#include "adventure/actors/BehavingActor.h"
#include "adventure/behaviors/TimedBehavior.h"
#include "game/food/BrolloBird.h"
#include "game/food/Gravy.h"
#include "game/food/Oven.h"
#include "game/food/PeabodyBuiltinOvens.h"
#include "game/food/PlainFoodItems.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/kitchen/Sink.h"
#include "game/story/StoryFlag.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

namespace Flag = Brollo::StoryFlag;
using Brollo::BrolloBird;
using Brollo::Px;

TEST_F(ObjectTest, TheBirdIsLiftedOnlyStuffedAndOnlyByThePlayer) {
    Start();
    auto& bird = Place<BrolloBird>(60);
    auto& mom = Place<Questrel::BehavingActor>(20, Left, "Girl");
    EXPECT_EQ(bird.Name(), "Brollo");
    EXPECT_EQ(bird.LookAtString(), "It's not cooked yet!");
    // A refused lift returns null and leaves the bird in its room.
    EXPECT_EQ(bird.Pickup(*Player, false), nullptr);
    EXPECT_TRUE(Left->ContainsObject(bird));

    SetFlag(Flag::StuffedBrollo);
    // The bird is stuffed by now, so this refusal is about who is lifting.
    EXPECT_EQ(bird.Pickup(mom, false), nullptr);
    EXPECT_EQ(bird.LookAtString(), "Stuffed and ready\nfor the oven!");
    // Both limits are taken from where the bird stands before it is lifted. They leave the player
    // 20 art pixels beyond either side of it.
    const float left = bird.X - Px(20);
    const float right = static_cast<float>(bird.BoundingBox().Right()) + Px(20);
    ASSERT_EQ(bird.Pickup(*Player, false), &bird);
    Player->CarriedItem = &bird;
    EXPECT_EQ(Said(), "Heavy! I can't carry it far!");
    EXPECT_FLOAT_EQ(Player->ForceStartMoveX, left);
    EXPECT_FLOAT_EQ(Player->ForceEndMoveX, right);

    EXPECT_FALSE(bird.CanDrop());
    // DropItem respects CanDrop and leaves the bird in the hand. It is then in the player's hand
    // and no longer in the room's list.
    Player->DropItem();
    EXPECT_EQ(Player->CarriedItem, &bird);
    EXPECT_FALSE(Left->ContainsObject(bird));

    auto& fridge = Place<Brollo::Fridge>(90);
    EXPECT_TRUE(bird.CanPutInContainer(fridge));
    // The carrying limit is gone again: the largest float is an end that no position can pass.
    EXPECT_EQ(Player->ForceEndMoveX, std::numeric_limits<float>::max());
}

TEST_F(ObjectTest, TheCookedBirdIsStillHeavyInTheNeighboursKitchen) {
    SetFlag(Flag::StuffedBrollo);
    Start();
    auto& bird = Place<BrolloBird>(20, Right);
    // Cooks the bird directly, without an oven, since only its cooked state matters here.
    bird.Cook();
    EXPECT_EQ(Sequence(bird), "Cooked");
    EXPECT_EQ(bird.Name(), "Roast Brollo");
    EXPECT_EQ(bird.LookAtString(), "It looks perfect!\nReady for the table!");
    ASSERT_EQ(bird.Pickup(*Player, false), &bird);
    EXPECT_EQ(Said(), "Still too heavy.\nI need the Granny express again!");
}

TEST_F(ObjectTest, TheStoveFillsTheGravyBoatEvenWhenClosedAndRefusesTheBird) {
    SetFlag(Flag::StuffedBrollo);
    Start();
    auto& oven = Place<Brollo::Oven>(80);
    EXPECT_EQ(Brollo::Oven::Instance.Get(), &oven);
    // The fill below has to work with the door shut, so the test stops if the oven starts out
    // open.
    ASSERT_FALSE(oven.Open());
    auto& gravy = Carry<Brollo::Gravy>();
    EXPECT_TRUE(oven.CanItemInteract(gravy));
    EXPECT_EQ(oven.GetItemInteractText(gravy), "Fill Gravy Boat");
    EXPECT_TRUE(oven.ItemInteract(gravy));
    EXPECT_TRUE(Flag(Flag::BoatHasGravy));
    EXPECT_EQ(Sequence(gravy), "Full");
    EXPECT_EQ(Said(), "All filled up!");
    EXPECT_EQ(Player->CarriedItem, &gravy);
    // A second fill reports failure but still makes the player speak, so the return value and the
    // speech are checked separately.
    EXPECT_FALSE(oven.ItemInteract(gravy));
    EXPECT_EQ(Said(), "I already filled it!");
    Player->CarriedItem = nullptr;

    auto& mom = Place<Questrel::BehavingActor>(20, Left, "Girl");
    EXPECT_FALSE(oven.OpenContainer(mom));
    EXPECT_FALSE(oven.Open());
    EXPECT_TRUE(oven.OpenContainer(*Player));

    auto& bird = Carry<BrolloBird>();
    // The door has just been opened, so the bird is turned away for its size and not because the
    // oven is shut.
    EXPECT_FALSE(oven.ItemInteract(bird));
    EXPECT_EQ(Said(), "It won't fit! I'll need\nto find another oven.");
    EXPECT_EQ(oven.Item, nullptr);
}

TEST_F(ObjectTest, TheGreenBeanTimerRingsOnlyWhileCooking) {
    Start();
    auto& oven = Place<Brollo::Oven>(80);
    auto& beans = Place<Brollo::GreenBeans>(20);
    ASSERT_TRUE(oven.AddItem(beans, true));
    harness->Step();
    // The beans are inside but the Cooking sequence is not playing, so these five seconds do not
    // count.
    oven.Update(5);
    EXPECT_FLOAT_EQ(oven.TimerRingSeconds(), 0);

    oven.Animation()->PlaySequence("Cooking");
    // The timer adds up the seconds it is given: 6 + 4 = 10, and 10 itself is still kept. The next
    // half second goes past it and sets the timer back to 0, not to 0.5.
    oven.Update(6);
    oven.Update(4);
    EXPECT_FLOAT_EQ(oven.TimerRingSeconds(), 10);
    oven.Update(0.5f);
    EXPECT_FLOAT_EQ(oven.TimerRingSeconds(), 0);

    EXPECT_TRUE(oven.Interact(*Player));
    EXPECT_EQ(Said(), "The green bean casserole\nis cooked and ready!");
    // One touch both opens the door and ends the cooking of the beans.
    EXPECT_TRUE(oven.Open());
    EXPECT_EQ(Sequence(oven), "Open");
    EXPECT_FALSE(oven.IsCookingGreenBeans());
}

TEST_F(ObjectTest, TheLowerOvenCooksTheBird) {
    SetFlag(Flag::StuffedBrollo);
    Start();
    auto& ovens = Place<Brollo::PeabodyBuiltinOvens>(20, Right);
    auto& milk = Carry<Brollo::Milk>();
    // Interact depends on the state. Shut and empty, the oven opens; open with the raw bird
    // inside, it shuts and starts cooking; while cooking it refuses and stays shut; with the bird
    // cooked it opens; and once the cooked bird has been put back, it refuses and stays open.
    ASSERT_TRUE(ovens.Interact(*Player));
    ASSERT_TRUE(ovens.Open());
    EXPECT_FALSE(ovens.ItemInteract(milk));
    EXPECT_EQ(Said(), "I don't want to cook that!");
    Player->CarriedItem = nullptr;

    auto& bird = Carry<BrolloBird>();
    EXPECT_TRUE(ovens.ItemInteract(bird));
    EXPECT_EQ(Said(), "It fits perfectly!");
    EXPECT_EQ(Player->CarriedItem, nullptr);

    EXPECT_TRUE(ovens.Interact(*Player));
    EXPECT_EQ(Said(), "Let's get cooking!");
    EXPECT_TRUE(Flag(Flag::BrolloInOven));
    EXPECT_FALSE(ovens.Open());
    EXPECT_EQ(Sequence(ovens), "Cooking");

    EXPECT_FALSE(ovens.Interact(*Player));
    EXPECT_EQ(Said(), "The brollo isn't finished cooking yet!");
    EXPECT_FALSE(ovens.Open());

    // Finishes the cooking at once instead of waiting for it.
    bird.Cook();
    EXPECT_TRUE(ovens.Interact(*Player));
    EXPECT_EQ(Said(), "It looks perfect!");
    EXPECT_TRUE(ovens.Open());

    ASSERT_EQ(bird.Pickup(*Player, false), &bird);
    Player->CarriedItem = &bird;
    // Wipes the earlier speech, so that the empty text below proves the bird goes back in without
    // a remark.
    Player->ClearText();
    EXPECT_TRUE(ovens.ItemInteract(bird));
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(ovens.Interact(*Player));
    EXPECT_EQ(Said(), "The brollo is already cooked!");
    EXPECT_TRUE(ovens.Open());
}

TEST_F(ObjectTest, TheLowerOvenLeftOpenWithTheBirdDoesNotShowCookingAgain) {
    Start();
    auto& ovens = Place<Brollo::PeabodyBuiltinOvens>(20, Right);
    auto& bird = Place<BrolloBird>(60);
    ASSERT_TRUE(ovens.AddItem(bird, true));
    // Called by hand to repeat what happens when the oven joins the game. With the bird inside, a
    // shut door must show Cooking and an open one Open, so the door decides as well as the
    // contents.
    ovens.AddedToGame();
    EXPECT_EQ(Sequence(ovens), "Cooking");
    ovens.OpenContainer(*Player);
    ovens.AddedToGame();
    EXPECT_EQ(Sequence(ovens), "Open");
}

TEST_F(ObjectTest, KitchenFixturesNameItemsAndGuardTheNeighboursCupboard) {
    Start();
    auto& counter = Place<Brollo::KitchenCounter>(20);
    auto& builtin = Place<Brollo::PeabodyBuiltinCounter>(20, Right);
    auto& milk = Carry<Brollo::Milk>();
    EXPECT_EQ(counter.GetItemInteractText(milk), "Put Milk on Counter");
    EXPECT_EQ(builtin.GetItemInteractText(milk), "Put Carton of Milk on Counter");
    EXPECT_TRUE(counter.CanItemInteract(milk));
    // The cast drops the fraction: a sum of 58.5 would give a limit of 58.
    EXPECT_EQ(builtin.MaxItemWidth, static_cast<int>(builtin.Width + Px(2)));

    auto& cupboard = Place<Brollo::PeabodyBuiltinCupboard>(60, Right);
    // A plain actor and not the Peabody class, so the cupboard turns the player away rather than
    // admitting one special type.
    auto& peabody = Place<Questrel::BehavingActor>(40, Right, "Girl");
    EXPECT_FALSE(cupboard.CanInteract(*Player));
    EXPECT_TRUE(cupboard.CanInteract(peabody));
    EXPECT_TRUE(cupboard.Interact(peabody));
    ASSERT_TRUE(cupboard.Open());
    // The cupboard is known to be open here, so it is not a shut door that keeps the player's milk
    // out.
    EXPECT_FALSE(cupboard.CanItemInteract(milk));
}

TEST_F(ObjectTest, TheSinkSwitchesItsWaterAndRunsItForAnActorsUse) {
    Start();
    auto& sink = Place<Brollo::Sink>(20);
    EXPECT_EQ(Brollo::Sink::Instance.Get(), &sink);
    EXPECT_EQ(sink.ActionString(), "Turn Water on");
    EXPECT_TRUE(sink.Interact(*Player));
    EXPECT_TRUE(sink.On);
    EXPECT_TRUE(sink.FaucetRunning());
    EXPECT_EQ(Sequence(sink), "On");
    EXPECT_EQ(sink.ActionString(), "Turn Water off");
    EXPECT_TRUE(sink.Interact(*Player));
    EXPECT_FALSE(sink.On);
    EXPECT_FALSE(sink.FaucetRunning());

    // The water is already running when the actor starts. It is off at the end, so a finished use
    // turns the tap off instead of restoring how it was.
    sink.TurnOn();
    auto& mom = Place<Questrel::BehavingActor>(30, Left, "Girl");
    auto use = std::make_shared<Questrel::TimedBehavior>();
    mom.AddBehavior("Use", use);
    mom.PushBehavior(*use);
    sink.Occupier = &mom;
    sink.InteractSeconds = 1;
    sink.StartInteraction();
    EXPECT_TRUE(sink.On);
    // Two seconds are well past the one second set for the use.
    StepSeconds(2);
    EXPECT_FALSE(sink.On);
    EXPECT_FALSE(sink.FaucetRunning());

    auto& other = Place<Brollo::PeabodyBuiltinSink>(20, Right);
    // The neighbours' sink takes over Instance when it is placed, so Instance stands for the
    // latest sink and not the first.
    EXPECT_EQ(Brollo::Sink::Instance.Get(), &other);
}

}  // namespace
}  // namespace BrolloTest
