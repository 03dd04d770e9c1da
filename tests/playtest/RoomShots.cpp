#include "tests/playtest/RoomShots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/objects/RoomObject.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/save/JexSaveState.h"
#include "game/objects/ArtPixels.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "platform/Graphics.h"
#include "tests/launch/Folders.h"
#include "tests/playtest/Session.h"

namespace Playtest {

namespace {

/// The house and the neighbourhood: a room fewer or more means the map itself went wrong.
constexpr int ExpectedRooms = 37;

/// The host logs what an update or a draw threw, and what failed while loading.
bool LogsFailure(const std::string& line) {
    return line.rfind("** ", 0) == 0 &&
           (line.find("Exception") != std::string::npos || line.find("failed") != std::string::npos);
}

struct RoomsOptions {
    std::filesystem::path Folder;
    bool RealGraphics = false;
    int Width = 1280;
    int Height = 720;
    /// Story flags put in the save before the game proper starts, to see the rooms later in the story.
    std::vector<std::string> Flags;
    /// The one room to save; empty for every room.
    std::string Room;
};

std::vector<std::string> ParseFlags(const std::string& text) {
    std::vector<std::string> flags;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string flag = text.substr(start, comma - start);
        if (std::find(std::begin(Brollo::StoryFlag::All), std::end(Brollo::StoryFlag::All), flag) ==
            std::end(Brollo::StoryFlag::All))
            throw std::invalid_argument("no story flag is called \"" + flag + "\"");
        flags.push_back(flag);
        start = comma + 1;
    }
    return flags;
}

void ParseSize(const std::string& text, RoomsOptions& options) {
    int width = 0;
    int height = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x' || width < 64 ||
        height < 64 || width > 8192 || height > 8192)
        throw std::invalid_argument("--size wants WxH between 64 and 8192, not \"" + text + "\"");
    options.Width = width;
    options.Height = height;
}

RoomsOptions Parse(const std::vector<std::string>& args) {
    RoomsOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--real") {
            options.RealGraphics = true;
        } else if (arg == "--size") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--size wants WxH");
            ParseSize(args[++i], options);
        } else if (arg == "--flags") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--flags wants NAME,NAME,...");
            options.Flags = ParseFlags(args[++i]);
        } else if (arg == "--room") {
            if (i + 1 >= args.size() || args[i + 1].empty()) throw std::invalid_argument("--room wants a room's name");
            options.Room = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            throw std::invalid_argument("unknown option " + arg);
        } else if (options.Folder.empty()) {
            options.Folder = arg;
        } else {
            throw std::invalid_argument("one folder only, not also " + arg);
        }
    }
    if (options.Folder.empty())
        throw std::invalid_argument("usage: rooms DIR [--real] [--size WxH] [--flags NAME,...] [--room NAME]");
    return options;
}

Brollo::InGame& StartedState() {
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (!state || !state->Scene || !state->Player) throw std::runtime_error("the in-game state has not started");
    return *state;
}

/// Where the player stands covers as little of the furniture as it can, so that the picture shows
/// the room rather than her; a tie goes to the middle.
float ClearestPlayerX(const Questrel::Room& room, const Questrel::AdventurePlayer& player) {
    const float left = std::max(room.StartX, room.StartMoveX());
    const float right = std::min(room.EndX(), room.EndMoveX()) - player.Width;
    float best = std::clamp(room.MidX() - player.Width / 2, left, std::max(left, right));
    float bestCover = std::numeric_limits<float>::max();
    float bestDistance = std::numeric_limits<float>::max();
    for (float x = left; x <= right; x += Brollo::Px(1)) {
        float cover = 0;
        for (const Questrel::RoomObject* object : room.GetRoomObjects()) {
            if (object == &player) continue;
            cover += std::max(0.0f, std::min(x + player.Width, object->X + object->Width) - std::max(x, object->X));
        }
        const float distance = std::abs(x + player.Width / 2 - room.MidX());
        if (cover < bestCover || (cover == bestCover && distance < bestDistance)) {
            best = x;
            bestCover = cover;
            bestDistance = distance;
        }
    }
    return best;
}

