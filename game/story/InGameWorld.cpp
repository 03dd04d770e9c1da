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
#include "game/food/CrowsNest.h"
#include "game/food/FakeOwl.h"
#include "game/food/Gravy.h"
#include "game/food/HamBone.h"
#include "game/food/KitchenFixtures.h"
#include "game/food/MashedPotatoBowl.h"
#include "game/food/Oven.h"
#include "game/food/PeabodyBuiltinOvens.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Potatoes.h"
#include "game/food/RawYams.h"
#include "game/food/SatelliteDish.h"
#include "game/food/Slingshot.h"
#include "game/food/TV.h"
#include "game/food/Yams.h"
#include "game/food/YardItems.h"
#include "game/objects/ArtPixels.h"
#include "game/objects/FrontDoor.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/Ladder.h"
#include "game/objects/LadderInventoryItem.h"
#include "game/objects/Lamp.h"
#include "game/objects/PlainFurniture.h"
#include "game/objects/Sofa.h"
#include "game/rooms/GameRooms.h"
#include "game/story/DiningRoom.h"
#include "game/story/DiningTable.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

using Questrel::InventoryItem;
using Questrel::Room;
using Questrel::RoomObject;
using Questrel::World;

namespace {

/// The first object of the class in the room; a missing one is a fault of the world.
template <class T>
T& Require(Room& room, const char* className) {
    T* found = room.FindObjectOfType<T>();
    if (!found) throw Jexora::LookupError("Room " + room.Name + " has no " + className);
    return *found;
}
#define BROLLO_REQUIRE(room, Class) Require<Class>(room, #Class)

/// The second object of the class in the room.
template <class T>
T& RequireSecond(Room& room, const char* className) {
    auto all = room.FindAllObjectsOfType<T>();
    if (all.size() < 2) throw Jexora::LookupError("Room " + room.Name + " has no second " + className);
    return *all[1];
}

/// Puts the item into the container by force; whatever lay there first drops to the floor at the
/// container's centre plus the offset, since a full container refuses even a forced add.
void ForceInto(Questrel::ItemContainer& container, InventoryItem& item, float dropOffset = 0) {
    if (InventoryItem* old = container.Item; old && old != &item) {
        container.RemoveItem(*old, true);
        if (Room* room = container.Room()) old->Drop(container.MidX() + dropOffset, room->FloorMid(), room);
    }
    container.AddItem(item, true);
}

// What the story steps have made in the current world: a repeated step makes none of them again,
// also once the player has carried the first one away.
Questrel::WorldInstance<GreenBeans> madeGreenBeans;
Questrel::WorldInstance<Gravy> madeGravy;
Questrel::WorldInstance<HamBone> madeHamBone;

void StandOnFloor(RoomObject& object, Room& room) {
    object.SetRoom(&room);
    object.Y = room.FloorMid() - object.Height;
}

}  // namespace

void InGame::ResetWorldStatics() {
    SitInChairBehavior::Eat = false;
    Yams::Instance = nullptr;
}

std::shared_ptr<Questrel::AdventurePlayer> InGame::MakePlayer() { return World::Make<Brollo::Player>(); }

void InGame::ResetPigeons() {
    Pigeon::Zone = "HouseBack";
    Pigeon::Perches = {};
}

