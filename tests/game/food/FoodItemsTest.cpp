/*
 * Runs the cooking and serving props in a live room and checks what they accept, what is spoken,
 * which flags get set and which sequence is shown. Most tests put a prop in the room with Place
 * and an item in the player's hand with Carry, call the prop's interaction methods, then read
 * Said, Flag and Player->CarriedItem. Story progress reaches the props through flags, so SetFlag
 * moves a prop on to its next stage. Steps inside a test depend on their order, because the stage,
 * the carried item and the last spoken text all carry over.
 */
#include "adventure/items/ItemContainer.h"
#include "game/food/BrusselSprouts.h"
#include "game/food/Gravy.h"
#include "game/food/MashedPotatoBowl.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Potatoes.h"
#include "game/food/RawYams.h"
#include "game/food/ServingSpoon.h"
#include "game/food/Yams.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/shooter/Slingshot.h"
#include "game/story/StoryFlag.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

namespace Flag = Brollo::StoryFlag;
using Brollo::Potatoes;

class PotatoesTest : public ObjectTest {
protected:
    // Pot is null until this has run. Flags that should already hold when the pot is created have
    // to be set before the call.
    void StartKitchen() {
        Start([this] { Pot = &Place<Potatoes>(80); });
    }
    Potatoes* Pot = nullptr;
};

// The same pot object passes through three stages without being placed again: no flag, then
// ScaredPigeon, then MomFreakout. The look text follows the flags at the moment of the call, and
// milk is accepted at the last stage.
TEST_F(PotatoesTest, UncookedPotatoesTakeNothingAndTellTheirStage) {
    StartKitchen();
    auto& milk = Carry<Brollo::Milk>();
    EXPECT_FALSE(Pot->CanItemInteract(milk));
    EXPECT_EQ(Pot->GetItemInteractText(milk), "");
    EXPECT_EQ(Pot->LookAtString(), "They aren't even peeled yet.");
    EXPECT_EQ(Sequence(*Pot), "Unpeeled");

    SetFlag(Flag::ScaredPigeon);
    EXPECT_EQ(Pot->LookAtString(), "Dad finally finished peeling them.");
    SetFlag(Flag::MomFreakout);
    EXPECT_TRUE(Pot->CanItemInteract(milk));
    EXPECT_EQ(Pot->GetItemInteractText(milk), "Add Milk to Potatoes");
    EXPECT_EQ(Pot->LookAtString(), "They're cooked, but they're\nnot seasoned or mashed.\nThey need my help!");
}