/// Puts the player and the camera in the room, as a door would, and lets the room settle.
void ShowRoom(Session& session, Brollo::InGame& state, Questrel::Room& room) {
    Questrel::AdventurePlayer& player = *state.Player;
    player.Stop();
    player.SetRoom(&room);
    player.X = ClearestPlayerX(room, player);
    player.Y = room.FloorMid() - player.Height;
    state.SetRoom(&room);
    state.CameraFocusEntity = &player;
    state.MoveCameraInstantly = true;
    session.Step(10);
    // She remarks on some rooms when she first comes in; the picture waits until she has finished.
    for (int frame = 0; frame < 60 * 10 && player.Speaking; ++frame) session.Step();
}

/// A picture of one colour means nothing was drawn (a renderer that keeps no pixels, or a lost
/// context), which must not pass for a room.
bool ScreenShowsSomething(Session& session) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> pixels = session.Platform().Graphics().ReadScreen(width, height);
    if (pixels.size() < 4) return false;
    for (std::size_t i = 4; i < pixels.size(); ++i)
        if (pixels[i] != pixels[i % 4]) return true;
    return false;
}

}  // namespace

int RunRooms(const std::vector<std::string>& args) {
    RoomsOptions options;
    try {
        options = Parse(args);
    } catch (const std::invalid_argument& error) {
        std::cerr << "rooms: " << error.what() << '\n';
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options.Folder, error);
    if (error) {
        std::cerr << "rooms: cannot make " << options.Folder << ": " << error.message() << '\n';
        return 1;
    }

    // A save file of its own, so that every run shows a new game.
    const std::filesystem::path userData = TestLaunch::ScratchFolder("rooms");
    SessionOptions sessionOptions;
    sessionOptions.RealGraphics = options.RealGraphics;
    // Pixels only for the rooms: the start, in pixels, would take most of the time.
    sessionOptions.DrawPixels = false;
    sessionOptions.Width = options.Width;
    sessionOptions.Height = options.Height;
    sessionOptions.UserData = userData;

    int saved = 0;
    int rooms = 0;
    bool clean = true;
    try {
        Session session(sessionOptions);
        // Through the logo to the intro, then past it as its Skip button would: the second start
        // of the in-game state is the game proper.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            Brollo::InGame* state = Brollo::InGame::Instance();
            if (state && state->Scene && state->InIntro) break;
            if (!session.Step()) throw std::runtime_error("the game quit before the intro");
        }
        if (!Brollo::InGame::Instance() || !Brollo::InGame::Instance()->InIntro)
            throw std::runtime_error("the intro never started");
        // As a save file from an earlier run would hold them; the next start loads and replays them.
        for (const std::string& flag : options.Flags) Jexora::JexSaveState::SetBool(flag, true);
        if (!options.Flags.empty()) Jexora::JexSaveState::Save();
        session.Game().SetGameState("InGame");
        session.Step();
        // The opening lines play in the bedroom; once they are over no speech covers the rooms.
        session.StepSeconds(12);

        Brollo::InGame& state = StartedState();
        std::vector<Questrel::Room*> all = state.AllRooms();
        rooms = static_cast<int>(all.size());
        if (!options.Room.empty()) {
            std::erase_if(all, [&](const Questrel::Room* room) { return room->Name != options.Room; });
            if (all.empty()) throw std::invalid_argument("no room is called \"" + options.Room + "\"");
        }
        session.DrawPixels(true);
        for (Questrel::Room* room : all) {
            ShowRoom(session, state, *room);
            const std::filesystem::path file = options.Folder / (room->Name + ".png");
            if (!ScreenShowsSomething(session)) {
                std::cerr << "rooms: nothing is drawn in " << room->Name << '\n';
            } else if (session.SaveShot(file)) {
                ++saved;
            } else {
                std::cerr << "rooms: could not save " << file << '\n';
            }
        }
        for (const std::string& line : session.LogLines())
            if (LogsFailure(line)) {
                std::cerr << "rooms: the game logged: " << line << '\n';
                clean = false;
            }
    } catch (const std::exception& failure) {
        std::cerr << "rooms: " << failure.what() << '\n';
        std::filesystem::remove_all(userData, error);
        return 1;
    }
    std::filesystem::remove_all(userData, error);
    std::cout << "rooms: saved " << saved << " of " << (options.Room.empty() ? rooms : 1) << " rooms to "
              << options.Folder << '\n';
    const bool allSaved = saved == (options.Room.empty() ? ExpectedRooms : 1);
    return allSaved && rooms == ExpectedRooms && clean ? 0 : 1;
}

}  // namespace Playtest
