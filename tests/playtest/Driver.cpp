/*
 * Plays the game from outside, by keys, touches or pad as Mode says, and throws Stuck when a move
 * does not come off. Game time passes here through Frames, which steps the session, lets the
 * watcher look before and after, and reads the new log lines. Press, Hold and ReleaseKeys turn a
 * key into input, and WalkToX and PassSide steer with them by reading the player's place back from
 * the game. GoTo plans a way through the rooms and takes it one leg at a time, planning again
 * after each; Reach adds the last steps up to an object, and Interact, Take and UseOn press there.
 */
#include "tests/playtest/Driver.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <sstream>

#include "adventure/actors/MovingActor.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/objects/InteractableEntity.h"
#include "adventure/rooms/Door.h"
#include "adventure/rooms/SideDoor.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/input/JexInputManager.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/ListUIElement.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UIElementWrapper.h"
#include "engine/ui/UIGameState.h"
#include "game/characters/Player.h"
#include "game/story/InGame.h"
#include "tests/launch/CaughtErrors.h"
#include "tests/playtest/Checks.h"
#include "tests/playtest/Holds.h"

namespace Playtest {

using Platform::Key;

namespace {

// World pixels to one art pixel. It falls back to 1 while PixelScale is not above zero, so that
// Situation has something to divide by and the margins built on it do not shrink to nothing.
float ArtPixel() { return static_cast<float>(Jexora::JexGame::PixelScale > 0 ? Jexora::JexGame::PixelScale : 1); }

}  // namespace

// Throws when there is no game in play or it has no scene yet, so callers may use the state and
// its Scene unchecked. Fetched anew at each call rather than kept, since the instance can change
// between frames.
Brollo::InGame& Driver::State() const {
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (!state || !state->Scene) throw Stuck("the game is not in play");
    return *state;
}

Brollo::Player& Driver::Me() const {
    auto* player = dynamic_cast<Brollo::Player*>(State().Player);
    if (!player) throw Stuck("there is no player");
    return *player;
}

// The room that contains the player by position comes first; the state's current room stands in
// when no room contains her, as may happen between two rooms.
Questrel::Room& Driver::Here() const {
    Questrel::Room* room = State().GetContainingRoom(Me());
    if (!room) room = State().CurrentRoom();
    if (!room) throw Stuck("the player is in no room");
    return *room;
}

// The order matters: the player goes by Here, then a room that lists the object wins, then a
// carried or stored item counts as being where its container is, and only then do the object's own
// room and its position decide. An item in a box in the kitchen is thus found by asking again for
// the box. Null when nothing places it.
Questrel::Room* Driver::RoomOf(const Questrel::RoomObject& object) const {
    if (&object == State().Player) return &Here();
    for (Questrel::Room* room : Rooms())
        if (room->ContainsObject(object)) return room;
    if (auto* item = dynamic_cast<const Questrel::InventoryItem*>(&object); item && item->Container)
        return RoomOf(*item->Container);
    if (Questrel::Room* room = object.Room()) return room;
    return State().GetContainingRoom(object);
}

Questrel::InventoryItem* Driver::CarriedItem() const { return State().Player->CarriedItem; }

std::vector<Questrel::Room*> Driver::Rooms() const { return State().AllRooms(); }

// Reads each log line once: logChecked stays where the last frame left off. The restarted flag is
// cleared first, so it tells of this frame's lines alone. On a caught error the index is not moved
// on, so a further call would throw for the same line again.
void Driver::CheckLog() {
    const std::vector<std::string>& lines = session->LogLines();
    restarted = false;
    for (; logChecked < lines.size(); ++logChecked) {
        if (TestLaunch::IsCaughtErrorLine(lines[logChecked])) throw Stuck("the game logged: " + lines[logChecked]);
        // Start Over logs this as it empties the save.
        if (lines[logChecked] == "Restarting") restarted = true;
    }
}

// The order within a frame is fixed: the watcher notes the input about to be delivered, the game
// steps, the log is read so that restarted is up to date, and then the watcher judges the result.
// Input queued by Press or Hold has no effect until this runs.
void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (Watch) Watch->BeforeFrame(*this);
        const bool running = session->Step();
        ++framesRun;
        if (running) CheckLog();
        // A quit is looked at too: it must have been asked for.
        if (Watch) Watch->AfterFrame(*this, restarted);
        if (!running) throw Stuck("the game quit");
        // The hook comes last, and not for a frame in which the game quit. A hook that runs frames
        // itself enters this function again, so it has to guard against calling itself without
        // end.
        if (AfterFrame) AfterFrame();
    }
}