// Milk, butter and salt must all be in before the masher works, and mashing must come before the
// bowl. Each wrong order is tried first, to show that it changes nothing.
TEST_F(PotatoesTest, SeasoningMashingAndServing) {
    SetFlag(Flag::ScaredPigeon);
    SetFlag(Flag::MomFreakout);
    StartKitchen();

    auto& masher = Carry<Brollo::Masher>();
    EXPECT_EQ(Pot->GetItemInteractText(masher), "Mash the Potatoes");
    // The result is true although the masher is refused, so the return value does not tell whether
    // an item was used. The carried item does: it is still the masher.
    EXPECT_TRUE(Pot->ItemInteract(masher));
    EXPECT_EQ(Said(), "They aren't ready\nto be mashed yet.");
    EXPECT_EQ(Player->CarriedItem, &masher);
    // A refused item stays in the hand, so the test empties the hand itself before the next Carry.
    Player->CarriedItem = nullptr;

    auto& milk = Carry<Brollo::Milk>();
    EXPECT_TRUE(Pot->ItemInteract(milk));
    EXPECT_EQ(Said(), "Milk will make them creamy!");
    EXPECT_EQ(Player->CarriedItem, nullptr);
    EXPECT_EQ(Pot->LookAtString(), "They need more seasoning.");

    auto& moreMilk = Carry<Brollo::Milk>();
    // A second milk is turned down with false and stays in the hand, while the first one was used
    // up.
    EXPECT_FALSE(Pot->ItemInteract(moreMilk));
    EXPECT_EQ(Said(), "I've already added\nenough Milk.");
    EXPECT_EQ(Player->CarriedItem, &moreMilk);
    Player->CarriedItem = nullptr;

    auto& bread = Carry<Brollo::Bread>();
    EXPECT_FALSE(Pot->ItemInteract(bread));
    EXPECT_EQ(Said(), "I don't think so!");
    Player->CarriedItem = nullptr;

    EXPECT_TRUE(Pot->ItemInteract(Carry<Brollo::Butter>()));
    // With two of the three ingredients in, the name is still the plain one. Salt completes the
    // set and changes it.
    EXPECT_EQ(Pot->Name(), "Potatoes");
    EXPECT_TRUE(Pot->ItemInteract(Carry<Brollo::Salt>()));
    EXPECT_EQ(Said(), "Potatoes always\nneed a bit of salt.");
    EXPECT_EQ(Pot->Name(), "Seasoned Potatoes");
    EXPECT_EQ(Pot->LookAtString(), "All ready to mash!");
    // The hint about mashing follows the salt line after a delay, and 2.1 seconds is enough to get
    // past it.
    StepSeconds(2.1f);
    EXPECT_EQ(Said(), "Now I just need\nto mash them!");

    auto& bowl = Carry<Brollo::MashedPotatoBowl>();
    // The prompt for the bowl is offered even before mashing; the refusal comes when the action is
    // tried.
    EXPECT_EQ(Pot->GetItemInteractText(bowl), "Put Potatoes into Bowl");
    EXPECT_FALSE(Pot->ItemInteract(bowl));
    EXPECT_EQ(Said(), "I need to mash them first!");
    Player->CarriedItem = nullptr;

    // This is the masher that was refused at the start. Now it is used up, so the hand ends empty.
    Player->CarriedItem = &masher;
    EXPECT_TRUE(Pot->ItemInteract(masher));
    EXPECT_EQ(Said(), "Here we go!\nMash those potatoes!");
    EXPECT_TRUE(Flag(Flag::PotatoesMashed));
    EXPECT_EQ(Player->CarriedItem, nullptr);
    EXPECT_EQ(Pot->LookAtString(), "They are mashed - I just\nneed something to serve them in.");

    Player->CarriedItem = &bowl;
    EXPECT_TRUE(Pot->ItemInteract(bowl));
    EXPECT_EQ(Said(), "This bowl is perfect for\nserving them.");
    EXPECT_TRUE(bowl.HasPotatoes);
    EXPECT_EQ(bowl.Name(), "Mashed Potatoes");
    EXPECT_EQ(Sequence(bowl), "Full");
    // Unlike the ingredients, the bowl stays in the hand after use, now filled. A second try
    // returns false.
    EXPECT_EQ(Player->CarriedItem, &bowl);
    EXPECT_FALSE(Pot->ItemInteract(bowl));
    EXPECT_EQ(Said(), "I already filled the bowl!");
    EXPECT_EQ(Pot->LookAtString(), "There are still more\nif we need them.");
}

TEST_F(ObjectTest, GravyBoatReadsItsFlag) {
    Start();
    auto& gravy = Place<Brollo::Gravy>(20);
    EXPECT_EQ(gravy.Name(), "Gravy Boat");
    EXPECT_EQ(gravy.LookAtString(), "I should fill it up!");
    EXPECT_EQ(Sequence(gravy), "Empty");
    EXPECT_EQ(Brollo::Gravy::Instance.Get(), &gravy);
    SetFlag(Flag::BoatHasGravy);
    EXPECT_EQ(gravy.Name(), "Brollo Gravy");
    EXPECT_EQ(gravy.LookAtString(), "Gotta have gravy!");
    // The first boat showed its new name and text as soon as the flag was set. The sequence is
    // checked on a second boat, placed after the flag.
    EXPECT_EQ(Sequence(Place<Brollo::Gravy>(30)), "Full");
}

