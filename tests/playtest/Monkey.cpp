/*
 * Drives the game with weighted random input, frame by frame, and throws Stuck when a saved flag
 * vanishes or a one-off character or item exists twice. Play draws a round of input, runs a frame
 * and compares the story flags with those seen before. The held keys, fingers and mouse button are
 * remembered between frames, so that a later round, or Settle, can release what an earlier one
 * pressed. Now and then a round also runs a scripted sequence that presses real buttons and runs
 * frames of its own. The duplicate check stands apart from that loop and needs a running scene.
 */
#include "tests/playtest/Monkey.h"

#include <array>
#include <map>
#include <optional>
#include <typeindex>
#include <unordered_set>

#include "adventure/actors/AdventurePlayer.h"
#include "engine/core/JexGame.h"
#include "engine/ui/TouchButton.h"
#include "game/characters/Brother.h"
#include "game/characters/CousinNina.h"
#include "game/characters/CousinTina.h"
#include "game/characters/Crow.h"
#include "game/characters/Dad.h"
#include "game/characters/Granny.h"
#include "game/characters/Mom.h"
#include "game/characters/MrPickles.h"
#include "game/characters/Peabody.h"
#include "game/characters/Pigeon.h"
#include "game/characters/Snowball.h"
#include "game/characters/UncleLeon.h"
#include "game/food/BrolloBird.h"
#include "game/food/Gravy.h"
#include "game/food/MashedPotatoBowl.h"
#include "game/food/PlainFoodItems.h"
#include "game/food/ServingSpoon.h"
#include "game/food/Yams.h"
#include "game/objects/GorbwingCartridge.h"
#include "game/objects/LadderInventoryItem.h"
#include "game/objects/PlainFurniture.h"
#include "game/shooter/Slingshot.h"
#include "game/story/StoryFlag.h"
#include "game/story/TableCloth.h"
#include "game/yard/FakeOwl.h"
#include "game/yard/HamBone.h"
#include "game/yard/YardItems.h"
#include "tests/playtest/Moves.h"
#include "tests/playtest/Solution.h"

namespace Playtest {

using Platform::Key;

namespace {

// keysDown stores indexes into this array, not Key values, so each lookup goes back through it.
constexpr std::array<Key, 12> Keys = {Key::Left, Key::Right, Key::Up,  Key::Down,   Key::X,     Key::Z,
                                      Key::C,    Key::Enter, Key::Tab, Key::Escape, Key::Space, Key::Home};

struct Size {
    int width, height;
};
constexpr std::array<Size, 7> Sizes = {
    {{1280, 720}, {320, 180}, {90, 160}, {720, 1280}, {1920, 1080}, {800, 480}, {64, 48}}};

}  // namespace

// The scripted sequences in RandomInput run further frames, so the game may advance by more than
// `frames`. A Stuck counts as a quit only if the session has finished; otherwise it is a finding
// and goes on to the caller. WatchFlags stands outside the try, so its findings leave directly.
void Monkey::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        try {
            RandomInput();
            d.Frames();
        } catch (const Stuck&) {
            // "Save and Exit" ends the program; the player launches it again.
            if (!d.Run().Finished()) throw;
            ++quits;
            relaunch();
            // The flags seen before the quit are forgotten, so the comparison starts afresh with
            // the relaunched game.
            flags.clear();
            continue;
        }
        WatchFlags();
    }
}

