#pragma once
#include <string>
#include <vector>

#include "adventure/objects/RoomObject.h"
#include "adventure/state/WorldInstance.h"
#include "engine/math/Rectangle.h"

namespace Questrel {

/// The edit mode's ghost of an object being placed: it pulses, moves with the move inputs and
/// snaps to whole art pixels at rest; on "Item" it puts the object into the room, dropping floor
/// and ceiling objects onto their line or onto the stackable object below, and an item over an
/// empty container into it. Objects that stood on a lifted object drop by themselves afterwards.
class ItemPlacer : public RoomObject {
public:
    /// The placer steered by the player now.
    static inline WorldInstance<ItemPlacer> ActivePlacer;

    ItemPlacer();

    /// The object being placed.
    RoomObject* Item = nullptr;

    /// Starts placing the object and becomes the active placer.
    void PlaceItem(RoomObject& item, bool useObjectPosition, bool showCursorAfter);
    /// Records the objects standing on Item; called after lifting it.
    void HandleItemRemoval();
    /// Starts a forced placer for each recorded object.
    void DoHandle();
    void ForcePlaceNow() { forcePlaceNow = true; }
    /// The placement bounds of an object, one art pixel in from its rectangle.
    static JexMath::Rectangle GetBounds(const RoomObject& obj);
    /// Takes a placed object out of its room and the scene. An item leaves the container that
    /// holds it as well, so that no container is left holding an item that lies nowhere.
    static void TakeOut(RoomObject& object);

    virtual void Bounce();
    virtual void Hit();
    virtual void Hit(float speed, const std::string& soundName);

    void Update(float secondsElapsed) override;
    void RemovedFromGame() override;

    bool Placed() const { return placed; }
    float PlacerFloorLevel() const { return floorLevel; }
    RoomObject* PlaceOnTopObject() const { return placeOnTopObject; }
    RoomObject* ContainerTarget() const { return containerTarget; }

private:
    void UpdateGhost(float secondsElapsed);
    void UpdateFalling(float secondsElapsed);
    void OverlapTest();
    /// Whether the object was put down.
    bool PutDown();
    bool IsCeilingObject() const;

    float moveSpeed;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    JexMath::Rectangle relativeBounds;
    bool placed = false;
    float restitution = 0.5f;
    float floorLevel = 0;
    RoomObject* placeOnTopObject = nullptr;
    RoomObject* containerTarget = nullptr;
    std::vector<RoomObject*> toHandle;
    bool forcePlaceNow = false;
    bool showCursorAfter = false;
    float imageYOffset = 0;
};

}  // namespace Questrel
