#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adventure/state/World.h"
#include "engine/core/JexObject.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"

namespace Jexora {
class JexDrawable;
class JexPixelScene;
}  // namespace Jexora

namespace Questrel {

class Door;
class RoomObject;
class SideDoor;

/// One rectangle of the world: a backdrop, three floor lines, a ceiling, walk limits, exits to the
/// neighbouring rooms (maybe through side doors), the doors that lead elsewhere, a light colour
/// and the room objects that belong to it. While its zone is current the room is a scene object
/// and brings its objects into the scene. Rooms are world objects (World::Make).
class Room : public Jexora::JexObject {
public:
    /// The default room size in screen pixels, set by the in-game state's constructor.
    static inline int RoomWidth = 0;
    static inline int RoomHeight = 0;

    /// Not yet placed: the in-game state initialises it when it places the room.
    explicit Room(const std::string& backdropName);
    /// Placed by the second construction phase, at the default room size. Only World::Make
    /// reaches these, as World::Make<Room>(zone, ...), so a room made with a place is always placed.
    Room(World::MakeKey key, const std::string& zone, float startX, float startY, const std::string& backdropName);
    Room(World::MakeKey key, const std::string& zone, JexMath::Rectangle rectangle, const std::string& backdropName);
    ~Room() override;

    /// Initialises a room built with a zone and a rectangle; overrides call the base first.
    virtual void Constructed();

    // Floor lines, screen pixels above the room's bottom; the ceiling below its top.
    int FloorFrontOffset;
    int FloorMidOffset;
    int FloorBackOffset;
    int CeilingOffset;

    std::string Name;
    std::string Zone;
    float StartX = 0;
    float StartY = 0;
    float Width = 0;
    float Height = 0;
    /// The base of the floor-line formulas.
    float Floor = 0;
    /// Doors placed in this room, in order of addition; a door removed from the room stays here.
    std::vector<Door*> Doors;
    std::string BackdropName;
    /// Seconds since an actor last chatted here.
    float SecondsSinceLastSpeech = 1000;

    virtual std::string ToString() const { return Name; }

    float EndX() const { return StartX + Width; }
    float EndY() const { return StartY + Height; }
    float MidX() const { return (StartX + EndX()) / 2; }
    float MidY() const { return (StartY + EndY()) / 2; }
    float FloorFront() const { return Floor + Height - static_cast<float>(FloorFrontOffset); }
    float FloorMid() const { return Floor + Height - static_cast<float>(FloorMidOffset); }
    float FloorBack() const { return Floor + Height - static_cast<float>(FloorBackOffset); }
    virtual float GetCeiling(float x) const;
    float CameraYOffset() const { return cameraYOffset; }

    virtual float StartMoveX() const { return startMoveX; }
    virtual void SetStartMoveX(float value) { startMoveX = value; }
    virtual float EndMoveX() const { return endMoveX; }
    virtual void SetEndMoveX(float value) { endMoveX = value; }
    /// What the player says on entering; empty for nothing.
    virtual std::string PlayerSayText() const { return {}; }

    virtual Jexora::JexColor BackgroundColor() const { return backgroundColor; }
    virtual void SetBackgroundColor(Jexora::JexColor value) { backgroundColor = value; }
    virtual Jexora::JexColor ColorWhenLit() const { return colorWhenLit; }
    virtual void SetColorWhenLit(Jexora::JexColor value) { colorWhenLit = value; }
    virtual float LightLevel() const { return lightLevel; }
    virtual void SetLightLevel(float value) { lightLevel = value; }
    /// The colour that tints the backdrop and every lit object.
    virtual Jexora::JexColor LightColor() const { return lightColor; }
    /// Sets the base light colour too.
    virtual void SetLightColor(Jexora::JexColor value);
    void AddLightModification(Jexora::JexColor color) { lightModifications.push_back(color); }

