/*
 * Answers questions about the window by measuring it afresh at each call, so a resize needs no
 * notice here. Sizes and the full-screen state come through the replaceable measure function,
 * while density and the setters for full screen and vertical sync go to SDL directly.
 */
#include "platform/desktop/DesktopScreen.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

WindowMetrics Measure(SDL_Window* window) {
    WindowMetrics m;
    SDL_GetWindowSize(window, &m.WindowWidth, &m.WindowHeight);
    SDL_GL_GetDrawableSize(window, &m.DrawableWidth, &m.DrawableHeight);
    SDL_DisplayMode mode;
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    // On failure the desktop size stays 0, and NativeWidth and NativeHeight then answer with the
    // drawable's size.
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        m.DesktopWidth = mode.w;
        m.DesktopHeight = mode.h;
    }
    m.FullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    return m;
}

/// A length of the display's mode in the drawable's pixels: scaled as the window is.
int InPixels(int desktop, int window, int drawable) {
    if (window <= 0) return desktop;
    // A mode 1920 wide, with a window 1280 wide and a drawable 2560 wide, gives 3840.
    return static_cast<int>(std::lround(static_cast<double>(desktop) * drawable / window));
}

}  // namespace

DesktopScreen::DesktopScreen(SDL_Window* window) : window(window), measure([window] { return Measure(window); }) {}

int DesktopScreen::Width() const { return measure().DrawableWidth; }

int DesktopScreen::Height() const { return measure().DrawableHeight; }

float DesktopScreen::Dpi() const {
    float diagonal = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    // A result of 0 means that the density is not known.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal > 0 ? diagonal : 0;
}

bool DesktopScreen::FullScreen() const { return measure().FullScreen; }

void DesktopScreen::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int DesktopScreen::NativeWidth() const {
    const WindowMetrics m = measure();
    return m.DesktopWidth > 0 ? InPixels(m.DesktopWidth, m.WindowWidth, m.DrawableWidth) : m.DrawableWidth;
}

int DesktopScreen::NativeHeight() const {
    const WindowMetrics m = measure();
    return m.DesktopHeight > 0 ? InPixels(m.DesktopHeight, m.WindowHeight, m.DrawableHeight) : m.DrawableHeight;
}

void DesktopScreen::SetVSync(int count) {
    // A driver may refuse to wait for several refreshes, so a refused count above 1 falls back to
    // 1.
    if (SDL_GL_SetSwapInterval(std::clamp(count, 0, 4)) != 0 && count > 1) SDL_GL_SetSwapInterval(1);
}

}  // namespace Platform
