#pragma once
// What must hold at every moment of a play, looked at as it runs: the player is never held still
// for longer than a scene lasts, and a frozen player only walks where a scene sends her; the rooms
// and the scene agree on what is where; a save read back gives the same game; and a press acts
// only where it ended. A break ends the run with its seed, frame and cause.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "tests/playtest/Session.h"

namespace Jexora {
class JexObject;
class TouchButton;
}  // namespace Jexora
namespace Questrel {
class AdventurePlayer;
}

namespace Playtest {

class Driver;

/// Something that must always hold did not; the message says what.
class Broken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Checks {
public:
    struct Options {
        /// Look at the rooms this often, in game seconds.
        float RoomsEvery = 1;
        /// Read a save back this often, in game seconds; 0 never.
        float SavesEvery = 0;
        /// Where the side launches that read a save back keep their files.
        std::filesystem::path Scratch;
        /// The play's user data, which holds its save.
        std::filesystem::path UserData;
        std::uint32_t Seed = 1;
    };

    explicit Checks(const Options& options);

    /// A new launch: what was followed of the last one is forgotten; the frames count on.
    void Launched();
    /// Before each frame: where the presses about to be delivered begin, move and end.
    void BeforeFrame(Driver& d);
    /// After each frame; throws Broken.
    void AfterFrame(Driver& d, bool restarted);
    /// Saves, reads the save back and compares a launch from it with a fresh start from its flags.
    void CheckSaveRoundTrip(Driver& d);

    std::uint64_t Frame() const { return frame; }
    int SaveProbes() const { return saveProbes; }

private:
    void CheckHold(Driver& d);
    void CheckRooms(Driver& d);
    void CheckPresses(Driver& d, bool restarted);
    [[noreturn]] void Break(const std::string& what) const;

    Options options;
    std::uint64_t frame = 0;

    // Holding the player.
    const Questrel::AdventurePlayer* player = nullptr;
    bool held = false;
    bool ending = false;
    double heldSeconds = 0;
    float heldAtX = 0;
    /// Who held the player when she was frozen, read then.
    std::string heldBy;

    // Rooms: objects missing from the scene, or there while their zone is away, at the last look.
    std::set<const Jexora::JexObject*> misplaced;

    double nextRooms = 0;
    // Saves.
    double nextSave = 0;
    int saveProbes = 0;

    // Presses: for each pointer (the mouse is -1), the button it went down on and whether it left it.
    struct Press {
        const Jexora::TouchButton* Button = nullptr;
        bool Left = false;
    };
    std::map<int, Press> presses;
    /// The names of the buttons this frame's releases began and ended on, empty for a release that
    /// did not.
    std::vector<std::string> releasedOn;
    bool keyReleased = false;
    /// The same of the frame before: a game may act on a release a frame late.
    std::vector<std::string> releasedOnBefore;
    bool keyReleasedBefore = false;
    bool focusLost = false;
    bool pointerReleased = false;
    bool slidOff = false;
    /// What the player sent in the last few frames, for the report of a break.
    struct Recent {
        std::uint64_t Frame = 0;
        std::string State;
        std::vector<SentInput> Input;
    };
    std::array<Recent, 4> recentInput;
    /// The game state and the popups in front before the frame, to tell when something fired.
    std::string stateBefore;
    int popupsBefore = 0;
};

/// Launches the game on the user data folder and prints what it put where ("world DIR [--seed N]").
int DescribeWorld(const std::vector<std::string>& args);

}  // namespace Playtest