    // Exits and the side doors standing in them.
    virtual SideDoor* LeftDoor() const { return leftDoor; }
    virtual void SetLeftDoor(SideDoor* value) { leftDoor = value; }
    virtual SideDoor* RightDoor() const { return rightDoor; }
    virtual void SetRightDoor(SideDoor* value) { rightDoor = value; }
    void AddLeftExit() { hasLeftExit = true; }
    void AddLeftExit(SideDoor& door);
    void AddRightExit() { hasRightExit = true; }
    void AddRightExit(SideDoor& door);
    /// True also for a closed side door that opens from this room's side (route finding).
    virtual bool HasLeftExit() const;
    virtual bool HasRightExit() const;
    /// Whether an object may pass the edge now: the exit is there and its door, if any, is open.
    virtual bool HasObjectLeft(float y) const;
    virtual bool HasObjectLeft(const JexMath::Rectangle& boundingBox) const;
    virtual bool HasObjectRight(float y) const;
    virtual bool HasObjectRight(const JexMath::Rectangle& boundingBox) const;
    Room* GetRoomToLeft() const;
    Room* GetRoomToRight() const;

    virtual bool HasCeiling() const { return hasCeiling; }
    virtual void SetHasCeiling(bool value) { hasCeiling = value; }
    virtual bool HasFloor() const { return hasFloor; }
    virtual void SetHasFloor(bool value) { hasFloor = value; }

    virtual void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle);

    // Objects. The world keeps them; the room lists them in order of addition.
    void AddObject(const std::shared_ptr<RoomObject>& object) { AddObject(object, true); }
    virtual void AddObject(const std::shared_ptr<RoomObject>& object, bool addToScene);
    /// Puts the object's bottom edge on bottomY, then adds it.
    void AddObject(const std::shared_ptr<RoomObject>& object, float bottomY);
    /// Also sets its X to StartX + xOffset.
    void AddObject(const std::shared_ptr<RoomObject>& object, float xOffset, float bottomY);
    void RemoveObject(RoomObject& object) { RemoveObject(object, true); }
    virtual void RemoveObject(RoomObject& object, bool removeFromScene);
    bool ContainsObject(const RoomObject& object) const;
    const std::vector<RoomObject*>& GetRoomObjects() const { return objects; }
    /// The index-th object, in list order, of the type or a type derived from it; none when absent.
    template <class T>
    T* FindObjectOfType(std::size_t index = 0) const {
        for (RoomObject* object : objects)
            if (auto* match = dynamic_cast<T*>(object))
                if (index-- == 0) return match;
        return nullptr;
    }
    /// How many objects there are of the type or a type derived from it.
    template <class T>
    std::size_t CountObjectsOfType() const {
        std::size_t count = 0;
        for (RoomObject* object : objects)
            if (dynamic_cast<T*>(object)) ++count;
        return count;
    }
    template <class T>
    std::vector<T*> FindAllObjectsOfType() const {
        std::vector<T*> found;
        for (RoomObject* object : objects)
            if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
        return found;
    }

    /// Called when the room becomes, or stops being, the current room.
    virtual void Start();
    virtual void Stop() {}
    /// Throws InvalidOperation when an object is listed twice.
    void Debug();

    /// The scene the room is in, when it is a pixel scene.
    std::shared_ptr<Jexora::JexPixelScene> PixelScene() const { return scene.lock(); }

    void SetScene(const std::shared_ptr<Jexora::JexScene>& newScene) override;
    void Update(float secondsElapsed) override;
    void Draw() override;
    void AddedToGame() override;
    void RemovedFromGame() override;

protected:
    float cameraYOffset = 0;
    float startMoveX = 0;
    float endMoveX = 0;
    bool hasLeftExit = false;
    bool hasRightExit = false;
    SideDoor* leftDoor = nullptr;
    SideDoor* rightDoor = nullptr;
    bool hasCeiling = true;
    bool hasFloor = true;
    Jexora::JexColor backgroundColor = Jexora::JexColor::Black;
    Jexora::JexColor colorWhenLit = Jexora::JexColor::White;
    float lightLevel = 1;
    Jexora::JexColor lightColor = Jexora::JexColor::White;
    Jexora::JexColor baseLightColor = Jexora::JexColor::White;
    std::vector<Jexora::JexColor> lightModifications;
    std::shared_ptr<Jexora::JexDrawable> backdrop;
    std::weak_ptr<Jexora::JexPixelScene> scene;
    std::vector<RoomObject*> objects;
    std::string playerSaidText;

private:
    struct PendingPlacement {
        std::string zone;
        JexMath::Rectangle rectangle;
    };
    std::optional<PendingPlacement> pendingPlacement;
};

}  // namespace Questrel