void Driver::Seconds(float seconds) {
    const double until = Now() + seconds;
    // Runs the frame before looking at the clock, so even zero seconds let one frame pass.
    do Frames();
    while (Now() < until);
}

// The condition is asked once before each frame, so nothing runs if it holds already.
void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, const std::string& what) {
    const double until = Now() + seconds;
    while (Now() < until) {
        if (condition()) return;
        Frames();
    }
    // Asked once more after the time is up, since the last frame may have brought it about. With 1
    // s frames and a 1 s limit, this is the only look taken after a frame.
    if (!condition()) throw Stuck("waited " + std::to_string(static_cast<int>(seconds)) + " s for " + what);
}

void Driver::WaitStill(const Questrel::RoomObject& item, float seconds, const std::string& what) {
    // Still means in the same place for a tenth of a second of game time and at least three frames.
    JexMath::Vector2 last(item.X, item.Y);
    double stillSince = Now();
    int stillFrames = 0;
    // The condition keeps count between calls, which works because WaitUntil asks it once per
    // frame. At frames of 1/60 s the tenth of a second decides, about six frames; at frames of
    // 0.25 s one frame is already long enough in time, and the count of looks decides.
    WaitUntil(
        [&] {
            const JexMath::Vector2 now(item.X, item.Y);
            // Compared with the last place it was seen to move to, not with the frame before, so a
            // creep of 0.004 px a frame adds up and counts as movement on the third frame.
            if (std::fabs(now.X - last.X) > 0.01f || std::fabs(now.Y - last.Y) > 0.01f) {
                last = now;
                stillSince = Now();
                stillFrames = 0;
                return false;
            }
            return ++stillFrames >= 3 && Now() - stillSince >= 0.1;
        },
        seconds, what);
}

namespace {

/// The on-screen button a key stands for on a phone.
const char* TouchButtonFor(Key key) {
    switch (key) {
        case Key::X:
            return "Interact";
        case Key::Z:
            return "Item";
        case Key::C:
            return "SkipIntro";
        case Key::Left:
            return "Left";
        case Key::Right:
            return "Right";
        default:
            // No button of its own: Press looks for a popup's button when the key is Enter, and
            // otherwise throws.
            return nullptr;
    }
}

/// The pad button a key stands for.
Platform::Pad::Button PadButtonFor(Key key) {
    switch (key) {
        case Key::X:
        case Key::Enter:
            return Platform::Pad::A;
        case Key::Z:
            return Platform::Pad::X;
        case Key::C:
            return Platform::Pad::Y;
        default:
            throw Stuck("the pad has no button for this key");
    }
}

// Visits a parent before its children, in the order of the list. A hidden element ends the
// descent, so a visible button inside a hidden panel is not visited.
void VisitElements(const std::shared_ptr<Jexora::UIElement>& element,
                   const std::function<void(Jexora::UIElement&)>& visit) {
    if (!element || !element->Visible()) return;
    visit(*element);
    if (auto* list = dynamic_cast<Jexora::ListUIElement*>(element.get()))
        for (const auto& child : list->Children()) VisitElements(child, visit);
    if (auto* wrapper = dynamic_cast<Jexora::UIElementWrapper*>(element.get())) VisitElements(wrapper->Child(), visit);
}

}  // namespace

// The centre in interface coordinates, or nothing if no visible button of that name takes touches
// now. If several share the name, the last one visited wins.
std::optional<JexMath::Vector2> Driver::ButtonCentre(const std::string& name) const {
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (!state || !state->UserInterface) return std::nullopt;
    std::optional<JexMath::Vector2> found;
    VisitElements(state->UserInterface->RootUIElement(), [&](Jexora::UIElement& element) {
        auto* button = dynamic_cast<Jexora::TouchButton*>(&element);
        if (!button || button->Name != name) return;
        // Where it takes touches, which is its content without the room its container gave it.
        const Jexora::UILayout layout = element.InputLayout();
        if (layout.Width <= 0 || layout.Height <= 0) return;
        found = JexMath::Vector2(layout.Offset.X + layout.Width / 2, layout.Offset.Y + layout.Height / 2);
    });
    return found;
}

