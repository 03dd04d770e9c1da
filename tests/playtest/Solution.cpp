/*
 * Plays the whole story as a list of steps, each with a name, the numbers of the steps it must
 * follow, a test for being done and an action that does it. The helpers above the list hold the
 * longer actions, and they talk to the game through the Driver and read progress from the story
 * flags. Many actions look at the state of the game first and skip what has already happened, so
 * they can pick up a step that is half done. Actions mostly end by waiting for the flag that their
 * test reads.
 */
#include "tests/playtest/Solution.h"

#include <initializer_list>

#include "adventure/rooms/Zone.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/Player.h"
#include "game/food/BrolloBird.h"
#include "game/food/BrusselSprouts.h"
#include "game/food/Gravy.h"
#include "game/food/MashedPotatoBowl.h"
#include "game/food/Oven.h"
#include "game/food/PeabodyBuiltinOvens.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Potatoes.h"
#include "game/food/ServingSpoon.h"
#include "game/food/Yams.h"
#include "game/objects/ClothesBasket.h"
#include "game/objects/FrontDoor.h"
#include "game/objects/GameConsole.h"
#include "game/objects/GorbwingCartridge.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/LadderInventoryItem.h"
#include "game/objects/PlainFurniture.h"
#include "game/objects/Trellis.h"
#include "game/objects/WallOutlet.h"
#include "game/shooter/Slingshot.h"
#include "game/story/DiningTable.h"
#include "game/story/EndCredits.h"
#include "game/story/EndSequence.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/story/TableCloth.h"
#include "game/television/SatelliteDish.h"
#include "game/yard/CrowsNest.h"
#include "game/yard/FakeOwl.h"
#include "game/yard/FenceBoard.h"
#include "game/yard/HamBone.h"
#include "game/yard/HeatLamp.h"
#include "game/yard/YardItems.h"
#include "tests/playtest/Moves.h"

