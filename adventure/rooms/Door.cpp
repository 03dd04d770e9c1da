/*
 * Moves an actor between paired doors and handles what follows: stopping, bounds, camera, room
 * change and sound. Interact checks occupancy and permission first, then calls Transport, which
 * does the move and requests a room change when the player lands in another room.
 */
#include "adventure/rooms/Door.h"

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/MovingActor.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGameState.h"

namespace Questrel {

Door::Door() : Door("Door") {}

Door::Door(const std::string& imageName) : DoorBase(imageName) { canPlaceWallObjectBehind = false; }

Questrel::Room* Door::GetOtherRoom(Questrel::Room* fromRoom) const { return OtherDoor ? OtherDoor->Room() : nullptr; }

bool Door::Interact(RoomObject& entity) {
    if (RefuseOccupied(entity)) return false;
    if (!MayOpen(entity)) return false;
    // An unpaired door still counts as used once it may be opened, but moves nobody.
    if (!OtherDoor) return true;

    // Both volumes are read before Transport, because moving the actor can shift the camera focus
    // they are measured from.
    float volume = Volume();
    float otherVolume = OtherDoor->Volume();
    DoorBase& louder = volume > otherVolume ? static_cast<DoorBase&>(*this) : static_cast<DoorBase&>(*OtherDoor);
    float louderVolume = volume > otherVolume ? volume : otherVolume;

    auto* actor = dynamic_cast<MovingActor*>(&entity);
    if (!actor) return true;
    Transport(*actor);
    actor->Stop();
    actor->CheckBounds();

    AdventureGameState* state = AdventureGameState::Instance;
    if (InstantTransport && state && state->CameraFocusEntity == &entity) state->MoveCameraInstantly = true;
    bool isPlayer = state && state->Player && static_cast<RoomObject*>(state->Player) == &entity;
    // Only the player's passage plays the sound regardless of the recent-sound timer.
    louder.PlayDoorSound(louderVolume, !isPlayer);
    return true;
}

bool Door::Transport(MovingActor& actor) {
    if (!OtherDoor) return false;
    Door& other = *OtherDoor;
    actor.SetRoom(other.Room());
    actor.X = other.X + other.DoorEntityXOffset;
    // Lines up bottom edges: a door at Y 100 with height 80 puts an actor of height 60 at Y 120
    // when the offset is 0.
    actor.Y = other.Y + other.Height + other.DoorEntityYOffset - actor.Height;
    actor.ForceStartMoveX = other.ForceStartMoveX;
    actor.ForceEndMoveX = other.ForceEndMoveX;

    AdventureGameState* state = AdventureGameState::Instance;
    if (state && state->Player && static_cast<RoomObject*>(state->Player) == &actor && other.Room() &&
        other.Room() != state->CurrentRoom())
        state->RequestRoomChange(*other.Room());
    return true;
}

}  // namespace Questrel