// Interface points count y up from the bottom and device points count it down from the top, in
// scaled pixels. With a scale of 2 and a height of 360, (10, 100) becomes (20, 520);
// InterfacePoint turns that back into 10 and 360 - 260 = 100.
JexMath::Vector2 Driver::DevicePoint(JexMath::Vector2 ui) const {
    const float scale = Jexora::JexGame::ScreenScale;
    const float height = static_cast<float>(Jexora::JexGame::Instance->ScreenHeight());
    return {ui.X * scale, (height - ui.Y) * scale};
}

JexMath::Vector2 Driver::InterfacePoint(JexMath::Vector2 device) const {
    const float scale = Jexora::JexGame::ScreenScale;
    const float height = static_cast<float>(Jexora::JexGame::Instance->ScreenHeight());
    return {device.X / scale, height - device.Y / scale};
}

// Asks for whatever state is current, not just the game in play, so the buttons of other states
// with an interface are found too. The pointers belong to the element tree and must not be used
// once it has changed. Their order is the visiting order, which ButtonAt relies on.
std::vector<const Jexora::TouchButton*> Driver::VisibleButtons() const {
    std::vector<const Jexora::TouchButton*> buttons;
    auto* state = dynamic_cast<Jexora::UIGameState*>(session->Game().CurrentGameState().get());
    if (!state || !state->UserInterface) return buttons;
    VisitElements(state->UserInterface->RootUIElement(), [&](Jexora::UIElement& element) {
        if (auto* button = dynamic_cast<Jexora::TouchButton*>(&element)) buttons.push_back(button);
    });
    return buttons;
}

const Jexora::TouchButton* Driver::ButtonAt(const std::vector<const Jexora::TouchButton*>& buttons,
                                            JexMath::Vector2 ui) {
    const Jexora::TouchButton* found = nullptr;
    for (const Jexora::TouchButton* button : buttons) {
        const Jexora::UILayout layout = button->InputLayout();
        if (layout.Width <= 0 || layout.Height <= 0) continue;
        // Left and lower edges belong to the button, right and upper ones do not, so two buttons
        // side by side never both claim the line between them. The loop runs on after a hit, so
        // where buttons overlap the later one in the list is the answer.
        if (ui.X >= layout.Offset.X && ui.X < layout.Offset.X + layout.Width && ui.Y >= layout.Offset.Y &&
            ui.Y < layout.Offset.Y + layout.Height)
            found = button;
    }
    return found;
}

void Driver::FingerOn(const std::string& button, int finger) {
    std::optional<JexMath::Vector2> centre = ButtonCentre(button);
    if (!centre) throw Stuck("there is no \"" + button + "\" button on the screen");
    const JexMath::Vector2 point = DevicePoint(*centre);
    session->TouchDown(finger, point.X, point.Y);
    // Kept so that FingerOff lifts the finger at the very point where it went down, even if the
    // button has moved or gone in the meantime.
    fingers[finger] = point;
}

void Driver::FingerOff(int finger) {
    auto it = fingers.find(finger);
    // A finger that is not down is passed over, so lifting twice does no harm.
    if (it == fingers.end()) return;
    session->TouchUp(finger, it->second.X, it->second.Y);
    fingers.erase(it);
}

// On a phone this taps the middle of the window, in device coordinates, and needs no button there;
// Press would throw Stuck if the Interact button were not on the screen.
void Driver::Poke() {
    switch (Mode) {
        case Controls::Keys:
            Press(Key::X);
            break;
        case Controls::Touch: {
            const float x = static_cast<float>(session->Width()) / 2;
            const float y = static_cast<float>(session->Height()) / 2;
            session->TouchDown(TapFinger, x, y);
            Frames();
            session->TouchUp(TapFinger, x, y);
            Frames();
            break;
        }
        case Controls::Pad:
            Press(Key::X);
            break;
    }
}