namespace Playtest {

namespace {

namespace Flag = Brollo::StoryFlag;
using Platform::Key;

// The list is copied into a vector because an initializer_list's contents do not outlive the call,
// while the returned test does. Only the views are copied, so the flag names themselves must stay
// alive, as constants do. With no flags the test is true.
std::function<bool(Driver&)> Flags(std::initializer_list<std::string_view> flags) {
    std::vector<std::string_view> all(flags);
    return [all](Driver&) {
        for (std::string_view flag : all)
            if (!Has(flag)) return false;
        return true;
    };
}

/// Whether Granny waits in the neighbour's part of the street, where she keeps the gates shut.
bool GrannyAtTheNeighbours(Driver& d) {
    // Granny may be in no room at all, which counts as not being there. Comparing zones makes any
    // room that shares the kitchen's zone count, not the kitchen alone.
    Questrel::Room* room = d.RoomOf(Granny(d));
    return room && room->Zone == d.State().GetRoom("PeabodyKitchen").Zone;
}

/// On the porch roof the way down is the trellis.
void ClimbDownFromThePorch(Driver& d) {
    // Acts only in the trellis's own room and with the player at a smaller MidY than the trellis,
    // which is taken to mean up on the roof. Anywhere else it does nothing, so a player who is
    // already down is not sent climbing again.
    auto& trellis = d.Need<Brollo::Trellis>("trellis");
    if (&d.Here() == d.RoomOf(trellis) && d.Me().MidY() < trellis.MidY()) d.Interact(trellis);
}

// Granny carries the bird on her lap while the player pushes her to the ovens. Each stage is
// skipped if it is already behind: with the bird in the oven only the door is left, and with the
// bird on her lap or in the player's hands it is not fetched again.
void BirdIntoTheOven(Driver& d) {
    auto& oven = d.Need<Brollo::PeabodyBuiltinOvens>("the neighbour's ovens");
    Brollo::BrolloBird& bird = d.Need<Brollo::BrolloBird>("bird");
    if (oven.Item != &bird) {
        if (!Granny(d).HasBrollo() && !d.Carries(bird)) {
            PushGrannyTo(d, bird, 12);
            d.Take(bird);
            d.UseOn(Granny(d));
            // Using the bird on her may come to nothing, so the result is checked before she is
            // pushed all the way to the ovens.
            if (!Granny(d).HasBrollo()) throw Stuck("the bird is not on Granny's lap");
        }
        PushGrannyTo(d, oven, 12);
        Open(d, oven);
        // The bird is still on her lap at this point, unless the player was carrying it from the
        // start.
        if (!d.Carries(bird)) d.Take(bird);
        d.UseOn(oven);
    }
    // The dog may step in front of the oven just then, and get petted instead.
    for (int attempt = 0; attempt < 5 && oven.Open(); ++attempt) {
        // The first try comes at once and up to four more follow, each after a pause. A closed
        // door ends the loop early; if the door is still open after five tries, the wait for the
        // flag decides.
        if (attempt > 0) d.Seconds(3);
        d.Interact(oven);
    }
    WaitForFlag(d, Flag::BrolloInOven, 5);
}

void SpoonFromTheNest(Driver& d) {
    // The cooked yams and the spoon are set out when the player next comes in by the neighbour's
    // street gate.
    if (!Brollo::Yams::Instance || !d.Find<Brollo::ServingSpoon>()) {
        // Going out to the street first makes the player truly enter the yard, even when this step
        // begins in the yard.
        d.GoTo("FrontStreetPeabody");
        d.GoTo("PeabodyFrontYard");
    }
    Brollo::CrowsNest& nest = d.Need<Brollo::CrowsNest>("crow's nest");
    // An empty nest means the spoon has already been shot out, so only picking it up is left.
    if (nest.HasSpoon()) {
        auto* shooter = d.Find<Brollo::Slingshot>();
        // The shooter is the slingshot after the sprouts have been used with it, which is the work
        // of step 9.
        if (!shooter || !shooter->IsBrusselShooter) throw Stuck("there is no sprout shooter");
        if (!d.Carries(*shooter)) d.Take(*shooter);
        ShootSpoonOut(d);
        d.Drop();
    }
    auto& spoon = d.Need<Brollo::ServingSpoon>("serving spoon");
    // Fetching must wait for this, or the player would head for a place the spoon is still moving
    // away from.
    d.WaitStill(spoon, 5, "the spoon to land");
    Fetch(d, spoon);
    // Picking the spoon up is not the end of the step: the flag is awaited only after the spoon
    // has been used on the yams.
    d.UseOn(d.Need<Brollo::Yams>("yams"));
    WaitForFlag(d, Flag::HaveServingSpoon, 5);
}

// While the board is still on the fence it has to be prised off with the crowbar. If it is off
// already, the loose board is served to the table straight away.
void BoardIntoTheTable(Driver& d) {
    auto& fence = d.Need<Brollo::FenceBoard>("fence board");
    if (fence.BoardVisible()) {
        Fetch(d, d.Need<Brollo::Crowbar>("crowbar"));
        d.UseOn(fence);
        // Steps aside before letting go, so the crowbar is left next to the fence and not at its
        // middle.
        d.WalkToX(fence.MidX() - Art(20));
        d.Drop();
    }
    Serve(d, d.Need<Brollo::FenceBoardItem>("loose board"), Flag::DiningTableHasBoard);
}

void MashThePotatoes(Driver& d) {
    auto& potatoes = d.Need<Brollo::Potatoes>("potatoes");
    // The element type is spelled out because the three pointers are of different classes and no
    // common type would be deduced. Ingredients already in the potatoes are passed over.
    for (Questrel::InventoryItem* ingredient : std::initializer_list<Questrel::InventoryItem*>{
             &d.Need<Brollo::Milk>("milk"), &d.Need<Brollo::Butter>("butter"), &d.Need<Brollo::Salt>("salt")}) {
        if (potatoes.HasIngredient(ingredient->ShortName())) continue;
        Fetch(d, *ingredient);
        d.UseOn(potatoes);
    }
    // Checked before the masher is fetched, so a missing ingredient is reported as such and not as
    // a flag that never came.
    if (!potatoes.HaveAllIngredients()) throw Stuck("the potatoes lack an ingredient");
    Fetch(d, d.Need<Brollo::Masher>("masher"));
    d.UseOn(potatoes);
    WaitForFlag(d, Flag::PotatoesMashed, 5);
}

// A bowl filled earlier goes straight to the table; an empty one is first taken to the potatoes.
void ServeTheMash(Driver& d) {
    auto& bowl = d.Need<Brollo::MashedPotatoBowl>("bowl");
    if (!bowl.HasPotatoes) {
        Fetch(d, bowl);
        d.UseOn(d.Need<Brollo::Potatoes>("potatoes"));
    }
    Serve(d, bowl, Flag::MashedPotatoesOnTable);
}

// Once the dog has been found, only the wait for the roast remains.
void LeadTheDogHome(Driver& d) {
    // The sixth dish on the table sets it, and the dog goes missing.
    WaitForFlag(d, Flag::TableIsSet, 5);
    if (!Has(Flag::PicklesFound)) {
        auto* bone = Brollo::HamBone::Instance.Get();
        // A bone that does not exist yet, or exists but is in no room, has not been put out, and
        // the player waits for it in the kitchen.
        if (!bone || !d.RoomOf(*bone)) {
            d.GoTo("Kitchen");
            d.WaitUntil(
                [&] {
                    Brollo::HamBone* put = Brollo::HamBone::Instance.Get();
                    // Being in a room is not enough: the bone must also sit in a container or be
                    // in the player's hands.
                    return put && d.RoomOf(*put) && (put->Container || d.Carries(*put));
                },
                180, "Mom to put out the ham bone");
        }
        auto& ham = d.Need<Brollo::HamBone>("ham bone");
        Fetch(d, ham);
        // The hole is the fence board object again, with its board taken off back in step 12.
        d.UseOn(d.Need<Brollo::FenceBoard>("fence hole"));
        Questrel::Room& yard = d.State().GetRoom("FrontYard");
        d.GoTo(yard);
        // A point about a third of the way across the yard: with a start of 100 and a width of
        // 1000 it is 440.
        d.WalkToX(yard.StartX + yard.Width * 0.34f);
        WaitForFlag(d, Flag::PicklesFound, 30);
    }
    WaitForFlag(d, Flag::BrolloCooked, 5);
}

// The way back of BirdIntoTheOven, with Granny carrying the bird from the oven to the table. If
// the player holds the bird already, it goes to the table without her.
void RoastToTheTable(Driver& d) {
    Brollo::BrolloBird& bird = d.Need<Brollo::BrolloBird>("bird");
    auto& oven = d.Need<Brollo::PeabodyBuiltinOvens>("the neighbour's ovens");
    if (!Granny(d).HasBrollo() && !d.Carries(bird)) {
        // She is pushed to wherever the bird is: to the oven while it is inside, otherwise to the
        // bird itself. The cast gives both branches one type, so the choice can be passed on as a
        // reference.
        PushGrannyTo(d, oven.Item == &bird ? static_cast<Questrel::RoomObject&>(oven) : bird, 12);
        if (oven.Item == &bird) Open(d, oven);
        d.Take(bird);
        d.UseOn(Granny(d));
    }
    // True once the bird is on her lap, whether it was put there just now or earlier.
    if (!d.Carries(bird)) {
        PushGrannyTo(d, Table(d), 30);
        d.Take(bird);
    }
    d.UseOn(Table(d));
    WaitForFlag(d, Flag::BrolloOnTable, 5);
    WaitForFlag(d, Flag::AdultsSitting, 30);
}

}  // namespace

// Must run before the steps, as it returns only when the intro is over and both the scene and the
// player exist. The pauses give the game frames of its own between the intro's start, the poke and
// the key.
void SkipIntro(Driver& d) {
    d.WaitUntil([] { return Brollo::InGame::Instance() && Brollo::InGame::Instance()->InIntro; }, 20, "the intro");
    d.Seconds(1);
    d.Poke();
    d.Seconds(0.5f);
    d.Press(Key::C);
    d.WaitUntil(
        [] {
            auto* state = Brollo::InGame::Instance();
            return state && !state->InIntro && state->Scene && state->Player;
        },
        10, "the game after the intro");
}

// The numbers in the second field are positions in this list, counted from 0, so inserting or
// moving a step means renumbering the fields that refer to later ones. Each step names only
// smaller numbers, which makes the list's own order a valid order of play. Step 12, for example,
// needs 1, 2 and 11.
std::vector<Step> Solution() {
    // Builds a step that ends with one thing on the table. The item is looked up when the step is
    // played and not when the list is built, since there may be no game or no such item yet.
    auto serve = [](const char* name, std::vector<int> after, std::string_view flag, auto find) {
        return Step{name, std::move(after), Flags({flag}), [flag, find](Driver& d) { Serve(d, find(d), flag); }};
    };
    return {
        /* 0 */ {"the opening lines",
                 {},
                 Flags({Flag::PlayedIntroText}),
                 [](Driver& d) { WaitForFlag(d, Flag::PlayedIntroText, 15); }},
        /* 1 */
        {"bread to Mom",
         {0},
         Flags({Flag::HaveBread}),
         [](Driver& d) { Give(d, d.Need<Brollo::Bread>("bread"), d.Need<Brollo::Mom>("Mom"), Flag::HaveBread); }},
        /* 2 */
        {"the cartridge into the console",
         {0},
         Flags({Flag::ConsoleHasGorbwing}),
         [](Driver& d) {
             // The cartridge may not exist until the clothes basket has been searched.
             if (!d.Find<Brollo::GorbwingCartridge>()) d.Interact(d.Need<Brollo::ClothesBasket>("clothes basket"));
             Fetch(d, d.Need<Brollo::GorbwingCartridge>("cartridge"));
             d.UseOn(d.Need<Brollo::GameConsole>("game console"));
             WaitForFlag(d, Flag::ConsoleHasGorbwing, 5);
         }},
        /* 3 */
        {"the ladder to Dad",
         {1, 2},
         Flags({Flag::HaveLadder}),
         [](Driver& d) {
             // The bread and the cartridge lead up to this flag, and the ladder is not offered to
             // Dad before it is set.
             WaitForFlag(d, Flag::CanStuffBrollo, 5);
             Give(d, d.Need<Brollo::LadderInventoryItem>("ladder"), d.Need<Brollo::Dad>("Dad"), Flag::HaveLadder);
         }},
        /* 4 */
        {"let Leon in",
         {3},
         Flags({Flag::LeonArrived, Flag::StuffedBrollo}),
         [](Driver& d) {
             if (!Has(Flag::LeonArrived)) d.Interact(d.Need<Brollo::FrontDoor>("front door"));
             WaitForFlag(d, Flag::LeonArrived, 30);
             WaitForFlag(d, Flag::StuffedBrollo, 60);
             // The flags alone are not enough here: the next step pushes Granny, and she is free
             // for that only when nobody else is pushing her.
             d.WaitUntil([&] { return Granny(d).Pusher == nullptr; }, 60, "Leon to let go of Granny");
         }},
        /* 5 */
        {"the bird into the neighbour's oven",
         {4},
         [](Driver& d) { return Has(Flag::BrolloInOven) && !GrannyAtTheNeighbours(d); },
         [](Driver& d) {
             if (!Has(Flag::BrolloInOven)) BirdIntoTheOven(d);
             // Tested apart from the oven, so a play that stopped with the bird already in it
             // still brings Granny home. Left where she is, she would keep shut the gates that
             // later steps go through.
             if (GrannyAtTheNeighbours(d)) {
                 Questrel::Room& home = d.State().GetRoom("LivingRoom");
                 PushGranny(d, home, home.StartX + Art(30), 8);
             }
         }},
        /* 6 */
        {"propane into the heater",
         {0},
         Flags({Flag::PropaneInHeater, Flag::HeaterOn}),
         [](Driver& d) {
             if (!Has(Flag::PropaneInHeater)) {
                 Fetch(d, d.Need<Brollo::PropaneTank>("propane tank"));
                 d.UseOn(d.Need<Brollo::HeatLamp>("heat lamp"));
                 WaitForFlag(d, Flag::PropaneInHeater, 5);
             }
             // Looked at again because the heater may already be on, and then it is left alone.
             if (!Has(Flag::HeaterOn)) d.Interact(d.Need<Brollo::HeatLamp>("heat lamp"));
             WaitForFlag(d, Flag::HeaterOn, 5);
         }},
        /* 7 */
        {"Granny beside the heater",
         {5, 6},
         Flags({Flag::TwinsDistracted}),
         [](Driver& d) {
             PushGrannyTo(d, d.Need<Brollo::HeatLamp>("heat lamp"), 8);
             WaitForFlag(d, Flag::TwinsDistracted, 120);
         }},
        /* 8 */
        {"the owl onto the dish",
         {5},
         Flags({Flag::ScaredPigeon}),
         [](Driver& d) {
             auto& owl = d.Need<Brollo::FakeOwl>("owl");
             if (!d.Carries(owl)) Fetch(d, owl);
             auto& trellis = d.Need<Brollo::Trellis>("trellis");
             // The trellis takes the player up to the dish with the owl still in hand.
             d.Interact(trellis);
             d.UseOn(d.Need<Brollo::SatelliteDish>("satellite dish"));
             WaitForFlag(d, Flag::ScaredPigeon, 10);
             // Leaves the player back on the ground for whichever step is played next.
             ClimbDownFromThePorch(d);
         }},
        /* 9 */
        {"the sprout shooter",
         {0},
         Flags({Flag::HaveBrusselShooter}),
         [](Driver& d) {
             Fetch(d, d.Need<Brollo::Slingshot>("slingshot"));
             d.UseOn(d.Need<Brollo::BrusselSprouts>("sprouts"));
             // The key has to wait for the popup, since one pressed earlier would have nothing to
             // close. The flag is awaited only once the help is dismissed.
             d.WaitUntil([&] { return d.State().PopupCount() > 0; }, 5, "the shooter's help");
             d.Press(Key::Enter);
             WaitForFlag(d, Flag::HaveBrusselShooter, 5);
         }},
        /* 10 */ {"the spoon out of the crow's nest", {5, 9}, Flags({Flag::HaveServingSpoon}), SpoonFromTheNest},
        /* 11 */
        {"the table extended",
         {0},
         Flags({Flag::DiningTableExtended}),
         [](Driver& d) {
             d.Drop();
             d.Interact(Table(d));
             WaitForFlag(d, Flag::DiningTableExtended, 5);
         }},
        /* 12 */ {"the fence board into the table", {1, 2, 11}, Flags({Flag::DiningTableHasBoard}), BoardIntoTheTable},
        /* 13 */
        serve("the tablecloth", {12}, Flag::DiningTableHasTablecloth,
              [](Driver& d) -> Questrel::InventoryItem& { return d.Need<Brollo::TableCloth>("tablecloth"); }),
        /* 14 */
        serve("the yams", {13, 10}, Flag::YamsOnTable,
              [](Driver& d) -> Questrel::InventoryItem& { return d.Need<Brollo::Yams>("yams"); }),
        /* 15 */
        serve("the cranberry sauce", {13}, Flag::CranberrySauceOnTable,
              [](Driver& d) -> Questrel::InventoryItem& { return d.Need<Brollo::CranberrySauce>("cranberry sauce"); }),
        /* 16 */
        serve("the jello salad", {13}, Flag::JelloSaladOnTable,
              [](Driver& d) -> Questrel::InventoryItem& { return d.Need<Brollo::JelloSalad>("jello salad"); }),
        /* 17 */
        serve("the green beans", {13, 7, 8}, Flag::GreenBeansOnTable,
              [](Driver& d) -> Questrel::InventoryItem& { return d.Need<Brollo::GreenBeans>("green beans"); }),
        /* 18 */
        {"the gravy",
         {13, 7, 8},
         Flags({Flag::GravyOnTable}),
         [](Driver& d) {
             auto& gravy = d.Need<Brollo::Gravy>("gravy boat");
             // A boat that already holds gravy skips the trip to the oven.
             if (!Has(Flag::BoatHasGravy)) {
                 Fetch(d, gravy);
                 d.UseOn(d.Need<Brollo::Oven>("oven"));
                 WaitForFlag(d, Flag::BoatHasGravy, 5);
             }
             Serve(d, gravy, Flag::GravyOnTable);
         }},
        /* 19 */ {"the potatoes mashed", {7, 8}, Flags({Flag::PotatoesMashed}), MashThePotatoes},
        /* 20 */ {"the mashed potatoes", {13, 19}, Flags({Flag::MashedPotatoesOnTable}), ServeTheMash},
        /* 21 */ {"the ham bone for the dog", {14, 15, 16, 17, 18, 20}, Flags({Flag::BrolloCooked}), LeadTheDogHome},
        /* 22 */ {"the roast to the table", {21}, Flags({Flag::BrolloOnTable, Flag::AdultsSitting}), RoastToTheTable},
        /* 23 */
        {"the kids called to dinner",
         {22},
         Flags({Flag::KidsSitting}),
         [](Driver& d) {
             d.Interact(d.Need<Brollo::WallOutlet>("wall outlet"));
             WaitForFlag(d, Flag::KidsSitting, 30);
         }},
        /* 24 */
        {"dinner, the ending and the credits",
         {23},
         [](Driver&) { return false; },
         [](Driver& d) {
             // The test of this step is always false, so no state of the game makes it count as
             // already done and its action has to be played.
             d.GoTo("DiningRoom");
             d.WaitUntil([] { return InScene<Brollo::EndSequence>(); }, 30, "the ending to begin");
             d.WaitUntil([] { return InScene<Brollo::EndCredits>(); }, 120, "the credits");
             // Both conditions are needed: the credits must have left the scene and a popup must
             // be up, so a popup shown during the credits does not end the wait.
             d.WaitUntil([&] { return !InScene<Brollo::EndCredits>() && d.State().PopupCount() > 0; }, 600,
                         "the closing popup after the credits");
         }},
    };
}

}  // namespace Playtest
