#pragma once
#include <string>
#include <vector>

namespace Questrel {

class Room;

/// A named group of rooms sharing one coordinate space; different zones are separate spaces joined
/// only by doors.
class Zone {
public:
    std::string Name;
    /// In order of registration.
    std::vector<Room*> Rooms;

    virtual ~Zone() = default;

    void AddRoom(Room& room) { Rooms.push_back(&room); }
    /// The bounding box of the rooms; without rooms the minima stay at the largest float and the
    /// maxima at its negative.
    virtual void GetZoneRectangle(float& minX, float& minY, float& maxX, float& maxY) const;
};

}  // namespace Questrel
