#pragma once
// The desktop back end: a window, OpenGL ES, OpenAL and the user's data folder.
#include <memory>

#include "platform/Platform.h"

namespace Platform {

struct DesktopOptions {
    int Width = 1280;
    int Height = 720;
    bool Hidden = false;  ///< no visible window (tests, benchmarks)
};

/// Opens the window and devices; throws std::runtime_error with one line saying what is missing.
std::unique_ptr<IPlatform> CreateDesktopPlatform(const DesktopOptions& options = {});

}  // namespace Platform