void InGame::PlaceItems() {
    auto into = [this]<class Item, class Container>(const char* roomName, const char* containerName) {
        Room& room = GetRoom(roomName);
        Container& container = Require<Container>(room, containerName);
        container.AddItem(*World::Make<Item>(), true);
    };
#define BROLLO_PUT(Item, roomName, Container) into.template operator()<Item, Container>(roomName, #Container)

    if (!Story::Has(StoryFlag::HaveBread)) BROLLO_PUT(Bread, "Garage", NarrowShelves);
    if (!Story::Has(StoryFlag::HaveLadder)) {
        Room& yard = GetRoom("PeabodyBackyard");
        auto ladder = World::Make<LadderInventoryItem>();
        yard.AddObject(ladder, Px(40), yard.FloorMid());
    }
    if (!Story::Has(StoryFlag::BrolloOnTable)) {
        if (Story::Has(StoryFlag::BrolloInOven))
            BROLLO_PUT(BrolloBird, "PeabodyKitchen", PeabodyBuiltinOvens);
        else
            BROLLO_PUT(BrolloBird, "Kitchen", KitchenCounter);
    }
    if (!Story::Has(StoryFlag::HaveBrusselShooter)) BROLLO_PUT(BrusselSprouts, "Kitchen", Table);
    if (!Story::Has(StoryFlag::DiningTableHasTablecloth)) BROLLO_PUT(TableCloth, "Hallway", LinenCloset);
    if (!Story::Has(StoryFlag::CranberrySauceOnTable))
        BROLLO_PUT(CranberrySauce, "PeabodyKitchen", PeabodyBuiltinFridge);
    if (!Story::Has(StoryFlag::JelloSaladOnTable)) BROLLO_PUT(JelloSalad, "Garage", Fridge);
    if (!Story::Has(StoryFlag::PotatoesMashed)) {
        BROLLO_PUT(Milk, "Kitchen", Fridge);
        BROLLO_PUT(Butter, "PeabodyKitchen", RoundTable);
        BROLLO_PUT(Salt, "RoofLeft", ShelvesOutside);
        BROLLO_PUT(Masher, "Garage", SmallTable);
    }
    if (!Story::Has(StoryFlag::MashedPotatoesOnTable)) BROLLO_PUT(MashedPotatoBowl, "BedroomParents", Cupboard);
    BROLLO_PUT(Slingshot, "BackRoomBasement", EndTable);
    BROLLO_PUT(Crowbar, "Porch", ShelvesOutside);
    if (Story::Has(StoryFlag::ScaredPigeon)) {
        // Setting it down on the dish puts it into the porch.
        Room& porch = GetRoom("Porch");
        BROLLO_REQUIRE(porch, SatelliteDish).PlaceOwl(*World::Make<FakeOwl>(), false);
    } else {
        BROLLO_PUT(FakeOwl, "RoofLeft", StorageBox);
    }
    if (!Story::Has(StoryFlag::PropaneInHeater)) BROLLO_PUT(PropaneTank, "Backyard", StorageBin);
#undef BROLLO_PUT
}

void InGame::PlaceCharacters() {
    auto resident = [this]<class T>(const char* roomName) -> T& {
        auto character = World::Make<T>();
        StandOnFloor(*character, GetRoom(roomName));
        Scene->AddObject(character);
        return *character;
    };

    Brother& brother = resident.template operator()<Brother>("BedroomBrother");
    brother.X = brother.Room()->StartX + Px(20);

    const bool momUpstairs = Story::Has(StoryFlag::MomFreakout) && !Story::Has(StoryFlag::TableIsSet);
    Mom& mom = resident.template operator()<Mom>(momUpstairs ? "BedroomParents" : "Kitchen");
    mom.SetMidX(mom.Room()->MidX());

    const char* dadRoom = Story::Has(StoryFlag::StuffedBrollo)    ? "Kitchen"
                          : Story::Has(StoryFlag::CanStuffBrollo) ? "Hallway"
                                                                  : "FrontYard";
    Dad& dad = resident.template operator()<Dad>(dadRoom);
    dad.X = dad.Room()->StartX + Px(22);

    Peabody& peabody = resident.template operator()<Peabody>("PeabodyKitchen");
    peabody.SetMidX(peabody.Room()->StartX + Px(30));

    Snowball& cat = resident.template operator()<Snowball>("Hallway");
    KittyBed& bed = BROLLO_REQUIRE(GetRoom("Hallway"), KittyBed);
    cat.SetMidX(bed.MidX());
    cat.SetDepth(bed.Depth() + 0.001f);
}

void InGame::ReplayStory() {
    DoHaveLadderStuff();
    DoStuffedBrolloStuff();
    DoBrolloInOvenStuff();
    DoYamStuff();
    if (Story::Has(StoryFlag::BrolloCooked))
        if (BrolloBird* bird = BrolloBird::Instance.Get()) bird->Cook();
    CheckMomStuff();
    if (DiningTable* table = DiningTable::Instance.Get()) table->CheckTableSet();
    DoPicklesStuff();
    DoHamBone();
    if (Story::Has(StoryFlag::AdultsSitting)) AdultsSitDown(true);
    if (Story::Has(StoryFlag::KidsSitting)) KidsSitDown(true);
}

