#include "benchmarks/HeadlessGame.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "adventure/actors/AdventurePlayer.h"
#include "adventure/rooms/Room.h"
#include "adventure/state/AdventureGame.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexScene.h"
#include "engine/host/AppStore.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/save/StorageManager.h"
#include "engine/ui/JexUI.h"
#include "game/objects/ArtPixels.h"
#include "game/story/InGame.h"
#include "game/story/StoryFlag.h"

namespace Bench {

namespace {
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}
}  // namespace

std::filesystem::path HeadlessGame::ContentFolder() {
    if (const char* named = std::getenv("BROLLOVIA_CONTENT")) return named;
    return ProgramFolder() / "content";
}

void HeadlessGame::App::OnFrame(float seconds) {
    if (game.BeforeEngineFrame) game.BeforeEngineFrame();
    inner.OnFrame(seconds);
    if (game.AfterEngineFrame) game.AfterEngineFrame();
}

HeadlessGame::HeadlessGame() {
    static int made = 0;
    userData = std::filesystem::temp_directory_path() /
               ("brollovia-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(userData);
    std::filesystem::create_directories(userData);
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
    platform = std::make_unique<::Platform::HeadlessPlatform>(options);
    ::Platform::SetCurrent(platform.get());
    Jexora::JexSaveState::SetCurrentSaveState(nullptr);
    Jexora::StorageManager::SetStoragePath({});
    Jexora::JexInputManager::RequireController = false;
    Jexora::JexUI::ResetDefaultScale();
    Questrel::AdventureGame::SetUseTouchControls(false);
    host = std::make_unique<Brollo::BrolloEngineHost>();
    app = std::make_unique<App>(*this);
}

HeadlessGame::~HeadlessGame() {
    if (Brollo::InGame* state = Brollo::InGame::Instance(); state && state->Scene) state->Stop();
    Questrel::World::End();
    app.reset();
    host.reset();
    Jexora::JexGame::InputManager.reset();
    Jexora::JexGame::SupportsTouch = false;
    Jexora::JexGame::IsTouchOnly = false;
    Jexora::AppStore::StoreType = Jexora::EAppStore::None;
    Jexora::JexUI::ResetDefaultScale();
    Jexora::JexSaveState::SetCurrentSaveState(nullptr);
    ::Platform::SetCurrent(nullptr);
    platform.reset();
    std::error_code ignored;
    std::filesystem::remove_all(userData, ignored);
}

int HeadlessGame::StartToLogo() {
    platform->Start(*app);
    int frames = 0;
    Jexora::JexGame* game = host->JexGame();
    while (frames < 10) {
        Frame();
        ++frames;
        if (game != nullptr && game->CurrentGameStateName() == "HarvelinLogo" && LastSubmissions() > 0) return frames;
    }
    throw std::runtime_error("the start-up logo did not show within 10 frames");
}

void HeadlessGame::PlayIn(std::initializer_list<std::string_view> flags, const std::string& room, float artX) {
    for (std::string_view flag : flags) Jexora::JexSaveState::SetBool(std::string(flag), true);
    Jexora::JexSaveState::SetBool(std::string(Brollo::StoryFlag::PlayedIntroText), true);
    Jexora::JexSaveState::Save();
    Jexora::JexGame& game = *host->JexGame();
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
    player.X = target.StartX + Brollo::Px(artX);
    player.Y = target.FloorMid() - player.Height;
    state->SetRoom(&target);
    Frame();
}

void HeadlessGame::Frame() { platform->Step(1); }

int HeadlessGame::LastDrawCalls() const { return platform->LastFrame().DrawCalls; }
int HeadlessGame::LastSubmissions() const { return static_cast<int>(platform->LastFrame().Submissions.size()); }

std::size_t HeadlessGame::SceneObjects() const {
    const auto scene = host->JexGame()->Scene();
    return scene ? scene->Objects.size() : 0;
}

}  // namespace Bench