// Down for one frame and up for one, so the game sees the two changes in separate frames. Two
// frames have passed on return, and callers that wait for an effect run more. On a phone the named
// button must be visible now.
void Driver::Press(Key key) {
    if (Mode == Controls::Touch) {
        const char* button = TouchButtonFor(key);
        // A popup answers with its own button: the first there is of those it may have.
        if (key == Key::Enter) {
            for (const char* name : {"Continue", "ContinueOrBack", "MenuSelect", "Interrupt"})
                if (ButtonCentre(name)) {
                    button = name;
                    break;
                }
        }
        if (!button) throw Stuck("a phone has no button for this key");
        FingerOn(button, TapFinger);
        Frames();
        FingerOff(TapFinger);
        Frames();
        return;
    }
    if (Mode == Controls::Pad) {
        session->PadButton(PadButtonFor(key), true);
        Frames();
        session->PadButton(PadButtonFor(key), false);
        Frames();
        return;
    }
    session->KeyDown(key);
    Frames();
    session->KeyUp(key);
    Frames();
}

// Goes down and stays down until ReleaseKeys; no frame is run here. A repeated call for the same
// key does nothing, so loops may call it each frame. One finger and one stick serve both
// directions, so the other key has to be released before turning round.
void Driver::Hold(Key key) {
    if (held.contains(key)) return;
    held.insert(key);
    if (Mode == Controls::Touch) {
        FingerOn(TouchButtonFor(key), WalkFinger);
    } else if (Mode == Controls::Pad) {
        session->PadAxis(Platform::PadAxis::StickX, key == Key::Left ? -1.0f : key == Key::Right ? 1.0f : 0.0f);
    } else {
        session->KeyDown(key);
    }
}

// Queues the releases but runs no frame, so the player still moves until the caller lets one pass.
// Touch and pad let go of the one finger or the stick, once for all held keys.
void Driver::ReleaseKeys() {
    for (Key key : held) {
        if (Mode == Controls::Keys) session->KeyUp(key);
    }
    if (Mode == Controls::Touch && !held.empty()) FingerOff(WalkFinger);
    if (Mode == Controls::Pad && !held.empty()) session->PadAxis(Platform::PadAxis::StickX, 0);
    held.clear();
}

// Only waits and presses nothing itself: a scene must end and a popup must go within 90 s of game
// time.
void Driver::WaitFree() {
    WaitUntil([this] { return !Me().Frozen && State().PopupCount() == 0; }, 90, "the player to be free to move");
}

