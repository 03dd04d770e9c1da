#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "adventure/rooms/ERoomPosition.h"
#include "engine/graphics/JexColor.h"
#include "engine/math/Rectangle.h"
#include "engine/ui/PopupGameState.h"

namespace Jexora {
class Dock;
class JexPixelScene;
class PixelParticleSystem;
class ScreenFade;
class TextTouchButton;
class UIElement;
class VerticalStack;
}  // namespace Jexora

namespace Questrel {

class ActionContextDisplay;
class AdventurePlayer;
class Door;
class GameTouchArea;
class ItemBrowser;
class ItemContextDisplay;
class ItemCursor;
class ItemInventory;
class MovingActor;
class Room;
class RoomObject;
class RoomObjectTypes;
class SideDoor;
class SkyBackdrop;
class Speaker;
class TimeOfDayColor;
class Zone;

/// The single in-game state of an adventure. It holds the world from Start to Stop (rooms by name,
/// zones, named objects, the current room and the scene that shows the current zone; the objects
/// themselves are kept by the World arena, which Stop ends), the HUD, the screen fade, the pixel
/// particles, the sky and the time of day, the camera, and the entry points of the edit mode.
class AdventureGameState : public Jexora::PopupGameState {
public:
    /// The in-game state, set by the constructor; it lives for the whole run.
    static inline AdventureGameState* Instance = nullptr;
    /// Whether the constructor makes the sky backdrop.
    static inline bool DoSkyGradient = true;

    AdventureGameState();
    ~AdventureGameState() override;

    // Letterboxes, screen pixels.
    float TopLetterbox = 0;
    float BottomLetterbox = 0;
    /// Set by the game; none outside Start..Stop.
    AdventurePlayer* Player = nullptr;

    // Camera control.
    bool MoveCameraInstantly = false;
    bool FreeCameraY = false;
    RoomObject* CameraFocusEntity = nullptr;
    bool CenterCameraOnEntity = false;
    bool FixCameraToGround = false;

    std::shared_ptr<Jexora::PixelParticleSystem> PixelParticleSystem;
    std::shared_ptr<Questrel::ActionContextDisplay> ActionContextDisplay;
    std::shared_ptr<Questrel::GameTouchArea> GameTouchArea;
    /// The scene of the current zone and every live object; none outside Start..Stop.
    std::shared_ptr<Jexora::JexPixelScene> Scene;

    // Time of day (hours, hours per second, the current sky and light).
    float TimeOfDay = 8;
    float TimeOfDaySpeed = 0;
    std::shared_ptr<Questrel::TimeOfDayColor> TimeOfDayColor;

    bool ItemCursorIsVisible = false;
    bool DidEditing = false;
    /// The catalogue of placeable types that room layouts use; none until one is installed.
    Questrel::RoomObjectTypes* RoomObjectTypes = nullptr;

    bool SuppressSounds() const { return suppressSounds; }
    Room* CurrentRoom() const { return currentRoom; }
    /// Every registered room, in order of registration.
    std::vector<Room*> AllRooms() const;
    std::size_t RoomCount() const { return rooms.size(); }
    /// 1 when the picture is fully visible, 0 when fully covered.
    float FadeLevel() const;

    void Start() override;
    void Stop() override;
    void Update(float secondsElapsed) override;
    void DrawImages() override;

    void FadeIn(float seconds);
    /// To black.
    void FadeOut(float seconds);
    void FadeOut(float seconds, Jexora::JexColor color);
    void ShowUI();
    void HideUI();

    void AddNamedObject(const std::string& name, RoomObject& object);
    /// None for a name never registered.
    RoomObject* GetNamedObject(const std::string& name) const;
    void SetActionContext(const std::string& interactText, const std::string& itemText);
    void SetActionContext(const std::string& interactText, const std::string& itemText, bool forceUpdate);
    /// A speaker said a text; nothing here.
    virtual void TextWasSaid(Speaker& speaker, const std::string& text) {}

    // Edit mode.
    virtual void InitializeItemBrowser();
    void ToggleEditMode();
    void DoEditMode();
    void ShowItemCursor(int x, int y);
    void HideItemCursor();
    void ShowItemBrowser();
    std::shared_ptr<Questrel::ItemInventory> ItemInventory() const { return itemInventory; }
    std::shared_ptr<Questrel::ItemBrowser> ItemBrowser() const { return itemBrowser; }
    std::shared_ptr<Questrel::ItemCursor> ItemCursor() const { return itemCursor; }

    void DebugScene();
    /// Rebuilds the sky for a new screen size.
    void ResizeScreen();

