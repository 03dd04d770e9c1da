#pragma once
// The headless back end: no window, a fixed time step, scripted input, recorded draws and sounds.
#include <memory>

#include "platform/Platform.h"

namespace Platform {

struct HeadlessOptions {
    int Width = 1280;
    int Height = 720;
    float Dpi = 200;
    float StepSeconds = 1.0f / 60.0f;
    bool DevelopmentEnvironment = true;
    std::uint32_t Seed = 1;
};

std::unique_ptr<IPlatform> CreateHeadlessPlatform(const HeadlessOptions& options = {});

}  // namespace Platform
