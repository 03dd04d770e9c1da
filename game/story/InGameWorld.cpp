// The world of a start: the player, the movable items in their places, the residents, and the story
// steps that move it all to match the saved flags.
#include <memory>
#include <string>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/behaviors/FindObjectBehavior.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/Room.h"
#include "adventure/rooms/SideDoor.h"
#include "adventure/state/World.h"
#include "adventure/state/WorldInstance.h"
#include "engine/core/Errors.h"
#include "engine/core/JexPixelScene.h"
#include "engine/graphics/JexAnimation.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/Pigeon.h"
#include "game/characters/Player.h"
#include "game/characters/SitInChairBehavior.h"
#include "game/characters/Snowball.h"
#include "game/characters/UncleLeon.h"
#include "game/food/BrolloBird.h"
#include "game/food/BrusselSprouts.h"
#include "game/food/Gravy.h"
#include "game/food/MashedPotatoBowl.h"
#include "game/food/Oven.h"
#include "game/food/PeabodyBuiltinOvens.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Potatoes.h"
#include "game/food/RawYams.h"
#include "game/food/Yams.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/FrontDoor.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/Ladder.h"
#include "game/objects/LadderInventoryItem.h"
#include "game/objects/Lamp.h"
#include "game/objects/PlainFurniture.h"
#include "game/objects/Sofa.h"
#include "game/rooms/GameRooms.h"
#include "game/shooter/Slingshot.h"
#include "game/story/DiningRoom.h"
#include "game/story/DiningTable.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "game/story/TableCloth.h"
#include "game/television/SatelliteDish.h"
#include "game/television/TV.h"
#include "game/world/GameWorld.h"
#include "game/yard/CrowsNest.h"
#include "game/yard/FakeOwl.h"
#include "game/yard/HamBone.h"
#include "game/yard/YardItems.h"