    // Zones, room placement and room changes.
    void AddInitialRoom(const std::string& zoneName, const std::string& roomName, const std::shared_ptr<Room>& room,
                        float startX, float startY);
    void AddRoom(const std::string& roomName, const std::shared_ptr<Room>& room, Room& otherRoom,
                 ERoomPosition position, bool sizeToBackdrop = false);
    /// Registers an initialised room under the name, making its zone on first use.
    void AddRoom(const std::string& roomName, const std::shared_ptr<Room>& room);
    static JexMath::Rectangle GetRelativeRoomRectangle(const Room& otherRoom, ERoomPosition position,
                                                       const std::string& backdropName, bool sizeToBackdrop);
    void AddZone(const std::shared_ptr<Zone>& zone);
    /// Throws LookupError for a name never registered.
    Room& GetRoom(const std::string& roomName) const;
    /// None for a name never registered.
    Room* FindRoom(std::string_view roomName) const;
    Zone& GetZone(const std::string& zoneName) const;
    void SetZoneGroundLevel(const std::string& zoneName, int level);
    Room* GetContainingRoom(const RoomObject& object) const;
    /// Throws LookupError for a zone never registered.
    Room* GetContainingRoom(const std::string& zoneName, float x, float y) const;
    void SetRoom(Room* room) { SetRoom(room, true); }
    void SetRoom(Room* room, bool updateSceneRightNow);
    /// Makes the pending new room current.
    void DoRoomChange();
    /// Asks for a change to the room at the start of the next update (door transport).
    void RequestRoomChange(Room& room);

    void UpdateCamera();

    // Doors.
    void AddSideDoor(const std::shared_ptr<SideDoor>& sideDoor, Room& leftRoom, Room& rightRoom);
    void AddSideDoor(const std::shared_ptr<SideDoor>& sideDoor, Room& leftRoom, Room& rightRoom, float xOffset,
                     float yOffset);
    void AddDoor(Room& room1, const std::shared_ptr<Door>& door1, float xOffset1, float yOffset1, Room& room2,
                 const std::shared_ptr<Door>& door2, float xOffset2, float yOffset2);
    /// A sound given (not empty) becomes that door's sound.
    virtual void AddDoor(Room& room1, const std::shared_ptr<Door>& door1, float xOffset1, float yOffset1, Room& room2,
                         const std::shared_ptr<Door>& door2, float xOffset2, float yOffset2, const std::string& sound1,
                         const std::string& sound2);
    void AddDoorToFlipside(Room& room1, const std::shared_ptr<Door>& door1, float xOffset, float yOffset, Room& room2,
                           const std::shared_ptr<Door>& door2, const std::string& sound);
    void AddGate(Room& outsideRoom, const std::shared_ptr<Door>& outsideDoor, float xOffset, float yOffset,
                 Room& insideRoom, const std::shared_ptr<Door>& insideDoor);

    // Time of day and sky.
    virtual void UpdateTimeOfDay(float secondsElapsed);
    Jexora::JexColor GetSkyColor(float y) const;
    Jexora::JexColor GetSkyColorPercent(float percent) const;

protected:
    bool suppressSounds = false;
    std::vector<std::pair<std::string, Room*>> rooms;
    std::vector<std::pair<std::string, std::shared_ptr<Zone>>> zones;
    std::vector<std::pair<std::string, RoomObject*>> namedObjects;
    std::vector<std::pair<std::string, int>> zoneGroundLevels;
    Room* currentRoom = nullptr;
    Room* newRoom = nullptr;
    bool needRoomChange = false;
    std::string interactText;
    std::string itemText;

    std::shared_ptr<Jexora::Dock> baseDock;
    std::shared_ptr<Jexora::Dock> mainDock;
    std::shared_ptr<Jexora::Dock> secondaryDock;
    std::shared_ptr<Jexora::VerticalStack> upperRightStack;
    std::shared_ptr<Jexora::TextTouchButton> menuButton;
    std::shared_ptr<Jexora::Dock> inputButtonDock;
    std::shared_ptr<Questrel::ItemContextDisplay> itemContextDisplay;
    std::shared_ptr<Jexora::ScreenFade> screenFade;
    std::shared_ptr<SkyBackdrop> skyBackdrop;
    std::shared_ptr<Questrel::ItemInventory> itemInventory;
    std::shared_ptr<Questrel::ItemBrowser> itemBrowser;
    std::shared_ptr<Questrel::ItemCursor> itemCursor;
    float lastBottomLetterbox = 0;

private:
    void BuildUI();
    const int* FindGroundLevel(const std::string& zoneName) const;
};

}  // namespace Questrel
