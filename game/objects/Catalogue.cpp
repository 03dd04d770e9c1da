/*
 * Registers the room-object types in five categories, handed one after another to the
 * ItemInventory that is passed in. Each entry pairs a type, given as the template argument of
 * ItemInfo::Of, with a string that spells the same class name. The compiler checks the type, which
 * needs its header among the includes, but it cannot check the string, so the two are kept in step
 * by hand. Nothing is stored here: the function only writes to the catalogue it receives.
 */
#include "game/objects/Catalogue.h"

#include <vector>

#include "adventure/editing/ItemInfo.h"
#include "adventure/editing/ItemInfoCategory.h"
#include "adventure/editing/ItemInventory.h"
#include "game/characters/Crow.h"
#include "game/food/CookingPots.h"
#include "game/food/Oven.h"
#include "game/food/PeabodyBuiltinOvens.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/Potatoes.h"
#include "game/kitchen/KitchenFixtures.h"
#include "game/kitchen/Sink.h"
#include "game/objects/Appliances.h"
#include "game/objects/Bed.h"
#include "game/objects/BedParents.h"
#include "game/objects/BrolloDude.h"
#include "game/objects/Chair.h"
#include "game/objects/ClothesBasket.h"
#include "game/objects/ContemporaryLamps.h"
#include "game/objects/GameConsole.h"
#include "game/objects/GrandfatherClock.h"
#include "game/objects/ItemHolders.h"
#include "game/objects/KiddieFurniture.h"
#include "game/objects/Lamp.h"
#include "game/objects/OutdoorDecoration.h"
#include "game/objects/PlainFurniture.h"
#include "game/objects/RecordPlayer.h"
#include "game/objects/Sofa.h"
#include "game/objects/Speaker.h"
#include "game/objects/TVSmall.h"
#include "game/objects/Tree.h"
#include "game/objects/Trellis.h"
#include "game/objects/WallOutlet.h"
#include "game/story/DiningTable.h"
#include "game/story/TableFoodItems.h"
#include "game/television/SatelliteDish.h"
#include "game/television/TV.h"
#include "game/yard/CrowsNest.h"
#include "game/yard/FenceBoard.h"
#include "game/yard/HeatLamp.h"

