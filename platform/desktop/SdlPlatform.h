/*
 * Hands the app its screen, graphics, audio, input, files and services as interfaces, and takes
 * the app through Run or Step. All but services sit behind smart pointers that the accessors
 * dereference without a null check, so each must be filled before its accessor is called; services
 * is a plain member and exists from construction. Quit and CancelQuit only set and clear one flag,
 * so the last call made before the flag is read wins.
 */
#pragma once
// The desktop platform over SDL: owns the window, the OpenGL ES context and every seam, and runs
// the paced frame loop.
#include <SDL.h>

#include <chrono>

#include "platform/common/ContentFiles.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopGraphics.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopScreen.h"
#include "platform/desktop/DesktopServices.h"

namespace Platform {

class SdlPlatform : public DesktopPlatform {
public:
    explicit SdlPlatform(const DesktopOptions& options);
    ~SdlPlatform() override;

    IScreen& Screen() override { return *screen; }
    IGraphics& Graphics() override { return *graphics; }
    IAudio& Audio() override { return *audio; }
    IInput& Input() override { return *input; }
    IFiles& Files() override { return *files; }
    IServices& Services() override { return services; }

    int Run(IApp& app) override;
    void Quit() override { quitRequested = true; }
    void CancelQuit() override { quitRequested = false; }

    int Step(IApp& app, int frames) override;
    std::vector<float> RenderAudio(int frames) override;
    void FinishGpu() override { graphics->Finish(); }

private:
    void Start(IApp& app);
    void RunFrame(IApp& app, float seconds);
    void PumpEvents(IApp& app);
    void SwapIfShown();
    /// Writes to the platform's log.
    std::function<void(std::string_view)> Log();

    DesktopOptions options;
    DesktopServices services;
    // The window and context are raw SDL handles, so destroying the members does not release them.
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<DesktopScreen> screen;
    std::unique_ptr<DesktopGraphics> graphics;
    std::unique_ptr<DesktopInput> input;
    std::unique_ptr<IAudio> audio;
    // A plain pointer that owns nothing; the audio object's lifetime is held by the smart pointer
    // above.
    DesktopAudio* deviceAudio = nullptr;
    std::unique_ptr<ContentFiles> files;
    IApp* started = nullptr;
    bool quitRequested = false;
    bool finished = false;
    bool minimised = false;
};

}  // namespace Platform