namespace {
void RefreshIdle(BrolloActor* actor) {
    if (actor) actor->ResetIdleActions(true);
}
void RefreshMomReminders() {
    if (Mom* mom = Mom::Instance.Get()) mom->UpdatePlayerRemind();
}
void TakeChair(BrolloActor* actor, bool immediate) {
    if (actor) actor->GetBehavior<SitInChairBehavior>("SitInChair").FindChair(immediate);
}
}  // namespace

void InGame::DoCanStuffBrolloStuff() {
    RefreshIdle(Dad::Instance.Get());
    RefreshMomReminders();
}

void InGame::DoHaveLadderStuff() {
    if (!Story::Has(StoryFlag::HaveLadder)) return;
    // A repeated call moves the guests that are already there instead of bringing new ones.
    auto guest = [this]<class T>() -> T& {
        if (T* existing = T::Instance.Get()) return *existing;
        auto made = World::Make<T>();
        Scene->AddObject(made);
        return *made;
    };
    UncleLeon& leon = guest.template operator()<UncleLeon>();
    Granny& granny = guest.template operator()<Granny>();
    CousinNina& nina = guest.template operator()<CousinNina>();
    CousinTina& tina = guest.template operator()<CousinTina>();

    if (Story::Has(StoryFlag::LeonArrived)) {
        if (TV* tv = TV::Instance.Get()) tv->TurnOn();
        Room& living = GetRoom("LivingRoom");
        Sofa& sofa = BROLLO_REQUIRE(living, Sofa);
        StandOnFloor(leon, living);
        leon.X = sofa.X + Px(3);
        leon.SetDepth(sofa.Depth() - 0.001f);
        leon.Animation()->PlaySequence("SitLeft");

        Room& grannyRoom = GetRoom(Story::Has(StoryFlag::TwinsDistracted) ? "Backyard" : "LivingRoom");
        StandOnFloor(granny, grannyRoom);
        granny.X = grannyRoom.StartX + Px(22);

        Room* twinsRoom = &grannyRoom;
        if (Story::Has(StoryFlag::TableIsSet) && Brother::Instance) twinsRoom = Brother::Instance->Room();
        StandOnFloor(nina, *twinsRoom);
        nina.X = twinsRoom->StartX + Px(20);
        StandOnFloor(tina, *twinsRoom);
        tina.X = nina.X + Px(20);
    } else {
        if (FrontDoor* door = FrontDoor::Instance.Get()) door->CloseDoor();
        Room& yard = GetRoom("FrontYard");
        StandOnFloor(leon, yard);
        leon.X = yard.EndX() - Px(30);
        leon.Animation()->PlaySequence("StandRight");
        StandOnFloor(granny, yard);
        granny.StartPushing(leon);
        StandOnFloor(nina, yard);
        nina.X = yard.EndMoveX() - Px(8);
        nina.Animation()->PlaySequence("StandRight");
        StandOnFloor(tina, yard);
        tina.X = nina.X - Px(5);
        tina.Animation()->PlaySequence("StandRight");
    }
    for (BrolloActor* actor : {static_cast<BrolloActor*>(&leon), static_cast<BrolloActor*>(&granny),
                               static_cast<BrolloActor*>(&nina), static_cast<BrolloActor*>(&tina)})
        if (Room* room = actor->Room()) actor->Y = room->FloorMid() - actor->Height;
    RefreshIdle(Dad::Instance.Get());
    RefreshMomReminders();
    TimeOfDay = 12;
}

void InGame::DoStuffedBrolloStuff() {
    if (!Story::Has(StoryFlag::StuffedBrollo)) return;
    RefreshIdle(Dad::Instance.Get());
    RefreshMomReminders();
    TimeOfDay = 14;
}

void InGame::DoBrolloInOvenStuff() {
    if (Story::Has(StoryFlag::BrolloInOven)) {
        if (!Pigeon::Instance) {
            auto pigeon = World::Make<Pigeon>();
            pigeon->SetRoom(&GetRoom("Porch"));
            Scene->AddObject(pigeon);
        }
        if (Lamp* lamp = GetRoom("RoofRight").FindObjectOfType<Lamp>()) lamp->TurnOn();
        if (auto* hallway = dynamic_cast<Hallway*>(&GetRoom("Hallway")); hallway && hallway->Ladder)
            hallway->Ladder->Extend();
        RefreshIdle(Dad::Instance.Get());
        RefreshMomReminders();
        RefreshIdle(CousinNina::Instance.Get());
        RefreshIdle(CousinTina::Instance.Get());
        TimeOfDay = 17;
    }
    if (auto* dining = dynamic_cast<DiningRoom*>(&GetRoom("DiningRoom"))) dining->UpdateKiddieTable();
}