namespace Brollo {

using Questrel::ItemInfo;

// A new type takes two edits: its header above and one entry in a category below. Renaming a class
// needs care, because the compiler forces the template argument to follow but not the string. Room
// layouts refer to types by that name, so a changed string leaves existing layouts with a name
// that no entry carries. The 109 names are distinct across all five lists, and nothing here
// filters duplicates: calling this twice on one catalogue hands over every category again.
void AddPlaceableTypes(Questrel::ItemInventory& catalogue) {
    // The grouping does not follow the class tree. KitchenCounter, PeabodyBuiltinCounter,
    // PeabodyBuiltinCupboard and PeabodyBuiltinFridge are item containers by class, yet they are
    // listed here, so a category does not tell whether an object can hold items. An entry uses the
    // class name even where the picture is named differently: PeabodyBuiltinTallCupboard draws the
    // sheet PeabodyBuiltinCupboardTall. Sink and PeabodyBuiltinSink share a constructor that sets
    // Sink::Instance, so if a world has both, the one built last takes that place.
    catalogue.AddItemCategory({"Simple Furniture",
                               {
                                   ItemInfo::Of<Sink>("Sink"),
                                   ItemInfo::Of<GrandfatherClock>("GrandfatherClock"),
                                   ItemInfo::Of<Mirror>("Mirror"),
                                   ItemInfo::Of<Bed>("Bed"),
                                   ItemInfo::Of<KittyBed>("KittyBed"),
                                   ItemInfo::Of<GameConsole>("GameConsole"),
                                   ItemInfo::Of<TVSmall>("TVSmall"),
                                   ItemInfo::Of<TV>("TV"),
                                   ItemInfo::Of<PaintingFamily>("PaintingFamily"),
                                   ItemInfo::Of<PaintingHalloweenKids>("PaintingHalloweenKids"),
                                   ItemInfo::Of<BrotherBed>("BrotherBed"),
                                   ItemInfo::Of<BedParents>("BedParents"),
                                   ItemInfo::Of<RobotPoster>("RobotPoster"),
                                   ItemInfo::Of<ChairRight>("ChairRight"),
                                   ItemInfo::Of<ChairLeft>("ChairLeft"),
                                   ItemInfo::Of<ChairCenter>("ChairCenter"),
                                   ItemInfo::Of<ExtraChairCenter>("ExtraChairCenter"),
                                   ItemInfo::Of<LayZBoy>("LayZBoy"),
                                   ItemInfo::Of<PaintingTday>("PaintingTday"),
                                   ItemInfo::Of<KitchenCounter>("KitchenCounter"),
                                   ItemInfo::Of<CupboardBrother>("CupboardBrother"),
                                   ItemInfo::Of<Lamp>("Lamp"),
                                   ItemInfo::Of<Crates>("Crates"),
                                   ItemInfo::Of<KitchenShelf>("KitchenShelf"),
                                   ItemInfo::Of<JarFlour>("JarFlour"),
                                   ItemInfo::Of<JarRice>("JarRice"),
                                   ItemInfo::Of<JarSugar>("JarSugar"),
                                   ItemInfo::Of<StorageBin>("StorageBin"),
                                   ItemInfo::Of<KiddieFurniturePile>("KiddieFurniturePile"),
                                   ItemInfo::Of<Wardrobe>("Wardrobe"),
                                   ItemInfo::Of<BedPeabody>("BedPeabody"),
                                   ItemInfo::Of<LargeDresser>("LargeDresser"),
                                   ItemInfo::Of<DogBed>("DogBed"),
                                   ItemInfo::Of<DogHouse>("DogHouse"),
                                   ItemInfo::Of<PeabodyBuiltinCounter>("PeabodyBuiltinCounter"),
                                   ItemInfo::Of<PeabodyBuiltinSink>("PeabodyBuiltinSink"),
                                   ItemInfo::Of<PeabodyBuiltinCooktop>("PeabodyBuiltinCooktop"),
                                   ItemInfo::Of<PeabodyBuiltinOvens>("PeabodyBuiltinOvens"),
                                   ItemInfo::Of<PeabodyBuiltinCupboard>("PeabodyBuiltinCupboard"),
                                   ItemInfo::Of<PeabodyBuiltinTallCupboard>("PeabodyBuiltinTallCupboard"),
                                   ItemInfo::Of<PeabodyBuiltinTopPiece>("PeabodyBuiltinTopPiece"),
                                   ItemInfo::Of<PeabodyBuiltinEndPiece>("PeabodyBuiltinEndPiece"),
                                   ItemInfo::Of<PeabodyBuiltinSidePiece>("PeabodyBuiltinSidePiece"),
                                   ItemInfo::Of<PeabodyBuiltinShelf>("PeabodyBuiltinShelf"),
                                   ItemInfo::Of<PeabodyBuiltinFridge>("PeabodyBuiltinFridge"),
                                   ItemInfo::Of<PeabodyWindow>("PeabodyWindow"),
                                   ItemInfo::Of<PeabodyChair>("PeabodyChair"),
                                   ItemInfo::Of<ContemporaryLampLeft>("ContemporaryLampLeft"),
                                   ItemInfo::Of<ContemporaryLampRight>("ContemporaryLampRight"),
                                   ItemInfo::Of<PaintingPeabody>("PaintingPeabody"),
                                   ItemInfo::Of<CafeChairLeft>("CafeChairLeft"),
                                   ItemInfo::Of<CafeChairRight>("CafeChairRight"),
                                   ItemInfo::Of<PaintingMasterpiece>("PaintingMasterpiece"),
                                   ItemInfo::Of<RecordPlayer>("RecordPlayer"),
                                   ItemInfo::Of<Speaker>("Speaker"),
                                   ItemInfo::Of<FenceBoard>("FenceBoard"),
                               }});
    // An entry carries only a type and a name. Where an item sits and how large it may be come
    // from the constructors, as in Fridge, WashingMachine and ClothesDryer, so those limits are
    // changed there and not in this list. Furnace shares a header with the washer and dryer but
    // has no entry, because its room builds it in. Fridge stands here while PeabodyBuiltinFridge
    // is under Simple Furniture, so a change meant for both fridges touches two categories.
    catalogue.AddItemCategory({"Containers",
                               {
                                   ItemInfo::Of<EndTable>("EndTable"),
                                   ItemInfo::Of<CoatRack>("CoatRack"),
                                   ItemInfo::Of<Shelves>("Shelves"),
                                   ItemInfo::Of<ShelvesOutside>("ShelvesOutside"),
                                   ItemInfo::Of<Fridge>("Fridge"),
                                   ItemInfo::Of<Oven>("Oven"),
                                   ItemInfo::Of<WashingMachine>("WashingMachine"),
                                   ItemInfo::Of<ClothesDryer>("ClothesDryer"),
                                   ItemInfo::Of<Table>("Table"),
                                   ItemInfo::Of<DiningTable>("DiningTable"),
                                   ItemInfo::Of<Cupboard>("Cupboard"),
                                   ItemInfo::Of<Dresser>("Dresser"),
                                   ItemInfo::Of<LinenCloset>("LinenCloset"),
                                   ItemInfo::Of<StorageBox>("StorageBox"),
                                   ItemInfo::Of<NarrowShelves>("NarrowShelves"),
                                   ItemInfo::Of<Sofa>("Sofa"),
                                   ItemInfo::Of<WhiteSofa>("WhiteSofa"),
                                   ItemInfo::Of<RoundTable>("RoundTable"),
                                   ItemInfo::Of<SmallTable>("SmallTable"),
                                   ItemInfo::Of<CafeTable>("CafeTable"),
                               }});
    // Nine of the ten names end in FoodItem; Potatoes does not, because its class is called just
    // that. The suffix is part of the name: shortening "PumpkinPieFoodItem" to "PumpkinPie" would
    // still compile, but the string would no longer match the class. The jars of flour, rice and
    // sugar are not in this group but under Simple Furniture.
    catalogue.AddItemCategory({"FoodItems",
                               {
                                   ItemInfo::Of<CranberrySauceFoodItem>("CranberrySauceFoodItem"),
                                   ItemInfo::Of<GravyFoodItem>("GravyFoodItem"),
                                   ItemInfo::Of<GreenBeansFoodItem>("GreenBeansFoodItem"),
                                   ItemInfo::Of<JelloSaladFoodItem>("JelloSaladFoodItem"),
                                   ItemInfo::Of<MashedPotatoesFoodItem>("MashedPotatoesFoodItem"),
                                   ItemInfo::Of<PumpkinPieFoodItem>("PumpkinPieFoodItem"),
                                   ItemInfo::Of<SlicedHamFoodItem>("SlicedHamFoodItem"),
                                   ItemInfo::Of<BrolloFoodItem>("BrolloFoodItem"),
                                   ItemInfo::Of<YamsFoodItem>("YamsFoodItem"),
                                   ItemInfo::Of<Potatoes>("Potatoes"),
                               }});
    // Numbered names such as SnowPile1 and SnowPile2 are separate classes, so each variant needs
    // its own entry and the digit belongs to the name. BrolloDude is listed as scenery although it
    // is an InteractableEntity with a name and a look-at text; the category changes nothing about
    // that. Its constructor draws the pace of the head, so several figures placed in one room do
    // not move alike.
    catalogue.AddItemCategory({"Scenery",
                               {
                                   ItemInfo::Of<FallBush>("FallBush"),
                                   ItemInfo::Of<FallBush2>("FallBush2"),
                                   ItemInfo::Of<FallBushBack>("FallBushBack"),
                                   ItemInfo::Of<PeabodyAwning>("PeabodyAwning"),
                                   ItemInfo::Of<PeabodyFrontWall>("PeabodyFrontWall"),
                                   ItemInfo::Of<Flowers>("Flowers"),
                                   ItemInfo::Of<Tree>("Tree"),
                                   ItemInfo::Of<SnowPile1>("SnowPile1"),
                                   ItemInfo::Of<SnowPile2>("SnowPile2"),
                                   ItemInfo::Of<BrolloDude>("BrolloDude"),
                                   ItemInfo::Of<Pumpkin>("Pumpkin"),
                               }});
    // Being the last call, this puts the group at the end of the browsing order; a new category
    // appears wherever its call is inserted. KiddieTable and its three chairs are four entries, so
    // a set is placed piece by piece, and the side a chair stands on is chosen by picking the
    // Left, Center or Right class. KiddieFurniturePile is a separate type under Simple Furniture.
    // Crow comes from the characters' headers, yet it is registered in the same way as the
    // furniture.
    catalogue.AddItemCategory({"Other",
                               {
                                   ItemInfo::Of<WallOutlet>("WallOutlet"),
                                   ItemInfo::Of<SatelliteDish>("SatelliteDish"),
                                   ItemInfo::Of<Trellis>("Trellis"),
                                   ItemInfo::Of<CrowsNest>("CrowsNest"),
                                   ItemInfo::Of<ClothesBasket>("ClothesBasket"),
                                   ItemInfo::Of<HeatLamp>("HeatLamp"),
                                   ItemInfo::Of<KiddieTable>("KiddieTable"),
                                   ItemInfo::Of<KiddieChairLeft>("KiddieChairLeft"),
                                   ItemInfo::Of<KiddieChairCenter>("KiddieChairCenter"),
                                   ItemInfo::Of<KiddieChairRight>("KiddieChairRight"),
                                   ItemInfo::Of<Crow>("Crow"),
                                   ItemInfo::Of<CookingPots>("CookingPots"),
                               }});
}

}  // namespace Brollo
