/*
 * Checks the chain from a cartridge hidden in a clothes basket, through a game console and its
 * small television, to the wall outlet that powers them. What the console can do depends on two
 * things, the cartridge flag and the power, and the television's sequence shows the result as
 * either a title picture or off. The outlet passes its state on to the console, and it lets itself
 * be unplugged once the adults are seated. Tests that need an earlier point in the story set its
 * flags before or after the room is built, depending on what they want to show.
 */
#include <memory>

#include "adventure/state/World.h"
#include "game/objects/ClothesBasket.h"
#include "game/objects/GameConsole.h"
#include "game/objects/GorbwingCartridge.h"
#include "game/objects/LadderInventoryItem.h"
#include "game/objects/TVSmall.h"
#include "game/objects/WallOutlet.h"
#include "game/story/StoryFlag.h"
#include "tests/game/objects/ObjectFixture.h"

namespace BrolloTest {
namespace {

using Brollo::StoryFlag::AdultsSitting;
using Brollo::StoryFlag::CanStuffBrollo;
using Brollo::StoryFlag::ConsoleHasGorbwing;
using Brollo::StoryFlag::HaveBread;
using Brollo::StoryFlag::KidsSitting;

class ConsoleTest : public ObjectTest {
protected:
    void StartBrotherRoom() {
        // The four pointers are null until this has run. The outlet is in the same room as the
        // console, which it has to reach when its power changes.
        Start([this] {
            Console = &Place<Brollo::GameConsole>(20);
            Tv = &Place<Brollo::TVSmall>(10);
            Outlet = &Place<Brollo::WallOutlet>(90);
            Basket = &Place<Brollo::ClothesBasket>(60);
        });
    }
    std::string TvShows() const { return Tv->CurrentSequenceName(); }