void Monkey::RandomInput() {
    Session& run = d.Run();
    // Read anew on every call, because a resize in an earlier round changes the range that
    // positions are drawn from.
    const float width = static_cast<float>(run.Width());
    const float height = static_cast<float>(run.Height());
    if (Chance(0.12)) {
        const int key = Pick(static_cast<int>(Keys.size()));
        // Each draw toggles a key: erase returns 1 for a held key, which is then released, and 0
        // for one that is up, which is then pressed. With a chance of 0.12 a toggle comes about
        // every eight rounds, so keys stay held over several frames and overlap.
        if (keysDown.erase(key)) {
            run.KeyUp(Keys[static_cast<std::size_t>(key)]);
        } else {
            keysDown.insert(key);
            run.KeyDown(Keys[static_cast<std::size_t>(key)]);
        }
    }
    if (Chance(0.03)) run.MouseMove(Between(0, width), Between(0, height));
    if (Chance(0.02)) {
        mouseDown = !mouseDown;
        run.MouseButton(mouseDown);
    }
    if (Chance(0.05)) {
        // Ids 10 to 12 belong to the random touches. The gestures use 20 to 23, so neither lifts
        // or moves a finger of the other.
        const int finger = 10 + Pick(3);
        const float x = Between(0, width), y = Between(0, height);
        // A finger that is up can only go down; one that is down moves in 60 of 100 draws and
        // lifts in the rest. The session thus gets no move or lift from here for a finger that is
        // not down.
        if (!fingersDown.contains(finger)) {
            fingersDown.insert(finger);
            run.TouchDown(finger, x, y);
        } else if (Chance(0.6)) {
            run.TouchMove(finger, x, y);
        } else {
            fingersDown.erase(finger);
            run.TouchUp(finger, x, y);
        }
    }
    if (Chance(0.02)) {
        static constexpr std::array<Platform::Pad::Button, 6> buttons = {Platform::Pad::A,     Platform::Pad::B,
                                                                         Platform::Pad::X,     Platform::Pad::Y,
                                                                         Platform::Pad::Start, Platform::Pad::Back};
        // Press or release is drawn without remembering which buttons are down, which is why
        // Settle releases all six.
        run.PadButton(buttons[static_cast<std::size_t>(Pick(6))], Chance(0.5));
    }
    if (Chance(0.02)) run.PadAxis(Chance(0.5) ? Platform::PadAxis::StickX : Platform::PadAxis::StickY, Between(-1, 1));
    if (Chance(0.0005)) run.Focus(Chance(0.5));
    if (Chance(0.0005)) run.Pause(Chance(0.5));
    if (Chance(0.0003)) {
        const Size& size = Sizes[static_cast<std::size_t>(Pick(static_cast<int>(Sizes.size())))];
        run.Resize(size.width, size.height);
    }
    // The else branch sets the normal step again in the next round, so a long step does not linger
    // beyond it.
    if (Chance(0.001))
        run.SetFrameSeconds(Between(0.1f, 3.0f));
    else
        run.PlayFrameSeconds();
    // The rare sequences come last, after the round's loose input; each begins or ends on its own
    // terms and runs many frames. At 0.00003 a full restart comes about once in 33,000 rounds.
    if (Chance(0.00003)) StartOver();
    if (Chance(0.0001)) PressRestart();
    if (Chance(0.0003)) PressAnyButton();
}

Monkey::Pointer Monkey::AnyPointer() {
    // A phone has no mouse.
    if (d.Mode == Controls::Touch || Chance(0.5)) return {false, 20 + Pick(2)};
    return {true, 0};
}

void Monkey::Down(const Pointer& pointer, JexMath::Vector2 at) { PressOrLift(pointer, at, true); }

// The mouse is moved first, because its button event carries no position of its own; a touch event
// carries one.
void Monkey::PressOrLift(const Pointer& pointer, JexMath::Vector2 at, bool down) {
    if (pointer.Mouse) {
        d.Run().MouseMove(at.X, at.Y);
        d.Run().MouseButton(down);
    } else if (down) {
        d.Run().TouchDown(pointer.Finger, at.X, at.Y);
    } else {
        d.Run().TouchUp(pointer.Finger, at.X, at.Y);
    }
}

void Monkey::Move(const Pointer& pointer, JexMath::Vector2 to) {
    if (pointer.Mouse)
        d.Run().MouseMove(to.X, to.Y);
    else
        d.Run().TouchMove(pointer.Finger, to.X, to.Y);
}

