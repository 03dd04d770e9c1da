#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "adventure/rooms/Room.h"

namespace Jexora {
class IJexSaveState;
class JexEditableImage;
}  // namespace Jexora

namespace Questrel {

/// A room whose movable furnishings come from a stored layout: per room a list of catalogued types
/// with positions, and an optional light level and wall colour. Layout text: entries
/// "Type-X-Y" joined by ",", X in art pixels from the room's left edge to the object's left edge,
/// Y in art pixels from the room's top to the object's bottom edge.
class SaveableRoom : public Room {
public:
    /// The room-layout store, installed by the game before the world is built.
    static inline std::shared_ptr<Jexora::IJexSaveState> RoomSaveState;
    /// Whether SaveRooms writes the store; the layouts are only read.
    static inline bool SaveContents = false;
    /// The wall colour of a backdrop as painted.
    static inline const Jexora::JexColor DefaultWallColor{113, 158, 99, 255};

    /// Saveable, light level 1, the default wall colour.
    explicit SaveableRoom(const std::string& backdropName);
    /// Placed by the second construction phase; not saveable, wall colour all zero.
    SaveableRoom(World::MakeKey key, const std::string& zone, JexMath::Rectangle rectangle,
                 const std::string& backdropName);
    SaveableRoom(World::MakeKey key, const std::string& zone, float startX, float startY,
                 const std::string& backdropName);
    ~SaveableRoom() override;

    bool IsSaveable = false;
    Jexora::JexColor WallColor{0, 0, 0, 0};
    bool BackgroundIsEditable() const { return backgroundIsEditable; }

    void InitializeRoom(const std::string& zone, JexMath::Rectangle rectangle) override;
    using Room::AddObject;
    using Room::RemoveObject;
    /// Also counts a catalogued type off its available count.
    void AddObject(const std::shared_ptr<RoomObject>& object, bool addToScene) override;
    /// Also gives a catalogued type back to its available count.
    void RemoveObject(RoomObject& object, bool removeFromScene) override;
    virtual void SetWallColor(Jexora::JexColor newColor);
    /// Whether a wall object may be placed over the rectangle.
    virtual bool CheckWallOverlap(const JexMath::Rectangle& rectangle) { return true; }
    /// Reads this room's layout, light level and wall colour; true when an object had to be
    /// dropped because it would block a door. A bad entry throws FormatError naming room and entry.
    virtual bool LoadState();
    virtual void SaveState();

    /// Loads the store, then every saveable room in registration order; true when any dropped an
    /// object.
    static bool LoadRooms();
    static void SaveRooms();

protected:
    bool backgroundIsEditable = false;
    std::shared_ptr<Jexora::JexEditableImage> editImage;

private:
    /// The stored layout's objects, added in entry order; true when one was dropped.
    bool LoadLayout();
    /// Parses one layout entry and adds its object at its place; throws FormatError for a bad entry.
    std::shared_ptr<RoomObject> AddLayoutEntry(std::size_t index, const std::string& entry);
    /// Puts a loaded item into the first empty container under it and drops an object that would
    /// block a door; true when it was dropped.
    bool SettleLayoutObject(RoomObject& object);
    /// From the layout store, then the player's save file over it.
    void LoadLightLevel();
    void LoadWallColor();
};

}  // namespace Questrel