    Brollo::GameConsole* Console = nullptr;
    Brollo::TVSmall* Tv = nullptr;
    Brollo::WallOutlet* Outlet = nullptr;
    Brollo::ClothesBasket* Basket = nullptr;
};

TEST_F(ConsoleTest, TheBasketGivesTheCartridgeOnce) {
    StartBrotherRoom();
    EXPECT_TRUE(Basket->Interact(*Player));
    EXPECT_EQ(Said(), "It is my brother's video game!");
    auto* cartridge = Left->FindObjectOfType<Brollo::GorbwingCartridge>();
    ASSERT_NE(cartridge, nullptr);
    EXPECT_EQ(cartridge->Name(), "Gorbwing Video Game");
    EXPECT_EQ(cartridge->ShortName(), "Video Game");

    // The second search returns false and must not produce another cartridge, so the count stays
    // at one.
    EXPECT_FALSE(Basket->Interact(*Player));
    EXPECT_EQ(Said(), "I already searched the clothes.");
    EXPECT_EQ(Left->FindAllObjectsOfType<Brollo::GorbwingCartridge>().size(), 1u);
}

TEST_F(ConsoleTest, InsertingTheCartridgeSetsTheFlagsOfTheStory) {
    for (bool haveBread : {false, true}) {
        SCOPED_TRACE(haveBread);
        // The flags from the first pass have to go before the second. HaveBread is set after the
        // wipe, or it would be lost, and before the room is built.
        Jexora::JexSaveState::DeleteAll();
        if (haveBread) SetFlag(HaveBread);
        StartBrotherRoom();
        // The local pointer owns the cartridge, so it stays alive for the checks after the console
        // has taken it from the hand.
        auto cartridge = Questrel::World::Make<Brollo::GorbwingCartridge>();
        Player->CarriedItem = cartridge.get();
        ASSERT_TRUE(Console->CanItemInteract(*cartridge));
        EXPECT_EQ(Console->GetItemInteractText(*cartridge), "Insert Game Cartridge");
        EXPECT_TRUE(Console->ItemInteract(*cartridge));
        EXPECT_TRUE(Flag(ConsoleHasGorbwing));
        // Inserting the cartridge opens the next story step if the bread is already there. Without
        // bread the flag stays unset.
        EXPECT_EQ(Flag(CanStuffBrollo), haveBread);
        EXPECT_EQ(Player->CarriedItem, nullptr);
        EXPECT_EQ(Said(), "Ready to play!");
        EXPECT_EQ(Console->ActionString(), "Play Gorbwing");
        EXPECT_EQ(TvShows(), "Title");
    }
}

TEST_F(ConsoleTest, OtherItemsAreRefusedWithoutAPrompt) {
    StartBrotherRoom();
    auto ladder = Questrel::World::Make<Brollo::LadderInventoryItem>();
    EXPECT_FALSE(Console->CanItemInteract(*ladder));
    EXPECT_EQ(Console->GetItemInteractText(*ladder), "");
    EXPECT_FALSE(Console->ItemInteract(*ladder));
    EXPECT_FALSE(Flag(ConsoleHasGorbwing));
    EXPECT_EQ(Console->ActionString(), "Use Video Game System");
}

TEST_F(ConsoleTest, PlayingNeedsTheCartridgeAndPower) {
    StartBrotherRoom();
    EXPECT_FALSE(Console->Interact(*Player));
    EXPECT_EQ(Said(), "There is no game cartridge\nto play!");
    SetFlag(ConsoleHasGorbwing);
    // With the cartridge in and the power off, the refusal is about the plug. Restoring the power
    // brings the title back without inserting the cartridge again.
    Console->SetPower(false);
    EXPECT_EQ(TvShows(), "Off");
    EXPECT_FALSE(Console->Interact(*Player));
    EXPECT_EQ(Said(), "It is unplugged!");
    Console->SetPower(true);
    EXPECT_EQ(TvShows(), "Title");
}

// The outlet refuses twice with different reasons, first without the cartridge and then with it.
// AdultsSitting is what finally allows the unplugging, and that sets KidsSitting.
TEST_F(ConsoleTest, TheOutletStaysPluggedInUntilTheAdultsSit) {
    StartBrotherRoom();
    EXPECT_EQ(Outlet->ActionString(), "Unplug Power Cord");
    EXPECT_FALSE(Outlet->Interact(*Player));
    EXPECT_EQ(Said(), "Why do that?");

    SetFlag(ConsoleHasGorbwing);
    EXPECT_FALSE(Outlet->Interact(*Player));
    EXPECT_EQ(Said(), "It is a good distraction.\nI should leave it plugged in.");
    EXPECT_TRUE(Outlet->IsPowered);
    EXPECT_FALSE(Flag(KidsSitting));

    SetFlag(AdultsSitting);
    EXPECT_TRUE(Outlet->Interact(*Player));
    EXPECT_TRUE(Flag(KidsSitting));
    EXPECT_FALSE(Outlet->IsPowered);
    EXPECT_EQ(Outlet->ActionString(), "Plug in Power Cord");
    EXPECT_EQ(TvShows(), "Off");
    EXPECT_FALSE(Console->Interact(*Player));

    // Plugging in again is allowed and brings the title back, so the switch works both ways.
    EXPECT_TRUE(Outlet->Interact(*Player));
    EXPECT_TRUE(Outlet->IsPowered);
    EXPECT_EQ(TvShows(), "Title");
}

// Both flags are set before the room exists, as if the story were resumed at this point. The
// outlet must start unplugged and pass that on, since nobody touches it in this test.
TEST_F(ConsoleTest, AfterTheKidsSatTheOutletStartsUnpluggedAndTellsTheConsole) {
    SetFlag(ConsoleHasGorbwing);
    SetFlag(KidsSitting);
    StartBrotherRoom();
    EXPECT_FALSE(Outlet->IsPowered);
    EXPECT_EQ(TvShows(), "Off");
    EXPECT_FALSE(Console->Interact(*Player));
    EXPECT_EQ(Said(), "It is unplugged!");
}

}  // namespace
}  // namespace BrolloTest