void Monkey::Up(const Pointer& pointer, JexMath::Vector2 at) { PressOrLift(pointer, at, false); }

// With `framesFirst` at 0 the press and the move are both sent before a frame runs, so the game
// meets them together. The lift comes one to three frames after the move.
void Monkey::Slide(const Pointer& pointer, JexMath::Vector2 from, JexMath::Vector2 to, int framesFirst) {
    Down(pointer, from);
    if (framesFirst > 0) d.Frames(framesFirst);
    Move(pointer, to);
    d.Frames(1 + Pick(3));
    Up(pointer, to);
}

// Finds the button by name among the visible ones and presses around its centre. A layout with no
// area is passed over, and if several buttons share the name the last one with an area is used.
// For an offset of (100, 50) and a size of 40 by 20 the centre is (120, 60), which DevicePoint
// then turns into input coordinates. With no match nothing is pressed or counted.
void Monkey::Gesture(int kind, const std::string& button) {
    std::optional<JexMath::Vector2> centre;
    for (const Jexora::TouchButton* candidate : d.VisibleButtons())
        if (candidate->Name == button) {
            const Jexora::UILayout layout = candidate->InputLayout();
            if (layout.Width > 0 && layout.Height > 0)
                centre = JexMath::Vector2(layout.Offset.X + layout.Width / 2, layout.Offset.Y + layout.Height / 2);
        }
    if (!centre) return;
    ++gestures;
    const JexMath::Vector2 on = d.DevicePoint(*centre);
    // A corner of the screen, clear of the dialog's buttons.
    const JexMath::Vector2 off(2, 2);
    Session& run = d.Run();
    switch (kind) {
        case 0: {
            const Pointer pointer = AnyPointer();
            Slide(pointer, on, off, 1 + Pick(3));
            break;
        }
        case 1: {
            // Down off the button and onto it within the frame, then let go there.
            const Pointer pointer = AnyPointer();
            Slide(pointer, off, on, 0);
            break;
        }
        case 2: {
            const Pointer first = AnyPointer();
            // The two pointers must differ. If the first is the mouse, the second is finger 22; if
            // the first is finger 20 or 21, the second is the mouse or finger 23, and on touch
            // controls only the finger.
            const Pointer second =
                first.Mouse ? Pointer{false, 22} : Pointer{Chance(0.5) && d.Mode != Controls::Touch, 23};
            Down(first, on);
            d.Frames(1 + Pick(2));
            Down(second, on);
            d.Frames(1 + Pick(2));
            Up(first, on);
            // Without this frame both lifts reach the game in the same frame; with it the second
            // comes later.
            if (Chance(0.5)) d.Frames();
            Up(second, on);
            break;
        }
        default: {
            // Held by a key or a pointer while the window loses its focus; let go after it is back.
            const bool key = d.Mode == Controls::Keys && Chance(0.5);
            const Pointer pointer = AnyPointer();
            if (key)
                run.KeyDown(Key::C);
            else
                Down(pointer, on);
            d.Frames(1 + Pick(3));
            run.Focus(false);
            d.Frames(1 + Pick(3));
            run.Focus(true);
            d.Frames();
            if (key)
                run.KeyUp(Key::C);
            else
                Up(pointer, on);
            break;
        }
    }
    // Gives the game time to act on the last release before the caller sends more input.
    d.Frames(2);
}

// Settles first, because the fixed key sequence only reaches the dialog from open play, and again
// at the end, because gestures that do not restart may leave the dialog open. Kind 2 is the one
// counted as a restart.
void Monkey::PressRestart() {
    // The menu is reached by keys; a phone's monkey presses the buttons it finds.
    if (d.Mode != Controls::Keys) return;
    Settle();
    d.Press(Key::Escape);
    d.Seconds(0.5f);
    d.Press(Key::Down);
    d.Press(Key::Enter);
    d.Seconds(0.5f);
    const int kind = Pick(4);
    Gesture(kind, "ConfirmYes");
    if (kind == 2) ++startOvers;
    d.Seconds(0.5f);
    Settle();
}

