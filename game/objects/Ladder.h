#pragma once
#include <limits>
#include <string>

#include "adventure/rooms/Door.h"

namespace Brollo {

/// The folding ladder from the hallway to the attic: a door that is its own partner and moves a
/// climber between the rooms at its foot and at its top.
class Ladder : public Questrel::Door {
public:
    /// Retracted.
    Ladder();

    bool Extended = false;
    /// Where a climber's feet end below the ladder's top when going down (the ladder's height).
    float BottomOffset = 0;
    /// Where a climber's feet end below the ladder's top when going up.
    float TopOffset;
    /// The walk limits forced on a climber going up; the extremes leave the room's own in force.
    float TopStartMoveX = std::numeric_limits<float>::lowest();
    float TopEndMoveX = std::numeric_limits<float>::max();

    void Extend();
    void Retract();
    Questrel::Room* BottomRoom() const { return bottomRoom; }
    Questrel::Room* TopRoom() const { return topRoom; }

    float CollisionPriority() const override;
    void AddedToGame() override;
    std::string_view ActionString() const override;
    bool Interact(Questrel::RoomObject& entity) override;
    Questrel::Room* GetOtherRoom(Questrel::Room* fromRoom) const override;

private:
    Questrel::Room* bottomRoom = nullptr;
    Questrel::Room* topRoom = nullptr;
};

}  // namespace Brollo
