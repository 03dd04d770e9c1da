#pragma once
// The desktop screen: the window's drawable, its display and the frame-rate settings.
#include <SDL.h>

#include <functional>

#include "platform/Platform.h"

namespace Platform {

/// What the window system reports of the window and its display. A scaled display counts the
/// window and the display's mode in screen coordinates but the drawable in pixels.
struct WindowMetrics {
    int WindowWidth = 0, WindowHeight = 0;
    int DrawableWidth = 0, DrawableHeight = 0;
    /// The display's own mode; 0 when it is not known.
    int DesktopWidth = 0, DesktopHeight = 0;
    bool FullScreen = false;
};

class DesktopScreen : public IScreen {
public:
    /// Measures the window through SDL.
    explicit DesktopScreen(SDL_Window* window);
    /// Measures through `measure`, as a display of another scale would report.
    DesktopScreen(SDL_Window* window, std::function<WindowMetrics()> measure)
        : window(window), measure(std::move(measure)) {}

    int Width() const override;
    int Height() const override;
    float Dpi() const override;
    bool FullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    /// The display's mode in drawable pixels, so that it compares with Width and Height.
    int NativeWidth() const override;
    int NativeHeight() const override;
    int TargetFrameRate() const override { return frameRate; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void SetVSync(int count) override;

private:
    SDL_Window* window;
    std::function<WindowMetrics()> measure;
    int frameRate = 60;
};

}  // namespace Platform
