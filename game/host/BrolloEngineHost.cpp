#include "game/host/BrolloEngineHost.h"

#include <memory>

#include "adventure/state/AdventureGame.h"
#include "engine/core/JexGame.h"
#include "engine/host/AppStore.h"
#include "game/host/BrolloGame.h"

namespace Brollo {

using Jexora::AppStore;
using Jexora::EAppStore;

namespace {
// Only the Android build can ask the device; every other platform has no maker or model to read.
struct DeviceBuild {
    std::optional<std::string> Manufacturer;
    std::optional<std::string> Model;
};
const DeviceBuild& Device() {
    static const DeviceBuild device{};
    return device;
}
}  // namespace

const std::optional<std::string>& BrolloEngineHost::BuildAndroid::Manufacturer() { return Device().Manufacturer; }
const std::optional<std::string>& BrolloEngineHost::BuildAndroid::Model() { return Device().Model; }

void BrolloEngineHost::Initialize() {
    Jexora::JexGame::SupportsTouch = true;
    // Keys, mouse and pads count as the device's input wherever it has them; the on-screen buttons
    // stay all the same, for mouse and touch players, unless a choice was made before start.
    Jexora::JexGame::IsTouchOnly = PlatformServices().Input().TouchOnly();
    if (!Questrel::AdventureGame::UseTouchControlsSet()) Questrel::AdventureGame::SetUseTouchControls(true);

    AppStore::StoreType = EAppStore::GooglePlay;
    if (AppStore::StoreType == EAppStore::Amazon) {
        const auto& maker = BuildAndroid::Manufacturer();
        const auto& model = BuildAndroid::Model();
        if (maker && *maker == "Amazon" && model && model->starts_with("AFT"))
            AppStore::StoreType = EAppStore::AmazonBox;
    }
    AppStore::AppID = PackageIdentifier;

    auto game = std::make_shared<BrolloGame>(ScreenWidth(), ScreenHeight());
    UseMainCameraForUI = false;
    game->SetScreenScale(0, 768, 0, 0, 0.25f);
    StartGame(game);
}

}  // namespace Brollo
