/*
 * Runs the packaged game on the headless platform one frame at a time, from launch to the logo and
 * on into a chosen room. The constructor only prepares the launch; StartToLogo starts the game and
 * has to come before PlayIn, which works on the running game. Platform callbacks pass through App,
 * which puts the two hooks around the engine's part of each frame.
 */
#include "benchmarks/HeadlessGame.h"

#include <cstdlib>
#include <stdexcept>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "engine/save/JexSaveState.h"
#include "game/host/BrolloEngineHost.h"
#include "game/objects/ArtPixels.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"
#include "tests/launch/Folders.h"

namespace Bench {

std::filesystem::path HeadlessGame::ContentFolder() {
    if (const char* named = std::getenv("BROLLOVIA_CONTENT")) return named;
    return TestLaunch::ProgramFolder() / "content";
}

void HeadlessGame::App::OnFrame(float seconds) {
    // Calling an empty std::function throws, so a hook left unset is skipped.
    if (game.BeforeEngineFrame) game.BeforeEngineFrame();
    inner.OnFrame(seconds);
    if (game.AfterEngineFrame) game.AfterEngineFrame();
}

HeadlessGame::HeadlessGame() {
    static int made = 0;
    // The static count gives each instance in the process its own folder name: bench-1, then
    // bench-2.
    userData = TestLaunch::ScratchFolder("bench-" + std::to_string(++made));
    if (!std::filesystem::exists(ContentFolder() / "Textures" / "ImageManifest.xml"))
        throw std::runtime_error("no packaged content in " + ContentFolder().string() +
                                 " (build the content target, or set BROLLOVIA_CONTENT)");

    ::Platform::HeadlessOptions options;
    options.Width = 1280;
    options.Height = 720;
    options.ContentRoot = ContentFolder();
    options.UserDataFolder = userData;
    options.FramesKept = 1;
    options.DrawPixels = false;
    launch = std::make_unique<TestLaunch::HeadlessLaunch>(options);
    app = std::make_unique<App>(*this, launch->App());
}

HeadlessGame::~HeadlessGame() {
    // App holds a reference to the launch's own app, so it goes before the launch. The folder is
    // deleted last, and the error code keeps a failed delete from throwing out of the destructor.
    app.reset();
    launch.reset();
    std::error_code ignored;
    std::filesystem::remove_all(userData, ignored);
}

int HeadlessGame::StartToLogo() {
    launch->Start(*app);
    int frames = 0;
    Jexora::JexGame* game = launch->Host().JexGame();
    while (frames < 10) {
        Frame();
        ++frames;
        // The state's name alone is not enough: the frame must also have submitted something. The
        // count includes that frame, so a logo shown at once returns 1.
        if (game != nullptr && game->CurrentGameStateName() == "HarvelinLogo" && LastSubmissions() > 0) return frames;
    }
    throw std::runtime_error("the start-up logo did not show within 10 frames");
}

void HeadlessGame::PlayIn(std::initializer_list<std::string_view> flags, const std::string& room, float artX) {
    for (std::string_view flag : flags) Jexora::JexSaveState::SetBool(std::string(flag), true);
    Jexora::JexSaveState::SetBool(std::string(Brollo::StoryFlag::PlayedIntroText), true);
    Jexora::JexSaveState::Save();
    Jexora::JexGame& game = launch->Game();
    // The first start of a run is the intro; the second loads the saved story.
    game.SetGameState("InGame");
    Frame();
    game.SetGameState("InGame");
    Frame();
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (state == nullptr || state->InIntro || state->Player == nullptr)
        throw std::runtime_error("the game did not reach play");
    Questrel::Room& target = state->GetRoom(room);
    Questrel::AdventurePlayer& player = *state->Player;
    player.SetRoom(&target);
    // artX counts in art pixels from the room's start. Y is the floor's middle less the player's
    // height: 600 and 200 give 400.
    player.X = target.StartX + Brollo::Px(artX);
    player.Y = target.FloorMid() - player.Height;
    state->SetRoom(&target);
    Frame();
}

void HeadlessGame::Frame() { Headless().Step(1); }

int HeadlessGame::LastDrawCalls() const { return Headless().LastFrame().DrawCalls; }
int HeadlessGame::LastSubmissions() const { return static_cast<int>(Headless().LastFrame().Submissions.size()); }

std::size_t HeadlessGame::SceneObjects() const {
    const auto scene = launch->Game().Scene();
    return scene ? scene->Objects.size() : 0;
}

}  // namespace Bench
