/*
 * Answers what the running build may do by switching on StoreType, with a few answers also
 * depending on AppID, the exit scene, touch-only mode or the development environment. Nothing is
 * cached, so StoreType and AppID must be set before the first question is asked.
 */
#include "engine/host/AppStore.h"

#include "engine/core/JexGame.h"
#include "engine/host/DummyLeaderboard.h"
#include "engine/host/EngineHost.h"
#include "platform/Platform.h"

namespace Jexora {

namespace {

using S = EAppStore;

bool TouchOnly() { return JexGame::IsTouchOnly; }

}  // namespace

bool AppStore::CanOpenURLs() {
    // Lists the stores that refuse, so a newly added store is allowed by default; CanRateGame and
    // CanShowMoreGames work the other way round.
    switch (StoreType) {
        case S::AmazonBox:
        case S::Nabi:
        case S::Ouya:
        case S::WiiU:
        case S::N3DS:
            return false;
        default:
            return true;
    }
}

bool AppStore::AllowsUserExit() {
    // A configured exit scene gives the player somewhere to go, so it overrides the store's own
    // rule.
    if (!EngineHost::ExitScene.empty()) return true;
    switch (StoreType) {
        case S::IOS:
        case S::Vita:
        case S::WP8:
        case S::WiiU:
        case S::N3DS:
            return false;
        case S::WindowsStore:
            return !TouchOnly();
        default:
            return true;
    }
}

bool AppStore::IsKidsOnly() { return StoreType == S::Nabi || StoreType == S::WiiU || StoreType == S::N3DS; }

bool AppStore::CanRateGame() {
    switch (StoreType) {
        case S::GooglePlay:
        case S::Amazon:
        case S::AmazonDownloads:
        case S::IOS:
        case S::Xbox:
        case S::Mac:
        case S::WindowsStore:
        case S::Itch:
            return true;
        case S::Vita:
            // Rating on this store needs an ID; an empty one turns the offer off.
            return !AppID.empty();
        default:
            return false;
    }
}

bool AppStore::CanShowMoreGames() {
    switch (StoreType) {
        case S::None:
        case S::GooglePlay:
        case S::Amazon:
        case S::AmazonDownloads:
        case S::IOS:
        case S::Xbox:
        case S::WP7:
        case S::WP8:
        case S::Mac:
        case S::WindowsStore:
        case S::Itch:
        case S::Steam:
            return true;
        default:
            return false;
    }
}

bool AppStore::NeedsTitleSafeArea() {
    return StoreType == S::AmazonBox || StoreType == S::Xbox || StoreType == S::Ouya;
}

bool AppStore::CanShareFiles() {
    return StoreType == S::GooglePlay || StoreType == S::Amazon || StoreType == S::AmazonBox || StoreType == S::Nabi;
}

bool AppStore::HasMouse() {
    // Tested before the development check, so a touch-only Windows Store build reports no mouse
    // even there.
    if (StoreType == S::WindowsStore) return !TouchOnly();
    if (Platform::Current().Services().IsDevelopmentEnvironment()) return true;
    switch (StoreType) {
        case S::None:
        case S::AmazonDownloads:
        case S::Mac:
        case S::Itch:
        case S::Steam:
            return true;
        default:
            return false;
    }
}

void AppStore::InitializeDefaultLeaderboardInterface() { LeaderboardInterface = std::make_shared<DummyLeaderboard>(); }

}  // namespace Jexora