void Monkey::PressAnyButton() {
    std::vector<const Jexora::TouchButton*> buttons = d.VisibleButtons();
    if (buttons.empty()) return;
    // Only the name is passed on; Gesture looks the button up again and takes its current layout.
    const std::string name = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))]->Name;
    Gesture(Pick(4), name);
}

void Monkey::StartOver() {
    // The pause menu, one down to "Start Over", select, then "Yes, Restart".
    Settle();
    d.Press(Key::Escape);
    d.Seconds(0.5f);
    d.Press(Key::Down);
    d.Press(Key::Enter);
    d.Seconds(0.5f);
    d.Press(Key::C);
    d.Seconds(1);
    ++startOvers;
}

// Compares the flags now set with those of the last call. After {A, B}, finding {A, B, C} is fine
// and {A} throws for B, while an empty set is taken as a restart and becomes the new baseline.
void Monkey::WatchFlags() {
    std::set<std::string> now;
    for (std::string_view flag : Brollo::StoryFlag::All)
        if (Has(flag)) now.emplace(flag);
    // "Start Over" clears them all at once; nothing else may take one away.
    if (!now.empty())
        for (const std::string& flag : flags)
            if (!now.contains(flag)) throw Stuck("the saved flag " + flag + " was lost");
    flags = std::move(now);
}

// Works in two stages: first it undoes the input and window changes, then it looks at the game up
// to 60 times, pressing one thing and waiting half a second each time, until the player is in open
// play. Throws Stuck if that is not reached.
void Monkey::Settle() {
    Session& run = d.Run();
    for (int key : keysDown) run.KeyUp(Keys[static_cast<std::size_t>(key)]);
    keysDown.clear();
    for (int finger : fingersDown) run.TouchUp(finger, 0, 0);
    fingersDown.clear();
    if (mouseDown) run.MouseButton(false);
    mouseDown = false;
    // No record is kept of pad, focus or pause state, so the neutral values are sent whatever was
    // sent before.
    for (Platform::Pad::Button button : {Platform::Pad::A, Platform::Pad::B, Platform::Pad::X, Platform::Pad::Y,
                                         Platform::Pad::Start, Platform::Pad::Back})
        run.PadButton(button, false);
    run.PadAxis(Platform::PadAxis::StickX, 0);
    run.PadAxis(Platform::PadAxis::StickY, 0);
    run.Focus(true);
    run.Pause(false);
    run.Resize(1280, 720);
    run.PlayFrameSeconds();
    d.ReleaseKeys();
    // The system's events arrive with the next frame, and a resumed game opens its pause menu.
    try {
        d.Frames(5);
    } catch (const Stuck&) {
        // A finished session is not an error here: the first pass of the loop below counts the
        // quit and relaunches.
        if (!run.Finished()) throw;
    }
    for (int attempt = 0; attempt < 60; ++attempt) {
        if (run.Finished()) {
            ++quits;
            relaunch();
            return;
        }
        Jexora::JexGame& game = run.Game();
        Brollo::InGame* state = Brollo::InGame::Instance();
        const bool inPlay = game.CurrentGameStateName() == "InGame" && state && state->Scene && state->Player;
        // Each part matters: a popup, a pause or the intro can be up while the state is already
        // "InGame" with a scene and a player.
        if (inPlay && state->PopupCount() == 0 && !game.Paused() && !state->InIntro) return;
        try {
            // The intro is tested before popups, since it needs its own way out rather than Enter
            // or Escape.
            if (state && state->InIntro) {
                SkipIntro(d);
            } else if (inPlay && state->PopupCount() > 0) {
                d.Press(Key::Enter);
            } else {
                // The pause menu, a dialog on it, the arcade: backing out leads to the game.
                d.Press(Key::Escape);
            }
            d.Seconds(0.5f);
        } catch (const Stuck&) {
            if (!run.Finished()) throw;
        }
    }
    throw Stuck("could not get back into the game after the monkey (in " + run.Game().CurrentGameStateName() + ")");
}

