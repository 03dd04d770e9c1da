/*
 * Builds the platform, the host and the app in that order and takes them down in reverse. The
 * current platform, save state and input manager belong to the whole process, so one launch must
 * be gone before the next is made.
 */
#include "tests/launch/HeadlessLaunch.h"

#include <stdexcept>

#include "adventure/state/AdventureGame.h"
#include "adventure/state/World.h"
#include "engine/core/JexGame.h"
#include "engine/host/AppStore.h"
#include "engine/host/EngineHostApp.h"
#include "engine/input/JexInputManager.h"
#include "engine/save/JexSaveState.h"
#include "engine/save/StorageManager.h"
#include "engine/ui/JexUI.h"
#include "game/host/BrolloEngineHost.h"
#include "game/story/InGame.h"
#include "tests/launch/ProcessStatics.h"

namespace TestLaunch {

HeadlessLaunch::HeadlessLaunch(const Platform::HeadlessOptions& options)
    : platform(std::make_unique<Platform::HeadlessPlatform>(options)) {
    // Made current first, so that the reset and the host's constructor run with this platform in
    // place.
    Platform::SetCurrent(platform.get());
    ResetProcessStatics();
    host = std::make_unique<Brollo::BrolloEngineHost>();
    app = std::make_unique<Jexora::EngineHostApp>(*host);
}

HeadlessLaunch::~HeadlessLaunch() {
    // The world is stopped and ended while the host that holds the game still exists.
    if (Brollo::InGame* state = Brollo::InGame::Instance(); state && state->Scene) state->Stop();
    Questrel::World::End();
    app.reset();
    host.reset();
    // What the host and the game set for the whole process.
    Jexora::JexGame::InputManager.reset();
    Jexora::JexGame::SupportsTouch = false;
    Jexora::JexGame::IsTouchOnly = false;
    Jexora::AppStore::StoreType = Jexora::EAppStore::None;
    Jexora::JexUI::ResetDefaultScale();
    Jexora::JexSaveState::SetCurrentSaveState(nullptr);
    // Cleared before the platform is destroyed, so the process-wide pointer never dangles.
    Platform::SetCurrent(nullptr);
    platform.reset();
}

void HeadlessLaunch::Start() { platform->Start(*app); }

void HeadlessLaunch::Start(Platform::IApp& wrapper) { platform->Start(wrapper); }

Jexora::JexGame& HeadlessLaunch::Game() const { return *host->JexGame(); }

Brollo::InGame& HeadlessLaunch::State() const {
    Brollo::InGame* state = Brollo::InGame::Instance();
    if (!state) throw std::runtime_error("no in-game state");
    return *state;
}

}  // namespace TestLaunch
