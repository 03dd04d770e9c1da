#pragma once
// The rooms of the house and of the neighbourhood that have a class of their own: their backdrops,
// walk limits, exits, hint lines and the props built in code.
#include <string>

#include "game/rooms/AtticRoom.h"
#include "game/rooms/InsideRoom.h"
#include "game/rooms/OutsideRoom.h"

namespace Questrel {
class SideDoor;
}

namespace Brollo {

class GarageDoor;
class InsideWindow;
class Ladder;
class OutsideWindow;

class AtticLeft : public AtticRoom {
public:
    AtticLeft() : AtticRoom("RoofLeft") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

class AtticRight : public AtticRoom {
public:
    AtticRight() : AtticRoom("RoofRight") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

class BackRoomBack : public OutsideRoom {
public:
    BackRoomBack() : OutsideRoom("BackRoomBack") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

class BackRoomBasement : public InsideRoom {
public:
    BackRoomBasement() : InsideRoom("BackRoomBasement") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

/// Its ceiling slopes down toward the right.
class BackRoomFront : public InsideRoom {
public:
    BackRoomFront() : InsideRoom("BackRoomFront") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    float GetCeiling(float x) const override;
};

class BackerYardFront : public OutsideRoom {
public:
    BackerYardFront() : OutsideRoom("FrontYard") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

/// Its right edge leads into the garage while the garage door stands open.
class Backyard : public OutsideRoom {
public:
    Backyard() : OutsideRoom("Backyard") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    bool HasRightExit() const override;
    bool HasObjectRight(float y) const override;
    bool HasObjectRight(const JexMath::Rectangle& boundingBox) const override;
};

class Bedroom : public InsideRoom {
public:
    Bedroom() : InsideRoom("Bedroom") {}
};

class BedroomBrother : public InsideRoom {
public:
    BedroomBrother() : InsideRoom("BedroomBrother") {}
};

class BedroomParents : public InsideRoom {
public:
    BedroomParents() : InsideRoom("BedroomParents") {}
    Brollo::InsideWindow* Window = nullptr;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    std::string PlayerSayText() const override;
};

class FrontStreetPeabody : public OutsideRoom {
public:
    FrontStreetPeabody() : OutsideRoom("FrontStreetPeabody") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

class FrontStreetRight : public OutsideRoom {
public:
    FrontStreetRight() : OutsideRoom("FrontStreetRight") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

class FrontYard : public OutsideRoom {
public:
    FrontYard() : OutsideRoom("FrontYard") {}
    /// None unless the map assigns one.
    Questrel::SideDoor* SideDoor = nullptr;
    float NextYardGroundLevel = 0;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    std::string PlayerSayText() const override;
};

/// The car, the garage door and its switch; the way out is only in front of the car.
class Garage : public InsideRoom {
public:
    Garage() : InsideRoom("Garage") {}
    Brollo::GarageDoor* GarageDoor = nullptr;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    bool HasLeftExit() const override;
    bool HasRightExit() const override;
    bool HasObjectLeft(float y) const override;
    bool HasObjectLeft(const JexMath::Rectangle& boundingBox) const override;
};

/// Holds the folding ladder to the attic.
class Hallway : public InsideRoom {
public:
    Hallway() : InsideRoom("Hallway") {}
    Brollo::Ladder* Ladder = nullptr;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    std::string PlayerSayText() const override;
};

class Kitchen : public InsideRoom {
public:
    Kitchen() : InsideRoom("Kitchen") {}
    std::string PlayerSayText() const override;
};

class LaundryRoom : public InsideRoom {
public:
    LaundryRoom() : InsideRoom("LaundryRoom") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

/// Lit by the television: its light eases toward the screen's flicker.
class LivingRoom : public InsideRoom {
public:
    LivingRoom() : InsideRoom("LivingRoom") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    float LightLevel() const override { return currentLightLevel; }
    /// From now on the room keeps this level, whatever the television shows (the night scene).
    void HoldLightLevel(float level);
    void Update(float secondsElapsed) override;

private:
    float currentLightLevel = 1;
    float desiredLightLevel = 1;
    bool held = false;
};

class PeabodyBackyard : public OutsideRoom {
public:
    PeabodyBackyard() : OutsideRoom("PeabodyBackyard") {}
    std::string PlayerSayText() const override;
};

class PeabodyBedroom : public InsideRoom {
public:
    PeabodyBedroom() : InsideRoom("PeabodyBedroom") {}
    void AddedToGame() override;
};

class PeabodyFrontYard : public OutsideRoom {
public:
    PeabodyFrontYard() : OutsideRoom("PeabodyFrontYard") {}
    float NextYardGroundLevel = 0;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    std::string PlayerSayText() const override;
};

class PeabodyHallUpstairs : public InsideRoom {
public:
    PeabodyHallUpstairs() : InsideRoom("PeabodyHallUpstairs") {}
    void AddedToGame() override;
};

class PeabodyKitchen : public InsideRoom {
public:
    PeabodyKitchen() : InsideRoom("PeabodyKitchen") {}
    std::string PlayerSayText() const override;
};

class PeabodyLivingRoom : public InsideRoom {
public:
    PeabodyLivingRoom() : InsideRoom("PeabodyLivingRoom") {}
};

/// The porch roof is reached by the trellis; the way left is only at the front of the floor.
class Porch : public OutsideRoom {
public:
    Porch() : OutsideRoom("Porch") {}
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    bool HasLeftExit() const override;
};

class WallOutsideBack : public OutsideRoom {
public:
    WallOutsideBack() : OutsideRoom("HouseWallBack") {}
    Brollo::OutsideWindow* Window = nullptr;
    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
};

}  // namespace Brollo
