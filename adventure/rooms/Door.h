#pragma once
#include <limits>
#include <string>

#include "adventure/rooms/DoorBase.h"

namespace Questrel {

class MovingActor;

/// A door in the back wall, paired with a door in another room of this or another zone; using it
/// moves the actor to the other door at once.
class Door : public DoorBase {
public:
    /// The image "Door".
    Door();
    explicit Door(const std::string& imageName);

    Door* OtherDoor = nullptr;
    /// The camera jumps instead of easing when its focus goes through.
    bool InstantTransport = false;
    /// Added to this door's X to give an arriving actor's X.
    float DoorEntityXOffset = 0;
    /// Added to this door's bottom edge to give an arriving actor's bottom edge.
    float DoorEntityYOffset = 0;
    /// Walk limits forced on an actor arriving through this door; the defaults impose none.
    float ForceStartMoveX = std::numeric_limits<float>::lowest();
    float ForceEndMoveX = std::numeric_limits<float>::max();

    bool Interact(RoomObject& entity) override;
    /// The paired door's room, or none.
    virtual Questrel::Room* GetOtherRoom(Questrel::Room* fromRoom) const;
    /// Puts the actor at the paired door; false without one.
    virtual bool Transport(MovingActor& actor);
};

}  // namespace Questrel
