#include "platform/desktop/DesktopScreen.h"

#include <algorithm>

namespace Platform {

int DesktopScreen::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int DesktopScreen::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

float DesktopScreen::Dpi() const {
    float diagonal = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal > 0 ? diagonal : 0;
}

bool DesktopScreen::FullScreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

void DesktopScreen::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int DesktopScreen::NativeWidth() const {
    SDL_DisplayMode mode;
    int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.w : Width();
}

int DesktopScreen::NativeHeight() const {
    SDL_DisplayMode mode;
    int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    return SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.h : Height();
}

void DesktopScreen::SetVSync(int count) {
    if (SDL_GL_SetSwapInterval(std::clamp(count, 0, 4)) != 0 && count > 1) SDL_GL_SetSwapInterval(1);
}

}  // namespace Platform
