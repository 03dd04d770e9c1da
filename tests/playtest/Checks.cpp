/*
 * Watches a driven game frame by frame and throws Broken, with the recent input attached, as soon
 * as a rule of play is violated. BeforeFrame notes the pending input and the state of the menus;
 * AfterFrame then compares them with the result and also watches how long the player is held
 * still. At set intervals it compares rooms with the scene and starts this same program twice to
 * compare a saved game with a fresh start from the same flags. Launched must be called for each
 * new launch, because the checks keep pointers into the running game.
 */
#include "tests/playtest/Checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <typeinfo>
#include <unordered_set>

#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "engine/save/FileJexSaveState.h"
#include "engine/save/JexSaveState.h"
#include "engine/ui/PopupGameState.h"
#include "engine/ui/TouchButton.h"
#include "game/characters/Player.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Holds.h"
#include "tests/playtest/Moves.h"
#include "tests/playtest/Solution.h"

namespace Playtest {

namespace {

namespace Flag = Brollo::StoryFlag;

/// The longest the player may be held still: the longest line said to stop her is a few seconds,
/// and the longest scripted walk, across the dining room to a dish, takes fewer than ten.
constexpr double LongestHold = 15;

// Where the game looks for its save below a user data folder. The save check builds the same path
// in its scratch folders so that the launched games find their saves.
std::filesystem::path SaveFolder(const std::filesystem::path& userData) { return userData / "Harvelin" / "Brollovia"; }

// Rounds down, also below zero: at a scale of 4, 7 gives 1 and -1 gives -1. A scale that is not
// positive counts as 1, which avoids dividing by zero.
int ArtPixels(float screen) {
    const int scale = Jexora::JexGame::PixelScale > 0 ? Jexora::JexGame::PixelScale : 1;
    return static_cast<int>(std::floor(screen / static_cast<float>(scale)));
}

/// The game state in front and its popups.
int PopupsInFront(const Session& run) {
    // A state that is not a popup state gives a null pointer here and counts as having no popups.
    auto* popups = dynamic_cast<Jexora::PopupGameState*>(run.Game().CurrentGameState().get());
    return popups ? popups->PopupCount() : 0;
}

// Takes at most count lines starting at from. A start at or past the end gives an empty text.
std::string Lines(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
    std::string text;
    for (std::size_t i = from; i < lines.size() && i < from + count; ++i) text += "\n    " + lines[i];
    return text;
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The first save check waits one full interval instead of running on the first frame.
Checks::Checks(const Options& options) : options(options), nextSave(options.SavesEvery) {}

// Forgets the player, the misplaced objects and the pressed buttons, which all point into the
// launch before. The frame count, the recorded input and the times of the next checks carry on.
void Checks::Launched() {
    player = nullptr;
    held = false;
    ending = false;
    misplaced.clear();
    presses.clear();
}

// Throws in every case, so callers may treat what follows as reached just when the rule holds.
[[noreturn]] void Checks::Break(const std::string& what) const {
    // Indexed by the numeric value of SentInput::Kind, so the order here must follow that
    // enumeration.
    static const char* const kinds[] = {"key down",   "key up",   "mouse move", "mouse down", "mouse up",  "touch down",
                                        "touch move", "touch up", "pad down",   "pad up",     "focus lost"};
    std::string input;
    // The oldest first: frame F went into slot (F - 1) mod the size.
    for (std::size_t i = 0; i < recentInput.size(); ++i) {
        // AfterFrame has already counted the frame. With 4 slots and frame = 10, the walk starts
        // in slot 2, which holds frame 7, and goes on to 8, 9 and 10.
        const Recent& recent = recentInput[(frame + i) % recentInput.size()];
        // Recorded frames count from 1, so 0 marks a slot not used yet.
        if (recent.Frame == 0) continue;
        input += "\n  frame " + std::to_string(recent.Frame) + " (" + recent.State + "):";
        for (const SentInput& event : recent.Input) {
            input += std::string(" ") + kinds[static_cast<int>(event.What)] + " " + std::to_string(event.Id);
            if (event.X != 0 || event.Y != 0)
                input += " at " + std::to_string(static_cast<int>(event.X)) + "," +
                         std::to_string(static_cast<int>(event.Y));
            input += ";";
        }
    }
    throw Broken("frame " + std::to_string(frame) + ": " + what + "\nthe input of the last frames:" + input);
}

// Call it when the frame's input is queued but the game has not handled it, for it needs the
// buttons and popups as they stand at that moment.
void Checks::BeforeFrame(Driver& d) {
    Session& run = d.Run();
    // Keeps the releases of the frame before as well: CheckPresses accepts an effect that shows
    // one frame after its release.
    keyReleasedBefore = keyReleased;
    releasedOnBefore = std::move(releasedOn);
    keyReleased = focusLost = pointerReleased = slidOff = false;
    // A vector that was moved from has no guaranteed content, so it is emptied explicitly.
    releasedOn.clear();
    stateBefore = run.Game().CurrentGameStateName();
    popupsBefore = PopupsInFront(run);
    // CheckPresses must count popups in the same way afterwards, or the difference between the two
    // counts would mean nothing.
    if (Brollo::InGame* state = Brollo::InGame::Instance(); state && stateBefore == "InGame")
        popupsBefore += state->PopupCount();
    const std::vector<SentInput>& input = run.PendingInput();
    // Kept raw, and put in words only for a break.
    Recent& recent = recentInput[frame % recentInput.size()];
    // The frame about to run is not counted yet, hence the + 1.
    recent.Frame = frame + 1;
    recent.State = stateBefore;
    recent.Input = input;
    // Comes after the resets above, so that a quiet frame does not keep the flags of the one
    // before. Presses still held remain in the map.
    if (input.empty()) return;
    // The buttons as they stand before the frame, which is where its presses land.
    std::vector<const Jexora::TouchButton*> buttons;
    // The visible buttons are collected at most once a frame, and not at all when no pointer event
    // needs them.
    bool looked = false;
    auto buttonAt = [&](const SentInput& event) {
        if (!looked) {
            buttons = d.VisibleButtons();
            looked = true;
        }
        return Driver::ButtonAt(buttons, d.InterfacePoint({event.X, event.Y}));
    };
    using Kind = SentInput::Kind;
    for (const SentInput& event : input) {
        switch (event.What) {
            case Kind::KeyUp:
            case Kind::PadUp:
                // A key or pad release has no position, so it cannot be tied to a button.
                // CheckPresses takes it as a possible cause of whatever happened.
                keyReleased = true;
                break;
            case Kind::MouseDown:
            case Kind::TouchDown:
                // The button is null when the press begins on empty space. Such a press is
                // remembered too, so that its release is not taken for one on a button.
                presses[event.Id] = {buttonAt(event), false};
                break;
            case Kind::MouseMove:
            case Kind::TouchMove:
                if (auto press = presses.find(event.Id);
                    press != presses.end() && buttonAt(event) != press->second.Button) {
                    // Set when a press first leaves the button it began on; a press that began
                    // beside every button does not count as slid off.
                    slidOff = slidOff || (!press->second.Left && press->second.Button);
                    // Stays set even if the pointer comes back, so a press that left its button
                    // and returned is no longer a proper click.
                    press->second.Left = true;
                }
                break;
            case Kind::MouseUp:
            case Kind::TouchUp: {
                pointerReleased = true;
                auto press = presses.find(event.Id);
                const Jexora::TouchButton* on = buttonAt(event);
                // A proper click begins and ends on the same button without leaving it in between.
                const bool kept = press != presses.end() && !press->second.Left && press->second.Button == on;
                // Any other release is entered as an empty name, which releasedOnButton skips.
                releasedOn.push_back(kept && on ? on->Name : std::string());
                if (press != presses.end()) presses.erase(press);
                break;
            }
            case Kind::FocusLost:
                // Whatever was held is cancelled.
                focusLost = true;
                presses.clear();
                break;
            default:
                break;
        }
    }
}

// Runs the checks once the game has handled the frame. Presses are checked in every state; the
// others need a scene, a player and the InGame state in front.
void Checks::AfterFrame(Driver& d, bool restarted) {
    // Must come first: Break works out the frame number and the oldest slot from the raised count.
    ++frame;
    CheckPresses(d, restarted);
    if (d.Run().Finished()) return;
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (!state || !state->Scene || !state->Player || d.Run().Game().CurrentGameStateName() != "InGame") return;
    // The ending takes the player from the dining room, moves her on till the credits and clears
    // the scene for them.
    Questrel::Room* room = state->Player->Room();
    const bool sitting = Has(Flag::KidsSitting);
    if (!sitting) ending = false;
    // Once set, this stays on while she moves on to other rooms, and ends when the flag is no
    // longer set. Testing the room alone would end it too early.
    if (sitting && room && room->Name == "DiningRoom") ending = true;
    CheckHold(d);
    if (options.RoomsEvery > 0 && d.Now() >= nextRooms) {
        // Counted from now and not from the time it was due, so a late check is not followed by
        // several at once.
        nextRooms = d.Now() + options.RoomsEvery;
        CheckRooms(d);
    }
    // A check that falls due during the intro is not lost; it runs in the first suitable frame
    // afterwards.
    if (options.SavesEvery > 0 && d.Now() >= nextSave && !state->InIntro) {
        nextSave = d.Now() + options.SavesEvery;
        CheckSaveRoundTrip(d);
    }
}

// Looks for two faults in the game: a player who is held for too long, and a frozen player who
// moves although no scene is walking her.
void Checks::CheckHold(Driver& d) {
    Brollo::InGame& state = d.State();
    const Brollo::Player& me = d.Me();
    // A different player object starts afresh, since a position or time from the old one says
    // nothing about it.
    if (&me != player) {
        player = &me;
        held = false;
    }
    if (!me.Frozen && me.CanMove()) {
        held = false;
        return;
    }
    // The first held frame just notes the position and what holds her, so that a later message can
    // name the original cause.
    if (!held) {
        held = true;
        heldSeconds = 0;
        heldAtX = me.X;
        heldBy = WhoHoldsThePlayer(d);
        return;
    }
    // The intro and the ending move her as they please; a popup, a paused game and the edit cursor
    // hold her as long as they are up.
    if (state.InIntro || ending) return;
    // Frozen, she moves only on a walk a scene sends her on; scenes freeze her and start it in one
    // frame, and a walk of her own is no scripted walk.
    if (me.Frozen && std::fabs(me.X - heldAtX) > static_cast<float>(Jexora::JexGame::PixelScale)) {
        if (ScriptedWalks(d).empty())
            Break("the frozen player walked " + std::to_string(ArtPixels(std::fabs(me.X - heldAtX))) +
                  " art pixels with no scripted walk; frozen by: " + heldBy + "; now: " + WhoHoldsThePlayer(d));
        // A scripted walk moves the reference point along, so that just movement after it is
        // judged next time.
        heldAtX = me.X;
    }
    // The clock stands still here but is not reset: 10 s held before a popup and 6 s after it add
    // up to 16 and break the limit.
    if (state.PopupCount() > 0 || d.Run().Game().Paused() || state.ItemCursorIsVisible) return;
    heldSeconds += d.Run().LastFrameSeconds();
    if (heldSeconds > LongestHold)
        Break("the player has been unable to move for " + std::to_string(static_cast<int>(heldSeconds)) + " s of play" +
              (me.Frozen ? " (frozen)" : "") + "; frozen by: " + heldBy + "; now: " + WhoHoldsThePlayer(d));
}

// Checks every room, not just the current one: an object of the current zone must be in the scene
// and in its collision group once, an object of another zone in neither.
void Checks::CheckRooms(Driver& d) {
    Brollo::InGame& state = d.State();
    Questrel::Room* current = state.CurrentRoom();
    if (!current) return;
    // How often each object is in the scene and in the collision groups its room's objects name.
    std::unordered_map<const Jexora::JexObject*, int> inScene;
    // Counts instead of a plain set, so that an object entered twice is noticed.
    inScene.reserve(state.Scene->Objects.size() * 2);
    for (const auto& object : state.Scene->Objects) ++inScene[object.get()];
    std::unordered_map<const Jexora::JexObject*, int> inGroups;
    std::set<std::string> groups;
    std::unordered_map<const Questrel::RoomObject*, const Questrel::Room*> listedIn;
    std::set<const Jexora::JexObject*> misplacedNow;
    for (Questrel::Room* room : d.Rooms()) {
        // Turns an exception from the room's own check into a break that names the room and
        // carries the recent input.
        try {
            room->Debug();
        } catch (const std::exception& error) {
            Break("room " + room->Name + " fails its own check: " + error.what());
        }
        // Decided by zone, so neighbouring rooms in the zone of the current one must have their
        // objects in the scene too.
        const bool here = room->Zone == current->Zone;
        for (const Questrel::RoomObject* object : room->GetRoomObjects()) {
            // The insertion fails if an earlier room already listed the object; the entry found
            // then still names that room.
            if (auto [at, fresh] = listedIn.emplace(object, room); !fresh)
                Break(object->ToString() + " is listed by two rooms, " + at->second->Name + " and " + room->Name);
            // Many objects can name one group. Its members are counted the first time the name
            // turns up, or each would seem to be in it several times.
            if (!object->CollisionGroup().empty() && groups.insert(object->CollisionGroup()).second)
                if (auto* group = state.Scene->FindCollisionGroup(object->CollisionGroup()))
                    for (const auto& member : *group) ++inGroups[member.get()];
            auto found = inScene.find(object);
            const int count = found == inScene.end() ? 0 : found->second;
            // A duplicate breaks at once, even during the ending; unlike an object on its way in
            // or out, it gets no second look.
            if (count > 1)
                Break(object->ToString() + " of room " + room->Name + " is in the scene " + std::to_string(count) +
                      " times");
            // The scene takes objects in and out with its next update: only a second look in a row counts.
            if (count != (here ? 1 : 0) && !ending) {
                misplacedNow.insert(object);
                // Holds what the look before found. Being in the set twice in a row is what counts
                // as a fault.
                if (misplaced.contains(object))
                    Break(object->ToString() + " of room " + room->Name +
                          (here ? " is missing from the scene" : " is in the scene while its zone is away"));
            }
        }
        // The links must agree in both directions: the container names the item, the item names
        // the container, and both are in the same room.
        for (Questrel::ItemContainer* container : room->FindAllObjectsOfType<Questrel::ItemContainer>()) {
            Questrel::InventoryItem* item = container->Item;
            if (!item) continue;
            if (item->Container != container)
                Break(item->ToString() + " is in " + container->ToString() + " but does not know it");
            if (item->Room() != room)
                Break(item->ToString() + " is in " + container->ToString() + " of room " + room->Name +
                      " but in room " + (item->Room() ? item->Room()->Name : std::string("none")));
        }
    }
    // Needs a pass of its own, because the group counts are complete only after all rooms have
    // been visited.
    for (const auto& [object, room] : listedIn) {
        if (object->CollisionGroup().empty()) continue;
        auto found = inGroups.find(object);
        const int count = found == inGroups.end() ? 0 : found->second;
        const bool here = room->Zone == current->Zone;
        if (count > 1)
            Break(object->ToString() + " of room " + room->Name + " is in its collision group \"" +
                  object->CollisionGroup() + "\" " + std::to_string(count) + " times");
        if (count != (here ? 1 : 0) && !ending) {
            // Shares one set with the scene check, so an object missing from the scene in one look
            // and from its group in the next breaks as well.
            misplacedNow.insert(object);
            if (misplaced.contains(object))
                Break(object->ToString() + " of room " + room->Name +
                      (here ? " is missing from its collision group \"" + object->CollisionGroup() + "\""
                            : " is in its collision group while its zone is away"));
        }
    }
    // Replaces the set instead of adding to it: an object that is back in place starts again with
    // a clean record.
    misplaced = std::move(misplacedNow);
}

// Makes sure that a menu acts on a proper click and not on a press that was cancelled, slid off
// its button or ended elsewhere.
void Checks::CheckPresses(Driver& d, bool restarted) {
    Session& run = d.Run();
    // A null name asks for any button. Both the last frame and the one before are searched, since
    // an effect may show a frame after its release.
    auto releasedOnButton = [this](const char* name) {
        for (const auto* list : {&releasedOn, &releasedOnBefore})
            for (const std::string& button : *list)
                if (!button.empty() && (!name || button == name)) return true;
        return false;
    };
    // Takes the place of the member of the same name and covers two frames, like the button
    // releases.
    const bool keyReleased = this->keyReleased || keyReleasedBefore;
    auto how = [this] {
        std::string text;
        if (focusLost) text += " the window lost its focus;";
        if (slidOff) text += " a press slid off its button;";
        if (pointerReleased) text += " a press was released away from where it began, or after leaving its button;";
        if (!pointerReleased && !focusLost && !slidOff) text += " nothing was released;";
        return text;
    };
    // "Yes, Restart" answers the "ConfirmYes" input.
    if (restarted && !keyReleased && !releasedOnButton("ConfirmYes"))
        Break("the save was emptied, but no press ended on \"Yes, Restart\":" + how());
    // A finished or restarted game changes its state and popups anyway, so the comparison below
    // would prove nothing.
    if (run.Finished() || restarted) return;
    // With a menu or a dialog in front, whatever closes or leaves it was fired by a press: "Yes,
    // Exit" closes its dialog at once and quits some frames later.
    const std::string stateNow = run.Game().CurrentGameStateName();
    int popupsNow = PopupsInFront(run);
    if (Brollo::InGame* state = Brollo::InGame::Instance(); state && stateNow == "InGame")
        popupsNow += state->PopupCount();
    // Outside InGame some menu is in front in any case; inside it, at least one popup must have
    // been up.
    const bool menuUp = stateBefore != "InGame" || popupsBefore > 0;
    // More popups than before do not count; a change of state or a popup that went away does.
    const bool fired = stateNow != stateBefore || popupsNow < popupsBefore;
    // A menu that closes by itself, without a lost focus, release or slide in this frame, is not
    // reported. For example, one popup before, none now, and a lift beside every button is a
    // break.
    if (menuUp && fired && !keyReleased && (focusLost || pointerReleased || slidOff) && !releasedOnButton(nullptr))
        Break("in " + stateBefore + " with " + std::to_string(popupsBefore) + " popup(s), something fired (now " +
              stateNow + " with " + std::to_string(popupsNow) + "), but no press ended on its button:" + how());
}

namespace {

/// A canonical account of what a launch put where: the rooms, their objects with their places, what
/// each container holds, and the characters.
std::string WorldText(Driver& d) {
    std::ostringstream out;
    Brollo::InGame& state = d.State();
    for (Questrel::Room* room : d.Rooms()) {
        out << "room " << room->Name << " (" << room->Zone << ")\n";
        for (const Questrel::RoomObject* object : room->GetRoomObjects()) {
            // Places are relative to the room's start and in art pixels, so the text does not
            // depend on where the room lies or how much the screen enlarges it.
            out << "  " << TypeName(typeid(*object)) << " " << object->ToString() << " at "
                << ArtPixels(object->X - room->StartX) << "," << ArtPixels(object->Y - room->StartY);
            out << "\n";
        }
        for (Questrel::ItemContainer* container : room->FindAllObjectsOfType<Questrel::ItemContainer>())
            if (container->Item)
                out << "  " << container->ToString() << " holds " << container->Item->ToString() << "\n";
    }
    // Characters are taken from the scene and placed by the room that contains them, or "none" if
    // they stand outside every room.
    for (const auto& object : state.Scene->Objects)
        if (auto* actor = dynamic_cast<Questrel::MovingActor*>(object.get())) {
            Questrel::Room* room = state.GetContainingRoom(*actor);
            out << "character " << TypeName(typeid(*actor)) << " in " << (room ? room->Name : std::string("none"))
                << "\n";
        }
    return out.str();
}

// On Linux this link leads to the running executable, so the launches use the same program as the
// test.
std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

/// Launches the game on the user data in a program of its own and writes its world to the file;
/// what the launch says besides goes to a file of its own, so that only the world is compared.
void LaunchAndDescribe(const std::filesystem::path& userData, const std::filesystem::path& world, std::uint32_t seed) {
    std::filesystem::path errors = world;
    errors += ".log";
    // The world command ends up in DescribeWorld. The paths are quoted so that spaces in them do
    // not split the command.
    const std::string command = "'" + ThisProgram().string() + "' world '" + userData.string() + "' --seed " +
                                std::to_string(seed) + " > '" + world.string() + "' 2> '" + errors.string() + "'";
    // Waits for the program to end, so its output is complete when it is read. Any status but 0
    // breaks, with up to 20 lines of each output.
    if (std::system(command.c_str()) != 0)
        throw Broken("a launch from a saved game failed:" + Lines(ReadLines(errors), 0, 20) +
                     Lines(ReadLines(world), 0, 20));
}

}  // namespace

// Tests two things: that every flag survives saving and loading, and that the flags alone are
// enough to rebuild the world the full save gives.
void Checks::CheckSaveRoundTrip(Driver& d) {
    ++saveProbes;
    // The flags as the game holds them, then as its save gives them back.
    Jexora::JexSaveState::Save();
    // Taken from the running game, as the reference for both the reread save and the fresh start.
    std::set<std::string> held;
    for (std::string_view flag : Flag::All)
        if (Has(flag)) held.emplace(flag);
    const std::filesystem::path saved = SaveFolder(options.UserData) / "PlayerPrefs";
    Jexora::FileJexSaveState reread;
    reread.SaveFileName = saved.string();
    reread.Load();
    // Compares in both directions: a flag that was lost and one that appeared from nowhere are
    // both found. A flag missing from the file reads as false.
    for (std::string_view flag : Flag::All)
        if (reread.GetBool(std::string(flag), false) != held.contains(std::string(flag)))
            Break("saved and read back, the flag " + std::string(flag) + " reads " +
                  (held.contains(std::string(flag)) ? "false" : "true"));
    // The game read back from that save, and a fresh start from those flags alone.
    const std::filesystem::path copy = options.Scratch / "read-back";
    const std::filesystem::path fresh = options.Scratch / "fresh";
    // Both folders are emptied first, so that files from an earlier check cannot influence the
    // launches.
    std::filesystem::remove_all(copy);
    std::filesystem::remove_all(fresh);
    std::filesystem::create_directories(SaveFolder(copy));
    std::filesystem::create_directories(SaveFolder(fresh));
    std::filesystem::copy_file(saved, SaveFolder(copy) / "PlayerPrefs");
    Jexora::FileJexSaveState start;
    start.SaveFileName = (SaveFolder(fresh) / "PlayerPrefs").string();
    // Just the flags go into this save. Whatever else the copied save holds must make no
    // difference to the world text.
    for (const std::string& flag : held) start.SetBool(flag, true);
    start.Save();
    LaunchAndDescribe(copy, options.Scratch / "read-back.txt", options.Seed);
    // Both launches get the same seed, so that choices made by chance do not show up as
    // differences.
    LaunchAndDescribe(fresh, options.Scratch / "fresh.txt", options.Seed);
    const std::vector<std::string> a = ReadLines(options.Scratch / "read-back.txt");
    const std::vector<std::string> b = ReadLines(options.Scratch / "fresh.txt");
    std::size_t differ = 0;
    while (differ < a.size() && differ < b.size() && a[differ] == b[differ]) ++differ;
    if (differ < a.size() || differ < b.size()) {
        std::string flags;
        for (const std::string& flag : held) flags += " " + flag;
        Break("the game read back from a save differs from a fresh start from its flags (" + flags + " ), from line " +
              std::to_string(differ + 1) + "; read back:" + Lines(a, differ, 4) + "\n  fresh:" + Lines(b, differ, 4));
    }
}

// The other end of LaunchAndDescribe: starts the game on the given user data and prints its world
// to standard output, which the caller compares line by line.
int DescribeWorld(const std::vector<std::string>& args) {
    if (args.empty()) throw std::invalid_argument("world needs the user data folder");
    SessionOptions options;
    options.UserData = args[0];
    // The bound leaves room for the value, so a --seed at the very end is ignored. A value that is
    // not a number makes std::stoul throw.
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--seed") options.Seed = static_cast<std::uint32_t>(std::stoul(args[i + 1]));
    Session session(options);
    Driver d(session);
    // The world is described after the intro, so both launches are compared at the same point of
    // the game.
    SkipIntro(d);
    std::fputs(WorldText(d).c_str(), stdout);
    return 0;
}

}  // namespace Playtest