namespace Brollo {

using Questrel::InventoryItem;
using Questrel::Room;
using Questrel::RoomObject;
using Questrel::World;

namespace {

/// The first object of the class in the room; a missing one is a fault of the world.
template <class T>
T& Require(Room& room, const char* className) {
    // Gives the first match in the order the room returns its objects. The thrown error names room
    // and class, and inside StartPart it ends only that part of the start.
    T* found = room.FindObjectOfType<T>();
    if (!found) throw Jexora::LookupError("Room " + room.Name + " has no " + className);
    return *found;
}

/// The second object of the class in the room.
template <class T>
T& RequireSecond(Room& room, const char* className) {
    // Which object counts as second depends on the order in which the room lists them. DoYamStuff
    // relies on it to tell its two counters apart.
    auto all = room.FindAllObjectsOfType<T>();
    if (all.size() < 2) throw Jexora::LookupError("Room " + room.Name + " has no second " + className);
    return *all[1];
}

/// Puts the item into the container by force; whatever lay there first drops to the floor at the
/// container's centre plus the offset, since a full container refuses even a forced add.
void ForceInto(Questrel::ItemContainer& container, InventoryItem& item, float dropOffset = 0) {
    // An item that already lies in the container is left there and not dropped. Otherwise the old
    // item must be removed before the add, and it lands at the container's centre: with an offset
    // of Px(7), that far to the right of it.
    if (InventoryItem* old = container.Item; old && old != &item) {
        container.RemoveItem(*old, true);
        if (Room* room = container.Room()) old->Drop(container.MidX() + dropOffset, room->FloorMid(), room);
    }
    container.AddItem(item, true);
}

// What the story steps have made in the current world: a repeated step makes none of them again,
// also once the player has carried the first one away.
Questrel::WorldInstance<GreenBeans> madeGreenBeans;
// Filled by CheckMomStuff only, which tests it before making the gravy.
Questrel::WorldInstance<Gravy> madeGravy;
// Set both by DoHamBone and by DoPicklesStuff when it brings the found dog; DoHamBone tests it so
// as not to lay out a second bone.
Questrel::WorldInstance<HamBone> madeHamBone;

// Y is the top edge, so the feet land on the middle floor line: with the line at 200 and a height
// of 60, Y becomes 140. X is left alone, and Y does not follow later changes of height.
void StandOnFloor(RoomObject& object, Room& room) {
    object.SetRoom(&room);
    object.Y = room.FloorMid() - object.Height;
}

/// A new item, put by force into the first container of the class in the room.
template <class Item, class Container>
void PutInto(Room& room, const char* containerName) {
    // One missing container must not keep the other items out of the world.
    InGame::StartPart(std::string("putting an item into ") + containerName, [&room, containerName] {
        // The container is looked up before the item is made, so a missing container leaves no
        // stray item behind.
        Require<Container>(room, containerName).AddItem(*World::Make<Item>(), true);
    });
}

/// A new character standing on the middle floor line of the named room, in the scene.
template <class T>
T& MakeResident(Questrel::AdventureGameState& state, const char* roomName) {
    // Makes a new character without looking for an existing one, so it belongs in the building of
    // a start and not in a repeatable story step. X is left to the caller.
    auto character = World::Make<T>();
    StandOnFloor(*character, state.GetRoom(roomName));
    state.Scene->AddObject(character);
    return *character;
}

/// The guest already in the world, or a new one in the scene.
template <class T>
T& FindOrMakeGuest(Questrel::AdventureGameState& state) {
    // A new guest has no room or position yet; DoHaveLadderStuff gives both to new and existing
    // guests alike.
    if (T* existing = T::Instance.Get()) return *existing;
    auto made = World::Make<T>();
    state.Scene->AddObject(made);
    return *made;
}

}  // namespace

// These values belong to classes and not to objects, so they would outlive the old world. A
// leftover Yams::Instance would make DoYamStuff believe the yams exist, and the new world would
// get none.
void InGame::ResetWorldStatics() {
    SitInChairBehavior::Eat = false;
    Yams::Instance = nullptr;
}

std::shared_ptr<Questrel::AdventurePlayer> InGame::MakePlayer() { return World::Make<Brollo::Player>(); }

// The perches are class-wide too and would otherwise carry over from the world before.
void InGame::ResetPigeons() { Pigeon::Perches = {}; }

// Puts an item in its starting place unless a saved flag says the story has moved past it. The
// flag often marks the item's use and not its pickup: the sprouts are back on the table until
// HaveBrusselShooter is set, and the tablecloth is back in the closet until it is on the dining
// table.
void InGame::PlaceItems() {
    if (!Story::Has(StoryFlag::HaveBread)) PutInto<Bread, NarrowShelves>(GetRoom("Garage"), "NarrowShelves");
    // The ladder lies free on the floor, so it is added to the room directly and not through a
    // container.
    if (!Story::Has(StoryFlag::HaveLadder)) {
        Room& yard = GetRoom("PeabodyBackyard");
        auto ladder = World::Make<LadderInventoryItem>();
        yard.AddObject(ladder, Px(40), yard.FloorMid());
    }
    // There are three cases. On the table, no bird is made here; in the oven but not yet on the
    // table, it starts in the ovens of PeabodyKitchen; before that, on the home kitchen's counter.
    if (!Story::Has(StoryFlag::BrolloOnTable)) {
        if (Story::Has(StoryFlag::BrolloInOven))
            PutInto<BrolloBird, PeabodyBuiltinOvens>(GetRoom("PeabodyKitchen"), "PeabodyBuiltinOvens");
        else
            PutInto<BrolloBird, KitchenCounter>(GetRoom("Kitchen"), "KitchenCounter");
    }
    if (!Story::Has(StoryFlag::HaveBrusselShooter)) PutInto<BrusselSprouts, Table>(GetRoom("Kitchen"), "Table");
    if (!Story::Has(StoryFlag::DiningTableHasTablecloth))
        PutInto<TableCloth, LinenCloset>(GetRoom("Hallway"), "LinenCloset");
    if (!Story::Has(StoryFlag::CranberrySauceOnTable))
        PutInto<CranberrySauce, PeabodyBuiltinFridge>(GetRoom("PeabodyKitchen"), "PeabodyBuiltinFridge");
    if (!Story::Has(StoryFlag::JelloSaladOnTable)) PutInto<JelloSalad, Fridge>(GetRoom("Garage"), "Fridge");
    // One flag covers all four things needed for the mash, so a restart before the mashing puts
    // each of them back in its own room. The bowl has a separate flag and stays in play until it
    // is on the table.
    if (!Story::Has(StoryFlag::PotatoesMashed)) {
        PutInto<Milk, Fridge>(GetRoom("Kitchen"), "Fridge");
        PutInto<Butter, RoundTable>(GetRoom("PeabodyKitchen"), "RoundTable");
        PutInto<Salt, ShelvesOutside>(GetRoom("RoofLeft"), "ShelvesOutside");
        PutInto<Masher, SmallTable>(GetRoom("Garage"), "SmallTable");
    }
    if (!Story::Has(StoryFlag::MashedPotatoesOnTable))
        PutInto<MashedPotatoBowl, Cupboard>(GetRoom("BedroomParents"), "Cupboard");
    // The slingshot and the crowbar depend on no flag and are laid out at each start.
    PutInto<Slingshot, EndTable>(GetRoom("BackRoomBasement"), "EndTable");
    PutInto<Crowbar, ShelvesOutside>(GetRoom("Porch"), "ShelvesOutside");
    // The owl is always made; the flag only decides whether it is already mounted on the dish or
    // still in its box.
    if (Story::Has(StoryFlag::ScaredPigeon)) {
        Room& porch = GetRoom("Porch");
        // Setting it down adds it to the dish's room.
        auto owl = World::Make<FakeOwl>();
        Require<SatelliteDish>(porch, "SatelliteDish").PlaceOwl(*owl, false);
    } else {
        PutInto<FakeOwl, StorageBox>(GetRoom("RoofLeft"), "StorageBox");
    }
    if (!Story::Has(StoryFlag::PropaneInHeater)) PutInto<PropaneTank, StorageBin>(GetRoom("Backyard"), "StorageBin");
}

// Chooses each resident's room from the saved flags. Some of the story steps move characters again
// afterwards, such as Peabody, who goes to the front yard once PicklesMissing is set.
void InGame::PlaceCharacters() {
    Brother& brother = MakeResident<Brother>(*this, "BedroomBrother");
    brother.X = brother.Room()->StartX + Px(20);

    // Mom is upstairs only between two events: after MomFreakout and before TableIsSet. Before and
    // after that she starts in the kitchen.
    const bool momUpstairs = Story::Has(StoryFlag::MomFreakout) && !Story::Has(StoryFlag::TableIsSet);
    Mom& mom = MakeResident<Mom>(*this, momUpstairs ? "BedroomParents" : "Kitchen");
    mom.SetMidX(mom.Room()->MidX());

    // The later story stage is tested first. With both StuffedBrollo and CanStuffBrollo set, Dad
    // belongs in the kitchen; the other order would leave him in the hallway.
    const char* dadRoom = Story::Has(StoryFlag::StuffedBrollo)    ? "Kitchen"
                          : Story::Has(StoryFlag::CanStuffBrollo) ? "Hallway"
                                                                  : "FrontYard";
    Dad& dad = MakeResident<Dad>(*this, dadRoom);
    dad.X = dad.Room()->StartX + Px(22);

    Peabody& peabody = MakeResident<Peabody>(*this, "PeabodyKitchen");
    peabody.SetMidX(peabody.Room()->StartX + Px(30));

    Snowball& cat = MakeResident<Snowball>(*this, "Hallway");
    KittyBed& bed = Require<KittyBed>(GetRoom("Hallway"), "KittyBed");
    cat.SetMidX(bed.MidX());
    // A depth a hair off the bed's own keeps the two from tying, since they share the same centre.
    cat.SetDepth(bed.Depth() + 0.001f);
}

// The steps run in story order, and that order carries meaning. They set TimeOfDay to 12, 14, 17
// and 18 in turn, so the furthest stage reached wins: with HaveLadder, StuffedBrollo and
// BrolloInOven set, the clock ends at 17. The guests must also exist before the later steps that
// reset their idle actions or seat them.
void InGame::ReplayStory() {
    // Each step on its own: a step that fails leaves the later ones to run.
    StartPart("DoHaveLadderStuff", [this] { DoHaveLadderStuff(); });
    StartPart("DoStuffedBrolloStuff", [this] { DoStuffedBrolloStuff(); });
    StartPart("DoBrolloInOvenStuff", [this] { DoBrolloInOvenStuff(); });
    StartPart("DoYamStuff", [this] { DoYamStuff(); });
    // PlaceItems makes no bird once it is on the table, so there may be none to cook here.
    StartPart("the cooked brollo", [] {
        if (Story::Has(StoryFlag::BrolloCooked))
            if (BrolloBird* bird = BrolloBird::Instance.Get()) bird->Cook();
    });
    StartPart("CheckMomStuff", [this] { CheckMomStuff(); });
    StartPart("CheckTableSet", [] {
        if (DiningTable* table = DiningTable::Instance.Get()) table->CheckTableSet();
    });
    StartPart("DoPicklesStuff", [this] { DoPicklesStuff(); });
    StartPart("DoHamBone", [this] { DoHamBone(); });
    // AdultsSitDown and KidsSitDown test no flag themselves, so the test is made here. The replay
    // passes true as the immediate argument for the chairs.
    StartPart("AdultsSitDown", [this] {
        if (Story::Has(StoryFlag::AdultsSitting)) AdultsSitDown(true);
    });
    StartPart("KidsSitDown", [this] {
        if (Story::Has(StoryFlag::KidsSitting)) KidsSitDown(true);
    });
}

namespace {
// Accepts a missing actor, because guests such as Uncle Leon do not exist until the ladder step
// has run.
void TakeChair(BrolloActor* actor, bool immediate) {
    if (actor) actor->GetBehavior<SitInChairBehavior>("SitInChair").FindChair(immediate);
}
}  // namespace

// Moves and makes nothing; it only refreshes Dad's idle actions and Mom's reminders.
void InGame::DoCanStuffBrolloStuff() {
    GameWorld::ResetIdleActions(Dad::Instance.Get());
    GameWorld::RefreshMomReminders();
}

// Places the guests in one of two stages. Until LeonArrived is set they wait in the front yard
// behind a closed door; from then on they are spread over the house according to the later flags.
void InGame::DoHaveLadderStuff() {
    if (!Story::Has(StoryFlag::HaveLadder)) return;
    // A repeated call moves the guests that are already there instead of bringing new ones.
    UncleLeon& leon = FindOrMakeGuest<UncleLeon>(*this);
    Granny& granny = FindOrMakeGuest<Granny>(*this);
    CousinNina& nina = FindOrMakeGuest<CousinNina>(*this);
    CousinTina& tina = FindOrMakeGuest<CousinTina>(*this);

    if (Story::Has(StoryFlag::LeonArrived)) {
        if (TV* tv = TV::Instance.Get()) tv->TurnOn();
        Room& living = GetRoom("LivingRoom");
        Sofa& sofa = Require<Sofa>(living, "Sofa");
        StandOnFloor(leon, living);
        leon.X = sofa.X + Px(3);
        // Keeps Leon and the sofa he sits on at different depths.
        leon.SetDepth(sofa.Depth() - 0.001f);
        leon.Animation()->PlaySequence("SitLeft");

        // Granny and the twins share a room at first: the living room, or the backyard once
        // TwinsDistracted is set. With TableIsSet as well, Granny stays in the backyard while the
        // twins move to wherever the brother is.
        Room& grannyRoom = GetRoom(Story::Has(StoryFlag::TwinsDistracted) ? "Backyard" : "LivingRoom");
        StandOnFloor(granny, grannyRoom);
        granny.X = grannyRoom.StartX + Px(22);

        Room* twinsRoom = &grannyRoom;
        if (Story::Has(StoryFlag::TableIsSet) && Brother::Instance) twinsRoom = Brother::Instance->Room();
        StandOnFloor(nina, *twinsRoom);
        nina.X = twinsRoom->StartX + Px(20);
        StandOnFloor(tina, *twinsRoom);
        // Tina is placed relative to Nina, so Nina's X has to be set first.
        tina.X = nina.X + Px(20);
    } else {
        if (FrontDoor* door = FrontDoor::Instance.Get()) door->CloseDoor();
        Room& yard = GetRoom("FrontYard");
        StandOnFloor(leon, yard);
        leon.X = yard.EndX() - Px(30);
        leon.Animation()->PlaySequence("StandRight");
        StandOnFloor(granny, yard);
        // Leon already has his place when Granny is told to push him; this branch sets no X for
        // her.
        granny.StartPushing(leon);
        StandOnFloor(nina, yard);
        nina.X = yard.EndMoveX() - Px(8);
        nina.Animation()->PlaySequence("StandRight");
        StandOnFloor(tina, yard);
        tina.X = nina.X - Px(5);
        tina.Animation()->PlaySequence("StandRight");
    }
    // Y was worked out from the height each guest had before the sequences were changed. A new
    // sequence can have another height, so Y is set again to keep the feet on the floor. The casts
    // give the list one common element type.
    for (BrolloActor* actor : {static_cast<BrolloActor*>(&leon), static_cast<BrolloActor*>(&granny),
                               static_cast<BrolloActor*>(&nina), static_cast<BrolloActor*>(&tina)})
        if (Room* room = actor->Room()) actor->Y = room->FloorMid() - actor->Height;
    GameWorld::ResetIdleActions(Dad::Instance.Get());
    GameWorld::RefreshMomReminders();
    TimeOfDay = 12;
}

// Does nothing before the flag is set, so that an early replay keeps the earlier hour.
void InGame::DoStuffedBrolloStuff() {
    if (!Story::Has(StoryFlag::StuffedBrollo)) return;
    GameWorld::ResetIdleActions(Dad::Instance.Get());
    GameWorld::RefreshMomReminders();
    TimeOfDay = 14;
}

void InGame::DoBrolloInOvenStuff() {
    if (Story::Has(StoryFlag::BrolloInOven)) {
        // A repeated call must not add a second pigeon to the porch.
        if (!Pigeon::Instance) {
            auto pigeon = World::Make<Pigeon>();
            pigeon->SetRoom(&GetRoom("Porch"));
            Scene->AddObject(pigeon);
        }
        // The lamp and the hallway ladder are optional here: unlike with Require, a missing one is
        // skipped and the rest of the step still runs.
        if (Lamp* lamp = GetRoom("RoofRight").FindObjectOfType<Lamp>()) lamp->TurnOn();
        if (auto* hallway = dynamic_cast<Hallway*>(&GetRoom("Hallway")); hallway && hallway->Ladder)
            hallway->Ladder->Extend();
        GameWorld::ResetIdleActions(Dad::Instance.Get());
        GameWorld::RefreshMomReminders();
        GameWorld::ResetIdleActions(CousinNina::Instance.Get());
        GameWorld::ResetIdleActions(CousinTina::Instance.Get());
        TimeOfDay = 17;
    }
    // Stands outside the flag test, so the kiddie table is brought up to date at each call,
    // whatever the stage.
    if (auto* dining = dynamic_cast<DiningRoom*>(&GetRoom("DiningRoom"))) dining->UpdateKiddieTable();
}

// Keeps the two counters in step with the story. Before BrolloInOven, raw yams lie on the second
// counter; after it, they are removed and cooked yams appear on the first. Once the yams are on
// the dining table nothing here is touched.
void InGame::DoYamStuff() {
    if (Story::Has(StoryFlag::YamsOnTable)) return;
    Room& kitchen = GetRoom("PeabodyKitchen");
    PeabodyBuiltinCounter& cookedCounter = Require<PeabodyBuiltinCounter>(kitchen, "PeabodyBuiltinCounter");
    PeabodyBuiltinCounter& rawCounter = RequireSecond<PeabodyBuiltinCounter>(kitchen, "PeabodyBuiltinCounter");
    // Null both for an empty counter and for one that holds something else, so only real raw yams
    // are removed below.
    auto* rawYams = dynamic_cast<RawYams*>(rawCounter.Item);

    if (Story::Has(StoryFlag::BrolloInOven)) {
        // Tests for the yams themselves and not for the counter's content, so yams the player has
        // carried off are not made twice.
        if (!Yams::Instance) ForceInto(cookedCounter, *World::Make<Yams>());
        if (rawYams) rawCounter.RemoveItem(*rawYams, true);
        // The spoon joins the nest only at this stage, and only if the player has not had it and
        // the nest holds none.
        if (!Story::Has(StoryFlag::HaveServingSpoon))
            if (CrowsNest* nest = CrowsNest::Instance.Get(); nest && !nest->HasSpoon()) nest->AddSpoon();
    } else if (!rawYams) {
        rawCounter.AddItem(*World::Make<RawYams>(), true);
    }
    GameWorld::ResetIdleActions(Peabody::Instance.Get());
}

// Starts Mom's crisis once both ScaredPigeon and TwinsDistracted are set, in whichever order they
// came. With only one of them set, the call just refreshes her idle actions and reminders.
// MomFreakout is saved here, and only the first time.
void InGame::CheckMomStuff() {
    if (Story::Has(StoryFlag::ScaredPigeon) && Story::Has(StoryFlag::TwinsDistracted)) {
        if (!Story::Has(StoryFlag::MomFreakout)) Story::SetAndSave(StoryFlag::MomFreakout);
        Room& kitchen = GetRoom("Kitchen");
        if (!Story::Has(StoryFlag::GreenBeansOnTable)) {
            Oven& oven = Require<Oven>(kitchen, "Oven");
            // The record of what was made decides, not the oven's content: beans taken out by the
            // player must not be replaced by new ones. After a restart they are made again for as
            // long as they are not on the table.
            if (!madeGreenBeans) {
                auto beans = World::Make<GreenBeans>();
                madeGreenBeans = beans.get();
                ForceInto(oven, *beans);
                oven.CloseContainer(oven);
                if (oven.Animation()) oven.Animation()->PlaySequence("Cooking");
            }
        }
        if (Potatoes* potatoes = Potatoes::Instance.Get())
            potatoes->SetAnimation(std::make_shared<Jexora::JexAnimation>("PotatoPot"));
        if (!Story::Has(StoryFlag::GravyOnTable)) {
            Table& table = Require<Table>(kitchen, "Table");
            if (!madeGravy) {
                auto gravy = World::Make<Gravy>();
                madeGravy = gravy.get();
                // This is the table where PlaceItems puts the sprouts; if they still lie there,
                // they drop to the floor Px(7) right of its centre.
                ForceInto(table, *gravy, Px(7));
            }
        }
    }
    GameWorld::ResetIdleActions(Mom::Instance.Get());
    GameWorld::RefreshMomReminders();
}

// Handles three stages of the dog: at home in PeabodyKitchen, missing, and found in the front
// yard. Peabody stands in the yard in the last two.
void InGame::DoPicklesStuff() {
    auto makeDog = [this](Room& room, float centre) -> MrPickles& {
        auto dog = World::Make<MrPickles>();
        StandOnFloor(*dog, room);
        dog->SetMidX(room.StartX + centre);
        Scene->AddObject(dog);
        return *dog;
    };
    if (!Story::Has(StoryFlag::PicklesMissing)) {
        if (!MrPickles::Instance) makeDog(GetRoom("PeabodyKitchen"), Px(20));
        // Leaves before the hour is set, so an earlier stage does not jump to 18.
        return;
    }
    TimeOfDay = 18;
    Room& yard = GetRoom("FrontYard");
    if (Peabody* peabody = Peabody::Instance.Get()) {
        StandOnFloor(*peabody, yard);
        peabody->X = yard.StartX + Px(10);
        peabody->ResetIdleActions(true);
    }
    if (Story::Has(StoryFlag::PicklesFound)) {
        // A dog already in the world stays where he is; only a start that lacks him makes him
        // here, together with his bone.
        if (!MrPickles::Instance) {
            MrPickles& dog = makeDog(yard, Px(60));
            auto bone = World::Make<HamBone>();
            madeHamBone = bone.get();
            // The bone is put in the dog's hold and then let go through his own DropItem, so no
            // container is involved.
            dog.Item = bone.get();
            dog.DropItem();
        }
    } else if (MrPickles* dog = MrPickles::Instance.Get()) {
        // The instance gives a plain pointer, while the scene is handed a shared one.
        Scene->RemoveObject(dog->shared_from_this());
    }
}

// The bone is laid out only while the dog is missing and not yet found; in the found stage
// DoPicklesStuff supplies it.
void InGame::DoHamBone() {
    if (!Story::Has(StoryFlag::PicklesMissing) || Story::Has(StoryFlag::PicklesFound)) return;
    KitchenCounter& counter = Require<KitchenCounter>(GetRoom("Kitchen"), "KitchenCounter");
    if (madeHamBone) return;
    auto bone = World::Make<HamBone>();
    madeHamBone = bone.get();
    // The bone goes on the same counter as the uncooked bird, so anything still lying there is
    // dropped to the floor first.
    ForceInto(counter, *bone);
}

// Sends Leon, Dad, Mom and Peabody to chairs, while Granny goes to the end of the table instead.
// The immediate argument does not reach her: she sets out for the table even in a replay.
void InGame::AdultsSitDown(bool immediate) {
    if (TV* tv = TV::Instance.Get()) tv->TurnOff();
    TakeChair(UncleLeon::Instance.Get(), immediate);
    TakeChair(Dad::Instance.Get(), immediate);
    GameWorld::RefreshMomReminders();
    TakeChair(Mom::Instance.Get(), immediate);
    TakeChair(Peabody::Instance.Get(), immediate);
    Granny* granny = Granny::Instance.Get();
    DiningTable* table = DiningTable::Instance.Get();
    if (granny && table) {
        granny->GetBehavior<Questrel::FindObjectBehavior>("FindObject")
            .StartFindObject(
                *table,
                [granny, table] {
                    // She stops Px(2) past the table's right edge and then turns left, towards it.
                    // The callbacks hold plain pointers, so she and the table must both outlive
                    // the walk.
                    granny->GoToX(static_cast<float>(table->BoundingBox().Right()) + Px(2),
                                  [granny] { granny->Animation()->PlaySequence("WalkLeft"); });
                },
                true, false);
    }
}

// Like AdultsSitDown it checks no flag, and it skips a child who is not in the world.
void InGame::KidsSitDown(bool immediate) {
    TakeChair(Brother::Instance.Get(), immediate);
    TakeChair(CousinTina::Instance.Get(), immediate);
    TakeChair(CousinNina::Instance.Get(), immediate);
    GameWorld::RefreshMomReminders();
}

}  // namespace Brollo