// Steers to the world x, with the tolerance given in art pixels, and returns once the player
// stands within reach of it with the keys let go. A walk of more than 30 s, or 1.5 s of pushing
// without moving, throws Stuck.
void Driver::WalkToX(float x, float tolerance) {
    WaitFree();
    const float tol = tolerance * ArtPixel();
    // A walk moves a frame's travel at a time, so at long frames it can stop no nearer than half of
    // that; and it coasts on for about a frame after letting go.
    const float step = session->LongestFrameSeconds();
    float walkSpeed = 0;
    // How far a correction, from standing to standing, carried her: nearer than about half of
    // that, another would only overshoot. The first leg is the walk itself.
    float creepTravel = 0;
    int legs = 0;
    bool moving = false;
    float legFrom = Me().MidX();
    double stalledSince = Now();
    float lastX = Me().MidX();
    int doorPresses = 0;
    for (const double until = Now() + 30; Now() < until;) {
        const float dx = x - Me().MidX();
        const float speed = Me().DX;
        walkSpeed = std::max(walkSpeed, std::fabs(speed));
        if (std::fabs(speed) >= 0.01f) {
            moving = true;
        } else {
            // Reached when she has come to a stand after moving. The first stop is not counted,
            // being the end of the long walk; from the second on, the distance between two stands
            // shows how far a single correction carries her.
            if (moving && legs++ > 0) creepTravel = std::max(creepTravel, std::fabs(Me().MidX() - legFrom));
            moving = false;
            legFrom = Me().MidX();
        }
        // The widest of the three limits holds. At 200 px/s and frames of 0.1 s she moves 20 px a
        // frame, so within 12 px counts as there even if the tolerance is 4; otherwise she would
        // step back and forth over the goal until the time ran out.
        const float reach = std::max({tol, walkSpeed * step * 0.6f, creepTravel * 0.6f});
        // Let go early enough for the walk to coast to a stop near the goal.
        const bool coasting =
            speed != 0 && (speed > 0) == (dx > 0) && std::fabs(dx) < std::fabs(speed) * std::max(0.12f, step);
        if (std::fabs(dx) <= reach || coasting) {
            ReleaseKeys();
            if (std::fabs(speed) < 0.01f) {
                if (std::fabs(dx) <= reach) return;
                // Coasted short: creep on with single presses.
                Press(dx > 0 ? Key::Right : Key::Left);
                // Press has run its own frames, so the step below is left out.
                continue;
            }
        } else {
            Key want = dx > 0 ? Key::Right : Key::Left;
            // Turning round: the other direction must be let go first. This also leaves the right
            // key alone if it is held already.
            if (!held.contains(want)) ReleaseKeys();
            Hold(want);
        }
        Frames();
        // Held still by a scene or a popup is waiting, not being stuck.
        const bool waiting = Me().Frozen || State().PopupCount() > 0;
        // The stall clock runs only while a key is held, nothing holds her up and she does not
        // move; coasting with the keys up is not a stall.
        if (std::fabs(Me().MidX() - lastX) >= 0.01f || held.empty() || waiting) stalledSince = Now();
        lastX = Me().MidX();
        // A side door that closed while she stood in its opening stops her walking on; a player
        // opens it, as its prompt offers.
        auto* door = dynamic_cast<Questrel::SideDoor*>(Me().InteractTarget());
        // Tried after half a second, well before the 1.5 s that end the walk, and at most twice,
        // so a door that will not open still ends in Stuck.
        if (Now() - stalledSince > 0.5 && door && !door->Open && doorPresses++ < 2) {
            ReleaseKeys();
            Press(Key::X);
            stalledSince = Now();
            continue;
        }
        if (Now() - stalledSince > 1.5) {
            // Taken before the keys are let go, so the report still shows the walk as it was being
            // pushed.
            std::string where = Situation();
            ReleaseKeys();
            throw Stuck("walking to x " + std::to_string(static_cast<int>(x)) +
                        " the player cannot move on; while walking: " + where);
        }
    }
    ReleaseKeys();
    throw Stuck("walking to x " + std::to_string(static_cast<int>(x)) + " took too long");
}

// A breadth-first search, so the way found has the fewest legs; on a tie, sides come before doors.
// Ways refused on this trip are left out. Gives nothing if no way is left, and an empty path if
// both rooms are the same.
std::optional<std::vector<Driver::Leg>> Driver::Plan(Questrel::Room& from, Questrel::Room& to) const {
    std::map<Questrel::Room*, std::pair<Questrel::Room*, Leg>> cameFrom;
    std::deque<Questrel::Room*> open{&from};
    cameFrom[&from] = {nullptr, {}};
    while (!open.empty()) {
        Questrel::Room* room = open.front();
        open.pop_front();
        if (room == &to) break;
        std::vector<Leg> legs;
        // Some side exits open only for a player standing in front, so every neighbour counts
        // until walking there fails.
        if (Questrel::Room* left = room->GetRoomToLeft(); left && !refusedSides.contains({room, -1}))
            legs.push_back({left, nullptr, -1});
        if (Questrel::Room* right = room->GetRoomToRight(); right && !refusedSides.contains({room, +1}))
            legs.push_back({right, nullptr, +1});
        for (Questrel::Door* door : room->Doors) {
            // A door can serve two rooms (the ladder), so it counts where it is listed.
            if (!door->OtherDoor || refused.contains(door)) continue;
            if (Questrel::Room* other = door->GetOtherRoom(room)) legs.push_back({other, door, 0});
        }
        for (const Leg& leg : legs) {
            // The map also marks rooms as seen: the first way into a room is the shortest and must
            // not be overwritten, or the walk back from the goal could run in a circle.
            if (cameFrom.contains(leg.to)) continue;
            cameFrom[leg.to] = {room, leg};
            open.push_back(leg.to);
        }
    }
    if (!cameFrom.contains(&to)) return std::nullopt;
    std::vector<Leg> path;
    // Follows the links back from the goal, putting each leg in front, so the path reads from the
    // start.
    for (Questrel::Room* room = &to; room != &from; room = cameFrom[room].first)
        path.insert(path.begin(), cameFrom[room].second);
    return path;
}

