#pragma once
// The desktop screen: the window's drawable, its display and the frame-rate settings.
#include <SDL.h>

#include "platform/Platform.h"

namespace Platform {

class DesktopScreen : public IScreen {
public:
    explicit DesktopScreen(SDL_Window* window) : window(window) {}

    int Width() const override;
    int Height() const override;
    float Dpi() const override;
    bool FullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    int NativeWidth() const override;
    int NativeHeight() const override;
    int TargetFrameRate() const override { return frameRate; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void SetVSync(int count) override;

private:
    SDL_Window* window;
    int frameRate = 60;
};

}  // namespace Platform
