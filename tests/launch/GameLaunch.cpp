/*
 * Plays the game through key presses and frames, and turns the world that results into text for
 * comparison. Press and WaitUntil both advance the game through Frames, which throws NotReached
 * once the game quits, so no wait goes on over a dead game. ToPlay comes first; StartOver and
 * Replay need a game in progress. Those two recognise the new world by World::Generation rising
 * above the number they noted before acting.
 */
#include "tests/launch/GameLaunch.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/actors/MovingActor.h"
#include "adventure/hud/PauseMenuState.h"
#include "adventure/items/InventoryItem.h"
#include "adventure/items/ItemContainer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexPixelScene.h"
#include "game/story/InGame.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/launch/CaughtErrors.h"

namespace TestLaunch {

namespace {

// Places to a tenth of an art pixel: finer differences are float noise, not another world.
std::string Place(float x, float y) {
    // If PixelScale were 4, an x of 10 would print as 25, meaning 2.5 art pixels.
    std::ostringstream text;
    text << std::lround(x / static_cast<float>(Jexora::JexGame::PixelScale) * 10) << ","
         << std::lround(y / static_cast<float>(Jexora::JexGame::PixelScale) * 10);
    return text.str();
}

// The class as the source names it, such as "Questrel::TiledObject".
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the text with malloc when given no buffer, hence std::free as the
    // deleter. If it fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::string Describe(const Questrel::RoomObject& object) { return TypeName(typeid(object)) + " " + object.Name(); }

Platform::HeadlessOptions LaunchOptions(std::filesystem::path userData, int width, int height, float stepSeconds) {
    const char* content = std::getenv("BROLLOVIA_CONTENT");
    if (content == nullptr) throw std::runtime_error("BROLLOVIA_CONTENT does not name the content");
    // An existing folder is left as it is, so a save file from an earlier launch survives. This
    // has to come before userData is moved into the options.
    std::filesystem::create_directories(userData);
    Platform::HeadlessOptions options;
    options.Width = width;
    options.Height = height;
    options.StepSeconds = stepSeconds;
    options.ContentRoot = content;
    options.UserDataFolder = std::move(userData);
    options.FramesKept = 1;
    options.DrawPixels = false;
    return options;
}

}  // namespace

GameLaunch::GameLaunch(std::filesystem::path userData, int width, int height, float stepSeconds)
    : HeadlessLaunch(LaunchOptions(std::move(userData), width, height, stepSeconds)), stepSeconds(stepSeconds) {
    // The base is complete by now, so if Start throws, its destructor still puts the process-wide
    // settings back.
    Start();
}

void GameLaunch::Frames(int count) {
    // Step returns the number of frames it ran; fewer than asked for means the game ended on the
    // way.
    if (Headless().Step(count) < count) throw NotReached("the game quit");
}

void GameLaunch::WaitUntil(const std::function<bool()>& condition, float seconds, const std::string& what) {
    // The extra frame makes up for the cut-off fraction and gives even a zero wait one frame. At
    // 0.25 s per frame, 5 s allows 21 frames.
    const int limit = static_cast<int>(seconds / stepSeconds) + 1;
    for (int frame = 0; frame < limit; ++frame) {
        if (condition()) return;
        Frames();
    }
    // The loop tests before each frame, so the result of the last frame still has to be looked at.
    if (condition()) return;
    std::string message = "waited " + std::to_string(seconds) + " s for " + what;
    for (const std::string& line : Exceptions()) message += "\n  logged: " + line;
    throw NotReached(message);
}

void GameLaunch::Press(Platform::Key key) {
    // A frame has to run between down and up, or no frame would see the key held. The frame after
    // the release lets the same key be pressed afresh next time.
    Headless().KeyDown(key);
    Frames();
    Headless().KeyUp(key);
    Frames();
}

void GameLaunch::ToPlay() {
    WaitUntil([this] { return Game().CurrentGameStateName() == "HarvelinLogo"; }, 5, "the logo");
    Press(Platform::Key::X);
    WaitUntil([] { return Brollo::InGame::Instance() && Brollo::InGame::Instance()->InIntro; }, 10, "the intro");
    // The first press shows "Skip", the second ends the intro; the restart after it loads the save.
    Press(Platform::Key::X);
    Press(Platform::Key::C);
    // InIntro turning false is not enough: the save must be loaded and a scene must exist before
    // callers may read the world.
    WaitUntil(
        [] {
            Brollo::InGame* state = Brollo::InGame::Instance();
            return state && !state->InIntro && state->SaveStateLoaded && state->Scene;
        },
        10, "play after the intro");
}

void GameLaunch::StartOver() {
    // Noted before any key goes in, so the change of world cannot be missed.
    const std::uint64_t world = Questrel::World::Generation();
    Press(Platform::Key::Escape);
    WaitUntil([this] { return Game().CurrentGameStateName() == "PauseMenu"; }, 5, "the pause menu");
    Questrel::PauseMenuState* menu = Questrel::PauseMenuState::Instance;
    if (!menu) throw NotReached("no pause menu");
    Press(Platform::Key::Down);
    Press(Platform::Key::Enter);
    // Without this wait the confirming key could reach the menu before the question is open.
    WaitUntil([menu] { return menu->PopupCount() == 1; }, 5, "the question whether to start over");
    Press(Platform::Key::C);
    WaitUntil(
        [this, world] {
            Brollo::InGame* state = Brollo::InGame::Instance();
            // The old world also has a scene, so the higher generation is what tells the new one
            // apart.
            return Questrel::World::Generation() > world && state && state->Scene &&
                   Game().CurrentGameStateName() == "InGame";
        },
        5, "the new game after \"Start Over\"");
}

void GameLaunch::Replay() {
    const std::uint64_t world = Questrel::World::Generation();
    // The state's own restart, which runs inside a frame and so under the host's guard.
    State().ResetNextFrame = true;
    WaitUntil(
        [world] {
            Brollo::InGame* state = Brollo::InGame::Instance();
            return Questrel::World::Generation() > world && state && state->Scene;
        },
        1, "play from the save file");
}

std::vector<std::string> GameLaunch::Exceptions() const {
    std::vector<std::string> found;
    for (const std::string& line : Headless().LogLines())
        if (IsCaughtErrorLine(line)) found.push_back(line);
    return found;
}

// Rooms and objects are printed in list order, so the same objects in another order give a
// different print. A container's item is described by type and name, without looking into that
// item in turn.
std::string GameLaunch::WorldPrint() const {
    Brollo::InGame& state = State();
    std::ostringstream print;
    print << "hour " << state.TimeOfDay << "\n";
    for (Questrel::Room* room : state.AllRooms()) {
        print << room->Name << ":\n";
        for (Questrel::RoomObject* object : room->GetRoomObjects()) {
            print << "  " << Describe(*object) << " at " << Place(object->X, object->Y);
            if (auto* container = dynamic_cast<Questrel::ItemContainer*>(object); container && container->Item)
                print << " holding " << Describe(*container->Item);
            print << "\n";
        }
    }
    // The characters live in the scene, not in a room's list.
    if (state.Scene) {
        for (const auto& object : state.Scene->Objects) {
            auto* actor = dynamic_cast<Questrel::MovingActor*>(object.get());
            // The player is left out here because the closing lines print him with what he
            // carries. Scene objects that are not moving actors are passed over.
            if (!actor || actor == state.Player) continue;
            print << Describe(*actor) << " in " << (actor->Room() ? actor->Room()->Name : "no room") << " at "
                  << Place(actor->X, actor->Y) << "\n";
        }
    }
    if (state.Player) {
        print << "player in " << (state.Player->Room() ? state.Player->Room()->Name : "no room") << " at "
              << Place(state.Player->X, state.Player->Y);
        if (state.Player->CarriedItem) print << " carrying " << Describe(*state.Player->CarriedItem);
        print << "\n";
    }
    return print.str();
}

}  // namespace TestLaunch
