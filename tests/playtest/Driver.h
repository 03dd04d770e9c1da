#pragma once
// What a player does, put together from key presses: walk to a place, go to a room through side
// exits, doors and stairs, interact, take, use and drop. It reads the world to decide where to go,
// and acts only through the platform's input.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/Room.h"
#include "engine/math/Vector2.h"
#include "game/story/InGame.h"
#include "platform/Input.h"
#include "tests/playtest/Session.h"

namespace Questrel {
class Door;
class InteractableEntity;
class InventoryItem;
class RoomObject;
}  // namespace Questrel
namespace Brollo {
class InGame;
class Player;
}  // namespace Brollo
namespace Jexora {
class TouchButton;
}

namespace Playtest {

class Checks;

/// What the player plays with: keys and mouse, a phone's touches alone, or a pad alone.
enum class Controls { Keys, Touch, Pad };

/// The player could not get on; the message says what was tried.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    explicit Driver(Session& session) : session(&session) {}

    Session& Run() const { return *session; }
    /// Goes on with a new launch of the game.
    void Rebind(Session& newSession) {
        session = &newSession;
        held.clear();
        logChecked = 0;
    }
    Brollo::InGame& State() const;
    Brollo::Player& Me() const;
    /// The room the player is in.
    Questrel::Room& Here() const;
    /// The room an object is in, also while it is carried or shut in; none when it is in no room.
    Questrel::Room* RoomOf(const Questrel::RoomObject& object) const;

    /// The type's one instance, or else the first object of the type in any room, in registration order.
    template <class T>
    T* Find() const {
        if constexpr (requires { T::Instance.Get(); })
            if (T* instance = T::Instance.Get()) return instance;
        if (T* carried = CarriedAs<T>()) return carried;
        for (Questrel::Room* room : Rooms())
            if (T* found = room->FindObjectOfType<T>()) return found;
        // Shut away in a cupboard, fridge or oven.
        for (Questrel::Room* room : Rooms())
            for (Questrel::ItemContainer* container : room->FindAllObjectsOfType<Questrel::ItemContainer>())
                if (T* found = dynamic_cast<T*>(container->Item)) return found;
        return nullptr;
    }
    template <class T>
    T& Need(const std::string& what) const {
        if (T* found = Find<T>()) return *found;
        throw Stuck("there is no " + what + " anywhere");
    }
    std::vector<Questrel::Room*> Rooms() const;
    template <class T>
    T* CarriedAs() const {
        Brollo::InGame* state = Brollo::InGame::Instance();
        return state && state->Player ? dynamic_cast<T*>(CarriedItem()) : nullptr;
    }
    Questrel::InventoryItem* CarriedItem() const;

    // Time.
    /// Runs frames; throws when the game has quit or logged an exception.
    void Frames(int count = 1);
    /// Runs frames for that much game time, at least one.
    void Seconds(float seconds);
    /// Runs frames until the condition holds; throws Stuck naming `what` after `seconds` of game time.
    void WaitUntil(const std::function<bool()>& condition, float seconds, const std::string& what);
    /// Game time since the launch.
    double Now() const { return session->Seconds(); }
    /// Frames run by this driver, over every launch.
    std::uint64_t FramesRun() const { return framesRun; }
    /// Waits until the item neither moves nor falls: a frame's move, or none, over a few frames.
    void WaitStill(const Questrel::RoomObject& item, float seconds, const std::string& what);

