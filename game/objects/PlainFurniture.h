/*
 * Nearly every class here does its work in the constructor, and its base decides how it behaves:
 * SimpleObject and SimpleWallObject serve for scenery, SimpleStackable for a thing that carries
 * others, and LookAtProp and LookAtWallProp for props with a name and a spoken line. The brother's
 * bed and the cafe chairs build their animations in the source file instead, and the chairs start
 * their sequence only when added to the game. Where a depth is set, a larger value lies further
 * back.
 */
#pragma once
// The furniture and props that only fix an image, names, a look-at line or a depth.
#include <string>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/objects/SimpleObjects.h"

namespace Brollo {

/// An interactable prop with a name and a line the player says on looking at it.
class LookAtProp : public Questrel::InteractableEntity {
public:
    // A "\n" inside lookAt breaks the spoken line in two, as Wardrobe does.
    LookAtProp(const std::string& imageName, const std::string& name, const std::string& lookAt);
};

/// A prop hung on the wall with a name and a look-at line.
class LookAtWallProp : public LookAtProp {
public:
    // Passes all three texts on to LookAtProp and adds only the wall placement.
    LookAtWallProp(const std::string& imageName, const std::string& name, const std::string& lookAt);
};

class BedPeabody : public Questrel::SimpleObject {
public:
    // At 0.95 the bed lies behind objects of smaller depth, such as SnowPile2 at 0.54.
    BedPeabody() : SimpleObject("BedPeabody") { depth = 0.95f; }
};

// Derives from RoomObject directly, so it has to set its own animation.
class BrotherBed : public Questrel::RoomObject {
public:
    BrotherBed();
};

class DogBed : public Questrel::SimpleObject {
public:
    DogBed() : SimpleObject("DogBed") {}
};

class KittyBed : public LookAtProp {
public:
    KittyBed() : LookAtProp("KittyBed", "Kitty Bed", "Snowball sleeps here.") {}
};

/// A chair nobody sits on.
class ExtraChairCenter : public Questrel::SimpleObject {
public:
    ExtraChairCenter() : SimpleObject("ChairCenter") {}
};

class ChairKitchenLeft : public Questrel::SimpleObject {
public:
    ChairKitchenLeft() : SimpleObject("ChairKitchenLeft") {}
};

// Has an image of its own, unlike CafeChairRight, which mirrors the left chair's art.
class ChairKitchenRight : public Questrel::SimpleObject {
public:
    ChairKitchenRight() : SimpleObject("ChairKitchenRight") {}
};

class PeabodyChair : public Questrel::SimpleObject {
public:
    PeabodyChair() : SimpleObject("ChairPeabody") {}
};

// Shows the "Leftside" sequence that CafeChairRight also mirrors, so a change to that art alters
// both chairs.
class CafeChairLeft : public Questrel::RoomObject {
public:
    CafeChairLeft();
    void AddedToGame() override;
};

/// The cafe chair mirrored.
class CafeChairRight : public Questrel::RoomObject {
public:
    CafeChairRight();
    void AddedToGame() override;
};

class KiddieFurniturePile : public Questrel::SimpleObject {
public:
    KiddieFurniturePile() : SimpleObject("KiddieFurniturePile") {}
};

class LayZBoy : public Questrel::SimpleObject {
public:
    LayZBoy() : SimpleObject("LayZBoy") {}
};

class CupboardBrother : public Questrel::SimpleObject {
public:
    CupboardBrother() : SimpleObject("CupboardBrother") {}
};

class LargeDresser : public Questrel::SimpleObject {
public:
    LargeDresser() : SimpleObject("LargeDresser") {}
};

class Wardrobe : public LookAtProp {
public:
    Wardrobe()
        : LookAtProp("Wardrobe", "Wardrobe", "No time to play dress-up.\nToday is all about Thanksgiving dinner!") {}
};

class Crates : public Questrel::SimpleObject {
public:
    Crates() : SimpleObject("Crates") {}
};

class DogHouse : public Questrel::SimpleWallObject {
public:
    // Hung as a wall object but pushed back to 0.95, the same depth as BedPeabody.
    DogHouse() : SimpleWallObject("DogHouse") { depth = 0.95f; }
};

class Mirror : public LookAtProp {
public:
    // The image is "Dresser" while the name is "Mirror", so renaming one must not touch the other.
    Mirror() : LookAtProp("Dresser", "Mirror", "Mirror, mirror on the wall...") {}
};

class PaintingFamily : public Questrel::SimpleWallObject {
public:
    PaintingFamily() : SimpleWallObject("PaintingFamily") {}
};

// The one painting here with a look-at line; the other paintings are wall objects without any
// text.
class PaintingHalloweenKids : public LookAtWallProp {
public:
    PaintingHalloweenKids()
        : LookAtWallProp("PaintingHalloweenKids", "Photo", "Me and my little brother\nlast Halloween!") {}
};

class PaintingMasterpiece : public Questrel::SimpleWallObject {
public:
    PaintingMasterpiece() : SimpleWallObject("PaintingMasterpiece") {}
};

class PaintingPeabody : public Questrel::SimpleWallObject {
public:
    PaintingPeabody() : SimpleWallObject("PaintingPeabody") {}
};

class PaintingTday : public Questrel::SimpleWallObject {
public:
    PaintingTday() : SimpleWallObject("PaintingTday") {}
};

class RobotPoster : public LookAtWallProp {
public:
    RobotPoster() : LookAtWallProp("RobotPoster", "Poster", "That is one intense\nlooking robot.") {}
};

/// The family car in the garage; things can stand on it.
class Car : public Questrel::SimpleStackable {
public:
    Car() : SimpleStackable("Car") {}
};

// Keeps the depth its base class gives it, while SnowPile2 sets its own.
class SnowPile1 : public Questrel::SimpleObject {
public:
    SnowPile1() : SimpleObject("SnowPile1") {}
};

/// Drawn just in front of the other snow.
class SnowPile2 : public Questrel::SimpleObject {
public:
    SnowPile2() : SimpleObject("SnowPile2") { depth = 0.54f; }
};

}  // namespace Brollo