std::string Driver::MapText() const {
    std::string text = "\nthe ways out of each room:";
    for (Questrel::Room* room : Rooms()) {
        text += "\n  " + room->Name + ":";
        if (room->GetRoomToLeft()) text += " left " + room->GetRoomToLeft()->Name;
        if (refusedSides.contains({room, -1})) text += "(refused)";
        if (room->GetRoomToRight()) text += " right " + room->GetRoomToRight()->Name;
        if (refusedSides.contains({room, +1})) text += "(refused)";
        for (Questrel::Door* door : room->Doors) {
            Questrel::Room* other = door->GetOtherRoom(room);
            text += " door " + (other ? other->Name : std::string("nowhere"));
            if (!room->ContainsObject(*door)) text += "(removed)";
            if (refused.contains(door)) text += "(refused)";
        }
    }
    return text;
}

void Driver::GoTo(const std::string& roomName) { GoTo(State().GetRoom(roomName)); }

void Driver::GoTo(Questrel::Room& room) {
    WaitFree();
    // Refusals last for one trip only: a door that was shut then may open now.
    refused.clear();
    refusedSides.clear();
    for (int legs = 0; legs < 40; ++legs) {
        if (&Here() == &room) return;
        // Planned afresh from the room she is really in, as a leg may have failed or led
        // elsewhere. A failed leg has added its refusal, so the next plan goes another way; only
        // the first leg of each plan is taken.
        std::optional<std::vector<Leg>> plan = Plan(Here(), room);
        if (!plan || plan->empty()) throw Stuck("no way from " + Here().Name + " to " + room.Name + MapText());
        TakeLeg(plan->front());
    }
    throw Stuck("could not reach " + room.Name);
}

void Driver::TakeLeg(const Leg& leg) {
    if (leg.door)
        UseDoor(*leg.door, *leg.to);
    else
        PassSide(leg.side);
}

// Walks out of the room on one side, -1 for left and +1 for right. Any change of room counts as
// passing. If the way stays shut it throws nothing but notes the refusal, and GoTo plans round it.
void Driver::PassSide(int side) {
    Questrel::Room& from = Here();
    const Key key = side < 0 ? Key::Left : Key::Right;
    double stalledSince = Now();
    int retries = 0;
    float lastX = Me().MidX();
    for (const double until = Now() + 30; Now() < until;) {
        if (&Here() != &from) {
            // A few steps on, clear of the doorway.
            Seconds(0.2f);
            ReleaseKeys();
            return;
        }
        Questrel::SideDoor* door = side < 0 ? from.LeftDoor() : from.RightDoor();
        if (door && !door->Open && Me().InteractTarget() == door) {
            ReleaseKeys();
            Press(Key::X);
            continue;
        }
        Hold(key);
        Frames();
        const bool waiting = Me().Frozen || State().PopupCount() > 0;
        if (std::fabs(Me().MidX() - lastX) >= 0.01f || waiting) stalledSince = Now();
        lastX = Me().MidX();
        if (Now() - stalledSince < 0.5) continue;
        ReleaseKeys();
        // With no door, or an open one, something else blocks the way and coming again would not
        // help. For a closed door she backs off twice, and the third stall gives up.
        if (!door || door->Open || ++retries > 2) break;
        // Standing against a closed door that is not in reach: back off and come again.
        WalkToX(door->MidX() - static_cast<float>(side) * 6 * ArtPixel());
        stalledSince = Now();
    }
    ReleaseKeys();
    refusedSides.insert({&from, side});
}

void Driver::UseDoor(Questrel::Door& door, Questrel::Room& to) {
    try {
        // ReachHere and not Reach, for Reach would start a new GoTo inside this one and clear the
        // refusals of the trip.
        ReachHere(
            Here(), door, [&] { return Me().InteractTarget() == &door; }, "the door to " + to.Name);
    } catch (const Stuck&) {
        refused.insert(&door);
        return;
    }
    Press(Key::X);
    for (const double until = Now() + 2; Now() < until && &Here() != &to;) Frames();
    // The proof is the change of room, not the press. A door that left her where she was, or took
    // her elsewhere, is left out of the next plans.
    if (&Here() != &to) refused.insert(&door);
    Seconds(0.17f);
}