void InGame::DoYamStuff() {
    if (Story::Has(StoryFlag::YamsOnTable)) return;
    Room& kitchen = GetRoom("PeabodyKitchen");
    PeabodyBuiltinCounter& cookedCounter = Require<PeabodyBuiltinCounter>(kitchen, "PeabodyBuiltinCounter");
    PeabodyBuiltinCounter& rawCounter = RequireSecond<PeabodyBuiltinCounter>(kitchen, "PeabodyBuiltinCounter");
    auto* rawYams = dynamic_cast<RawYams*>(rawCounter.Item);

    if (Story::Has(StoryFlag::BrolloInOven)) {
        if (!Yams::Instance) ForceInto(cookedCounter, *World::Make<Yams>());
        if (rawYams) rawCounter.RemoveItem(*rawYams, true);
        if (!Story::Has(StoryFlag::HaveServingSpoon))
            if (CrowsNest* nest = CrowsNest::Instance.Get(); nest && !nest->HasSpoon()) nest->AddSpoon();
    } else if (!rawYams) {
        rawCounter.AddItem(*World::Make<RawYams>(), true);
    }
    RefreshIdle(Peabody::Instance.Get());
}

void InGame::CheckMomStuff() {
    if (Story::Has(StoryFlag::ScaredPigeon) && Story::Has(StoryFlag::TwinsDistracted)) {
        if (!Story::Has(StoryFlag::MomFreakout)) Story::SetAndSave(StoryFlag::MomFreakout);
        Room& kitchen = GetRoom("Kitchen");
        if (!Story::Has(StoryFlag::GreenBeansOnTable)) {
            Oven& oven = BROLLO_REQUIRE(kitchen, Oven);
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
            Table& table = BROLLO_REQUIRE(kitchen, Table);
            if (!madeGravy) {
                auto gravy = World::Make<Gravy>();
                madeGravy = gravy.get();
                ForceInto(table, *gravy, Px(7));
            }
        }
    }
    RefreshIdle(Mom::Instance.Get());
    RefreshMomReminders();
}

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
        if (!MrPickles::Instance) {
            MrPickles& dog = makeDog(yard, Px(60));
            auto bone = World::Make<HamBone>();
            madeHamBone = bone.get();
            dog.Item = bone.get();
            dog.DropItem();
        }
    } else if (MrPickles* dog = MrPickles::Instance.Get()) {
        Scene->RemoveObject(dog->shared_from_this());
    }
}

void InGame::DoHamBone() {
    if (!Story::Has(StoryFlag::PicklesMissing) || Story::Has(StoryFlag::PicklesFound)) return;
    KitchenCounter& counter = BROLLO_REQUIRE(GetRoom("Kitchen"), KitchenCounter);
    if (madeHamBone) return;
    auto bone = World::Make<HamBone>();
    madeHamBone = bone.get();
    ForceInto(counter, *bone);
}

void InGame::AdultsSitDown(bool immediate) {
    if (TV* tv = TV::Instance.Get()) tv->TurnOff();
    TakeChair(UncleLeon::Instance.Get(), immediate);
    TakeChair(Dad::Instance.Get(), immediate);
    RefreshMomReminders();
    TakeChair(Mom::Instance.Get(), immediate);
    TakeChair(Peabody::Instance.Get(), immediate);
    Granny* granny = Granny::Instance.Get();
    DiningTable* table = DiningTable::Instance.Get();
    if (granny && table) {
        granny->GetBehavior<Questrel::FindObjectBehavior>("FindObject")
            .StartFindObject(
                *table,
                [granny, table] {
                    granny->GoToX(static_cast<float>(table->BoundingBox().Right()) + Px(2),
                                  [granny] { granny->Animation()->PlaySequence("WalkLeft"); });
                },
                true, false);
    }
}

void InGame::KidsSitDown(bool immediate) {
    TakeChair(Brother::Instance.Get(), immediate);
    TakeChair(CousinTina::Instance.Get(), immediate);
    TakeChair(CousinNina::Instance.Get(), immediate);
    RefreshMomReminders();
}

}  // namespace Brollo