    // Input. Keys name what is done: X interacts, Z is the Item button, Enter answers a popup, C
    // skips the intro, the arrows walk. With touch or a pad they become the same action there.
    Controls Mode = Controls::Keys;
    void Press(Platform::Key key);
    void Hold(Platform::Key key);
    void ReleaseKeys();
    /// Any input at all, as at the start of the intro.
    void Poke();
    /// The middle of a visible on-screen button with the name, in interface coordinates.
    std::optional<JexMath::Vector2> ButtonCentre(const std::string& name) const;
    /// Interface coordinates (y down) in the platform's device pixels (y up).
    JexMath::Vector2 DevicePoint(JexMath::Vector2 ui) const;
    JexMath::Vector2 InterfacePoint(JexMath::Vector2 device) const;
    /// The visible on-screen buttons of the game state in front, in drawing order.
    std::vector<const Jexora::TouchButton*> VisibleButtons() const;
    /// The last visible button of the state in front that takes touches at the device point.
    static const Jexora::TouchButton* ButtonAt(const std::vector<const Jexora::TouchButton*>& buttons,
                                               JexMath::Vector2 ui);
    /// The checks run after every frame; none runs without.
    Checks* Watch = nullptr;
    /// Whether the last frame logged a restart of the story.
    bool Restarted() const { return restarted; }
    void FingerOn(const std::string& button, int finger);
    void FingerOff(int finger);
    static constexpr int WalkFinger = 1;
    static constexpr int TapFinger = 2;
    static constexpr int AimFinger = 3;
    static constexpr int DragFinger = 4;

    // Moving.
    /// Waits out a scene in which the player is held still, or a popup.
    void WaitFree();
    /// Walks in the current room until the player's middle is within `tolerance` of x.
    void WalkToX(float x, float tolerance = 2);
    /// Walks through the house to the room, replanning after every leg.
    void GoTo(Questrel::Room& room);
    void GoTo(const std::string& roomName);

    // Acting on things.
    /// Goes to the object and stands where `touching` holds, trying positions across its width.
    void Reach(const Questrel::RoomObject& object, const std::function<bool()>& touching, const std::string& what);
    /// The same in the given room, without going anywhere.
    void ReachHere(Questrel::Room& room, const Questrel::RoomObject& object, const std::function<bool()>& touching,
                   const std::string& what);
    /// Reaches the object, stands still and presses the key once `inReach` still holds; false when
    /// something came between three times.
    bool PressInReach(const Questrel::RoomObject& object, const std::function<bool()>& inReach, Platform::Key key,
                      const std::string& what);
    void Interact(Questrel::InteractableEntity& entity);
    void Take(Questrel::InventoryItem& item);
    /// Uses the carried item on the target (the Item button with the target in reach).
    void UseOn(Questrel::InteractableEntity& target);
    /// Puts the carried item down where the player stands.
    void Drop();
    /// The Item button with nothing in reach: drops, or stops pushing Granny.
    void ItemButton() { Press(Platform::Key::Z); }
    bool Carries(const Questrel::InventoryItem& item) const;

    /// What the player sees: room, position, prompts, what she carries and the last log lines.
    std::string Situation() const;

    /// Called after every frame, for pictures and checks.
    std::function<void()> AfterFrame;
    /// Called when a needed item has been fetched; a careless player may put it somewhere else.
    std::function<void(Questrel::InventoryItem&)> AfterTaking;

private:
    struct Leg {
        Questrel::Room* to = nullptr;
        Questrel::Door* door = nullptr;  // none for a side exit
        int side = 0;                    // -1 left, +1 right
    };
    std::optional<std::vector<Leg>> Plan(Questrel::Room& from, Questrel::Room& to) const;
    void TakeLeg(const Leg& leg);
    void PassSide(int side);
    void UseDoor(Questrel::Door& door, Questrel::Room& to);
    void CheckLog();
    std::string MapText() const;

    Session* session;
    std::set<Platform::Key> held;
    std::map<int, JexMath::Vector2> fingers;
    std::size_t logChecked = 0;
    bool restarted = false;
    std::uint64_t framesRun = 0;
    /// Doors that refused to open on this walk, left out of the next plan.
    std::set<const Questrel::Door*> refused;
    /// Side exits that could not be walked through on this walk.
    std::set<std::pair<const Questrel::Room*, int>> refusedSides;
};

}  // namespace Playtest