void Driver::Reach(const Questrel::RoomObject& object, const std::function<bool()>& touching, const std::string& what) {
    WaitFree();
    Questrel::Room* room = RoomOf(object);
    if (!room) throw Stuck(what + " is in no room");
    GoTo(*room);
    ReachHere(*room, object, touching, what);
}

// The player must already be in the room. Done as soon as touching holds, even before a step;
// otherwise each spot is tried in turn, and spots she cannot walk to are skipped.
void Driver::ReachHere(Questrel::Room& room, const Questrel::RoomObject& object, const std::function<bool()>& touching,
                       const std::string& what) {
    if (touching()) return;
    // Someone may stand in the way for a while; try again after a pause.
    for (int round = 0; round < 4; ++round) {
        if (round > 0) Seconds(3);
        const float mid = object.MidX();
        const float half = std::max(object.Width / 2, ArtPixel());
        // The middle first, then out to both sides.
        for (float offset : {0.0f, -0.5f, 0.5f, -0.25f, 0.25f, -0.9f, 0.9f, -1.3f, 1.3f}) {
            float x = mid + offset * half;
            x = std::clamp(x, room.StartX + ArtPixel() * 3, room.EndX() - ArtPixel() * 3);
            try {
                WalkToX(x, 1);
            } catch (const Stuck&) {
                continue;
            }
            Frames(2);
            if (touching()) return;
        }
    }
    throw Stuck("cannot get in reach of " + what);
}

// True means the key was pressed while the object was in reach, not that the press had its effect.
// False means that reach was lost again before each of three presses; an object that cannot be
// reached at all throws from Reach.
bool Driver::PressInReach(const Questrel::RoomObject& object, const std::function<bool()>& inReach, Key key,
                          const std::string& what) {
    // Someone walking by may come between just as the button goes down: look again first.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Reach(object, inReach, what);
        // Stopping can carry her past the object, so reach is asked again once she stands.
        WaitUntil([this] { return Me().DX == 0; }, 5, "the player to stand still");
        if (!inReach()) continue;
        Press(key);
        Frames(5);
        return true;
    }
    return false;
}

void Driver::Interact(Questrel::InteractableEntity& entity) {
    if (!PressInReach(
            entity, [&] { return Me().InteractTarget() == &entity; }, Key::X, "something to interact with"))
        throw Stuck("something keeps coming between the player and what she would interact with");
}

bool Driver::Carries(const Questrel::InventoryItem& item) const { return Me().CarriedItem == &item; }

void Driver::Take(Questrel::InventoryItem& item) {
    if (Carries(item)) return;
    // The item key also puts down and uses, so her hands must be empty before it can take.
    if (Me().CarriedItem) Drop();
    // Still coasting, the player may slide off the item as the button goes down; then again.
    for (int attempt = 0; attempt < 3 && !Carries(item); ++attempt) {
        Reach(
            item, [&] { return Me().TouchedItem() == &item && Me().ItemTarget() == nullptr; }, "an item to take");
        WaitUntil([this] { return Me().DX == 0; }, 5, "the player to stand still");
        if (Me().TouchedItem() != &item) continue;
        Press(Key::Z);
        Frames(5);
    }
    if (!Carries(item)) {
        std::string why = "took " + item.ToString() + " but does not carry it";
        if (!item.CanPickup()) why += "; it cannot be picked up";
        if (item.Container) why += "; it is in a container";
        if (Questrel::Room* room = item.Room()) why += "; its room is " + room->Name;
        if (&Here() != RoomOf(item)) why += "; it is not where the player is";
        throw Stuck(why);
    }
}

void Driver::UseOn(Questrel::InteractableEntity& target) {
    if (!Me().CarriedItem) throw Stuck("nothing carried to use");
    if (!PressInReach(
            target, [&] { return Me().ItemTarget() == &target; }, Key::Z, "a target for the carried item"))
        throw Stuck("something keeps coming between the player and what she would use her item on");
}

