#pragma once
// The desktop back end: a window, OpenGL ES, OpenAL and the user's data folder.
#include <filesystem>
#include <memory>

#include "platform/Platform.h"

namespace Platform {

struct DesktopOptions {
    int Width = 1280;
    int Height = 720;
    bool Hidden = false;  ///< no visible window (tests, benchmarks)
    /// Packaged content; empty means BROLLOVIA_CONTENT, else "content" beside the program.
    std::filesystem::path ContentRoot{};
    /// Sound goes to memory instead of a device, for DesktopPlatform::RenderAudio.
    bool AudioLoopback = false;
    int LoopbackRate = 44100;
};

/// The desktop platform with what tests and benchmarks need beyond the interface.
class DesktopPlatform : public IPlatform {
public:
    /// Runs the app's frames without pacing; returns how many ran before it quit.
    virtual int Step(IApp& app, int frames) = 0;
    /// The loopback device's next frames of stereo output, or empty without loopback.
    virtual std::vector<float> RenderAudio(int frames) = 0;
    /// Waits for the GPU to finish what it was given.
    virtual void FinishGpu() = 0;
};

/// Opens the window and devices; throws std::runtime_error with one line saying what is missing.
std::unique_ptr<DesktopPlatform> CreateDesktopPlatform(const DesktopOptions& options = {});

}  // namespace Platform