// Until the spoon is in, Pickup returns null and the yams stay in the room. Afterwards it returns
// the yams themselves.
TEST_F(ObjectTest, YamsWaitForTheServingSpoon) {
    Start();
    auto& yams = Place<Brollo::Yams>(20);
    EXPECT_EQ(Sequence(yams), "WithoutSpoon");
    EXPECT_EQ(yams.Pickup(*Player, false), nullptr);
    EXPECT_TRUE(Left->ContainsObject(yams));

    auto& bread = Carry<Brollo::Bread>();
    EXPECT_FALSE(yams.CanItemInteract(bread));
    EXPECT_FALSE(yams.ItemInteract(bread));
    Player->CarriedItem = nullptr;

    auto& spoon = Carry<Brollo::ServingSpoon>();
    EXPECT_TRUE(yams.CanItemInteract(spoon));
    EXPECT_EQ(yams.GetItemInteractText(spoon), "Put Serving Spoon in Yams");
    EXPECT_TRUE(yams.ItemInteract(spoon));
    EXPECT_TRUE(Flag(Flag::HaveServingSpoon));
    EXPECT_EQ(Sequence(yams), "WithSpoon");
    EXPECT_EQ(Player->CarriedItem, nullptr);
    EXPECT_EQ(yams.Pickup(*Player, false), &yams);

    auto& raw = Place<Brollo::RawYams>(60);
    EXPECT_EQ(raw.Pickup(*Player, false), nullptr);
    EXPECT_EQ(Said(), "I'd better let Mr. Peabody\ndeal with those.");
}

TEST_F(ObjectTest, TheSpoonStaysOutOfContainersOnlyInTheNeighboursKitchen) {
    Start();
    auto& spoon = Place<Brollo::ServingSpoon>(20);
    EXPECT_EQ(Sequence(spoon), "Sparkle");
    auto& here = Place<Brollo::KitchenCounter>(70);
    auto& there = Place<Brollo::PeabodyBuiltinCounter>(20, Right);
    // The question goes to the spoon with the container as argument, so an item can refuse a
    // container.
    EXPECT_TRUE(spoon.CanPutInContainer(here));
    EXPECT_FALSE(spoon.CanPutInContainer(there));
}

TEST_F(ObjectTest, SproutsAndSlingshotLoadFromEitherSide) {
    for (bool carrySprouts : {true, false}) {
        SCOPED_TRACE(carrySprouts);
        // Saved flags outlive a Start. Without this, HaveBrusselShooter from the first pass would
        // still be set in the second, and the slingshot would be loaded before the sprouts are
        // used.
        Jexora::JexSaveState::DeleteAll();
        Start();
        Brollo::Slingshot* slingshot = nullptr;
        Brollo::BrusselSprouts* sprouts = nullptr;
        if (carrySprouts) {
            slingshot = &Place<Brollo::Slingshot>(70);
            sprouts = &Carry<Brollo::BrusselSprouts>();
            EXPECT_TRUE(slingshot->CanItemInteract(*sprouts));
            EXPECT_EQ(slingshot->GetItemInteractText(*sprouts), "Use Brussels Sprouts as Slingshot Ammo");
            // The result is false although the loading works. Success shows in the flag and in the
            // hand, which ends up holding the slingshot even when it began with the sprouts.
            EXPECT_FALSE(slingshot->ItemInteract(*sprouts));
        } else {
            sprouts = &Place<Brollo::BrusselSprouts>(70);
            slingshot = &Carry<Brollo::Slingshot>();
            EXPECT_TRUE(sprouts->CanItemInteract(*slingshot));
            EXPECT_EQ(sprouts->GetItemInteractText(*slingshot), "Use Brussels Sprouts as Slingshot Ammo");
            EXPECT_FALSE(sprouts->ItemInteract(*slingshot));
        }
        EXPECT_TRUE(Flag(Flag::HaveBrusselShooter));
        EXPECT_EQ(Player->CarriedItem, slingshot);
        EXPECT_TRUE(slingshot->IsBrusselShooter);
        EXPECT_EQ(slingshot->Name(), "BrusselShooter");
        EXPECT_FALSE(Left->ContainsObject(*sprouts));
        EXPECT_FALSE(Left->ContainsObject(*slingshot));
        EXPECT_EQ(Said(), "No one will miss them.\nLeast of all me...");
        EXPECT_TRUE(Player->Frozen);
    }
    // A slingshot placed later is loaded from the start, because it takes its state from the flag.
    EXPECT_TRUE(Place<Brollo::Slingshot>(20).IsBrusselShooter);
}

}  // namespace
}  // namespace BrolloTest