void Driver::Drop() {
    if (!Me().CarriedItem) return;
    WaitFree();
    // The Item button drops only where nothing else is in reach, so find a clear spot first.
    Questrel::Room& room = Here();
    const float start = Me().MidX();
    auto clear = [this] { return Me().TouchedItem() == nullptr && Me().ItemTarget() == nullptr; };
    // Where she stands comes first and stays out of the sort; the others lie five art pixels apart
    // and are tried nearest first. With art pixels of 5, a start at 100 and spots at 30, 55, 80,
    // 105 and 130, the order is 100, 105, 80, 130, 55, 30.
    std::vector<float> spots{start};
    for (float x = room.StartX + 6 * ArtPixel(); x < room.EndX() - 6 * ArtPixel(); x += 5 * ArtPixel())
        spots.push_back(x);
    std::stable_sort(spots.begin() + 1, spots.end(),
                     [start](float a, float b) { return std::fabs(a - start) < std::fabs(b - start); });
    for (float x : spots) {
        if (x != start) {
            try {
                WalkToX(x, 1);
            } catch (const Stuck&) {
                continue;
            }
        }
        Frames(2);
        if (!clear()) continue;
        Press(Key::Z);
        Frames(5);
        // Empty hands are the proof; if she still carries something, the next spot is tried.
        if (!Me().CarriedItem) return;
    }
    throw Stuck("found no clear spot to put the carried item down");
}

// Text for the reports of a failure. It looks at the instance itself instead of calling State,
// which would throw when the game is not in play. Places are in art pixels from the room's left
// edge: x 420 in a room that starts at 300, with art pixels of 4, is 30.
std::string Driver::Situation() const {
    std::ostringstream out;
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (!state || !state->Scene || !state->Player) {
        out << "not in play";
    } else {
        const Brollo::Player& me = Me();
        out << "in " << Here().Name << " at x "
            << static_cast<int>(me.MidX() - Here().StartX) / static_cast<int>(ArtPixel()) << " art px";
        if (me.CarriedItem) out << ", carrying " << me.CarriedItem->ToString();
        out << ", prompts [" << me.InteractPrompt() << "] [" << me.ItemPrompt() << "]";
        if (me.Frozen) out << ", frozen";
        if (!me.CanMove()) out << ", cannot move";
        if (session->Game().Paused()) out << ", the game is paused";
        out << ", state " << session->Game().CurrentGameStateName();
        if (state->CameraFocusEntity != static_cast<const Questrel::RoomObject*>(&me))
            out << ", the camera follows "
                << (state->CameraFocusEntity ? state->CameraFocusEntity->ToString() : "nothing");
        if (Jexora::JexGame::InputManager)
            out << ", walk axis " << Jexora::JexGame::InputManager->GetAxis("MoveLeftRight");
        out << ", walk limits " << static_cast<int>((me.StartMoveX() - Here().StartX) / ArtPixel()) << "-"
            << static_cast<int>((me.EndMoveX() - Here().StartX) / ArtPixel());
        if (state->PopupCount() > 0) out << ", " << state->PopupCount() << " popup(s) up";
        const Questrel::Room& here = Here();
        auto art = [&](float x) { return static_cast<int>((x - here.StartX) / ArtPixel()); };
        out << "\nwhat is here:";
        for (Questrel::RoomObject* object : here.GetRoomObjects())
            if (dynamic_cast<Questrel::InteractableEntity*>(object))
                out << " " << object->ToString() << "[" << art(object->X) << "-" << art(object->X + object->Width)
                    << "]";
        out << "\nwho is here:";
        for (const auto& object : state->Scene->Objects)
            if (auto* actor = dynamic_cast<Questrel::MovingActor*>(object.get());
                actor && actor != &me && state->GetContainingRoom(*actor) == &here)
                out << " " << TypeName(typeid(*actor)) << "[" << art(actor->X) << "-" << art(actor->X + actor->Width)
                    << "]";
    }
    const std::vector<std::string>& lines = session->LogLines();
    out << "\nlast log lines:";
    // Compared before subtracting, as the size is unsigned: with 5 lines, 5 - 8 would wrap to a
    // huge index and nothing would be printed.
    for (std::size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i) out << "\n  " << lines[i];
    return out.str();
}

}  // namespace Playtest