// Gathers objects from the scene, the rooms, the containers and the player's hands, and counts
// them by class. Only surplus is reported: a missing object has a count of 0 and passes.
void Monkey::CheckNothingTwice() const {
    Brollo::InGame& state = d.State();
    std::unordered_set<const void*> seen;
    std::map<std::type_index, int> counts;
    auto count = [&](const Jexora::JexObject* object) {
        // The same object can be reached by several routes, so it is counted by address once. Yams
        // listed by a room and also carried give 1; two separate Yams give 2 and throw. Null, as
        // from an empty container or empty hands, is skipped.
        if (!object || !seen.insert(object).second) return;
        // typeid of the dereferenced object gives its actual class, so a derived class is counted
        // apart from its base.
        ++counts[std::type_index(typeid(*object))];
    };
    for (const auto& object : state.Scene->Objects) count(object.get());
    for (Questrel::Room* room : d.Rooms()) {
        for (Questrel::RoomObject* object : room->GetRoomObjects()) count(object);
        for (Questrel::ItemContainer* container : room->FindAllObjectsOfType<Questrel::ItemContainer>())
            count(container->Item);
    }
    count(d.CarriedItem());
    // The array's size must match the number of entries, because type_index has no default
    // constructor to fill a gap. A new one-off item needs a line here and the size raised.
    static const std::array<std::pair<std::type_index, const char*>, 33> unique = {{
        {typeid(Brollo::Mom), "Mom"},
        {typeid(Brollo::Dad), "Dad"},
        {typeid(Brollo::Granny), "Granny"},
        {typeid(Brollo::UncleLeon), "Uncle Leon"},
        {typeid(Brollo::Brother), "the brother"},
        {typeid(Brollo::CousinNina), "Nina"},
        {typeid(Brollo::CousinTina), "Tina"},
        {typeid(Brollo::MrPickles), "the dog"},
        {typeid(Brollo::Peabody), "Mr. Peabody"},
        {typeid(Brollo::Snowball), "the cat"},
        {typeid(Brollo::Crow), "the crow"},
        {typeid(Brollo::Pigeon), "the pigeon"},
        {typeid(Brollo::Bread), "the bread"},
        {typeid(Brollo::GorbwingCartridge), "the cartridge"},
        {typeid(Brollo::LadderInventoryItem), "the ladder"},
        {typeid(Brollo::BrolloBird), "the bird"},
        {typeid(Brollo::PropaneTank), "the propane tank"},
        {typeid(Brollo::FakeOwl), "the owl"},
        {typeid(Brollo::Slingshot), "the slingshot"},
        {typeid(Brollo::ServingSpoon), "the spoon"},
        {typeid(Brollo::Crowbar), "the crowbar"},
        {typeid(Brollo::FenceBoardItem), "the loose board"},
        {typeid(Brollo::TableCloth), "the tablecloth"},
        {typeid(Brollo::Yams), "the yams"},
        {typeid(Brollo::CranberrySauce), "the cranberry sauce"},
        {typeid(Brollo::JelloSalad), "the jello salad"},
        {typeid(Brollo::GreenBeans), "the green beans"},
        {typeid(Brollo::Gravy), "the gravy"},
        {typeid(Brollo::Milk), "the milk"},
        {typeid(Brollo::Butter), "the butter"},
        {typeid(Brollo::Salt), "the salt"},
        {typeid(Brollo::Masher), "the masher"},
        {typeid(Brollo::HamBone), "the ham bone"},
    }};
    for (const auto& [type, name] : unique)
        if (counts[type] > 1) throw Stuck(std::string(name) + " exists " + std::to_string(counts[type]) + " times");
    if (counts[std::type_index(typeid(Brollo::MashedPotatoBowl))] > 1) throw Stuck("the bowl exists twice");
}

}  // namespace Playtest
