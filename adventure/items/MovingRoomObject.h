#pragma once
#include <string>

#include "adventure/objects/InteractableEntity.h"

namespace Questrel {

class Room;

/// An interactable room object that falls under gravity, bounces on its room's floor line and
/// ceiling with a knock, stops at the walk limits where there is no way out, and passes by itself
/// into the neighbouring room of its zone when it crosses a room's edge. Items and thrown or
/// flying objects derive from it.
class MovingRoomObject : public InteractableEntity {
public:
    /// Gravity 121 art pixels per second squared.
    MovingRoomObject();
    explicit MovingRoomObject(const std::string& imageName);

    /// Applied to both velocity components at each bounce.
    float Restitution = 0.5f;
    /// The y on which the object's bottom rests; the room sets it when the object is added.
    float FloorLevel = 0;
    /// Cleared at the start of each update, set when a bounce ends in rest.
    bool OnGround = false;
    std::string BounceSound = "Bounce";
    /// May move through an exit at the left or right edge of its room.
    bool CanExitRoom = true;

    /// Whether the object may go on to the left: an open way out, or still inside the walk limit.
    virtual bool CheckLeftEdge();
    virtual bool CheckRightEdge();
    virtual void HitWall();
    virtual void Bounce();
    /// The knock at the object's current speed.
    virtual void Hit();
    /// Plays the sound at a loudness rising with the speed, when loud enough to hear.
    virtual void Hit(float speed, const std::string& soundName);

    void Update(float secondsElapsed) override;
    void AddedToGame() override;
    void RemovedFromGame() override;

protected:
    /// The room of the zone holding the object in the current update.
    Questrel::Room* newRoom = nullptr;

private:
    /// The seconds of the current update, which tell a landing from rest.
    float updateSeconds = 0;
};

}  // namespace Questrel
