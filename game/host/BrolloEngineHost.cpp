#include "game/host/BrolloEngineHost.h"

#include <memory>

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
    Jexora::JexGame::IsTouchOnly = true;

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
