#include <cstdio>
#include <exception>
#include <memory>

#include "engine/host/EngineHostApp.h"
#include "game/host/BrolloEngineHost.h"
#include "platform/desktop/DesktopPlatform.h"

// Brollovia takes no arguments: it opens its window and finds content/ beside the program.
int main() {
    std::unique_ptr<Platform::DesktopPlatform> platform;
    try {
        platform = Platform::CreateDesktopPlatform();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    Platform::SetCurrent(platform.get());
    int code = 0;
    {
        Brollo::BrolloEngineHost host;
        Jexora::EngineHostApp app(host);
        code = platform->Run(app);
    }
    Platform::SetCurrent(nullptr);
    return code;
}
