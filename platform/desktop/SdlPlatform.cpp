#include "platform/desktop/SdlPlatform.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/common/TimedAudio.h"

namespace Platform {
namespace {

std::filesystem::path FindContent(const DesktopOptions& options) {
    if (!options.ContentRoot.empty()) return options.ContentRoot;
    if (const char* env = std::getenv("BROLLOVIA_CONTENT"); env != nullptr && *env != '\0') return env;
    std::filesystem::path beside = "content";
    if (char* base = SDL_GetBasePath()) {
        beside = std::filesystem::path(base) / "content";
        SDL_free(base);
    }
    return beside;
}

std::filesystem::path UserFolder() {
    char* path = SDL_GetPrefPath("Harvelin", "Brollovia");
    if (path == nullptr) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

#if defined(__SANITIZE_ADDRESS__)
std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            }
            return 0;
        },
        &names);
    return names;
}

// Keeps the libraries that the OpenGL ES context brought in mapped after SDL lets go of them, so
// that the leak checker can still name their frames at exit.
void PinGraphicsLibraries(const std::vector<std::string>& before) {
    for (const std::string& name : LoadedLibraries()) {
        if (std::find(before.begin(), before.end(), name) == before.end()) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
    }
}
#endif

}  // namespace

SdlPlatform::SdlPlatform(const DesktopOptions& o) : options(o) {
    const std::filesystem::path content = FindContent(o);
    std::error_code error;
    if (!std::filesystem::is_directory(content, error)) {
        throw std::runtime_error("no content folder: " + content.string() + " is not a folder");
    }

#if defined(__SANITIZE_ADDRESS__)
    const std::vector<std::string> librariesBefore = LoadedLibraries();
#endif
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (o.Hidden) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("no display: " + why);
    }
    // Pads are opened before the app loads anything, so their names are known from the start.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        services.Log(std::string("** no game controllers: ") + SDL_GetError());
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RETAINED_BACKING, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window = SDL_CreateWindow("Brollovia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.Width, o.Height, flags);
    if (window == nullptr) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("no display: cannot open a window (" + why + ")");
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        context = SDL_GL_CreateContext(window);
    }
    if (context == nullptr) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw std::runtime_error("no OpenGL ES 2 or 3: " + why);
    }
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);
#if defined(__SANITIZE_ADDRESS__)
    PinGraphicsLibraries(librariesBefore);
#endif

    try {
        screen = std::make_unique<DesktopScreen>(window);
        graphics = std::make_unique<DesktopGraphics>(window, [this] { SwapIfShown(); });
        input = std::make_unique<DesktopInput>(window);
        if (o.AudioLoopback) {
            auto loopback = std::make_unique<DesktopAudio>(true, o.LoopbackRate, Log());
            deviceAudio = loopback.get();
            audio = std::move(loopback);
        } else {
            try {
                auto device = std::make_unique<DesktopAudio>(false, 0, Log());
                deviceAudio = device.get();
                audio = std::move(device);
            } catch (const std::exception& e) {
                services.Log(std::string("** ") + e.what() + "; the game runs silent");
                audio = std::make_unique<TimedAudio>(false);
            }
        }
        files = std::make_unique<ContentFiles>(content, UserFolder);
    } catch (...) {
        input.reset();
        graphics.reset();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw;
    }
}

SdlPlatform::~SdlPlatform() {
    services.WaitForAsync();
    audio.reset();
    input.reset();
    graphics.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

std::function<void(std::string_view)> SdlPlatform::Log() {
    return [this](std::string_view line) { services.Log(line); };
}

void SdlPlatform::SwapIfShown() {
    // Nothing to show while minimised; the loop's pacing still holds the frame rate.
    if (!minimised) SDL_GL_SwapWindow(window);
}

void SdlPlatform::Start(IApp& app) {
    if (started != nullptr) return;
    started = &app;
    app.OnStart();
}

namespace {

/// Whether the key-ups at the head of the queue end in a focus loss. SDL lets go of every key it
/// saw held just before it reports that the window lost the focus, in the same poll; those
/// releases are the loss's, and must not reach the game as the player's.
bool KeyUpsEndInFocusLoss() {
    std::array<SDL_Event, 64> next{};
    const int count =
        SDL_PeepEvents(next.data(), static_cast<int>(next.size()), SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < count; ++i) {
        if (next[i].type == SDL_KEYUP) continue;
        return next[i].type == SDL_WINDOWEVENT && next[i].window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    }
    return false;
}

}  // namespace

void SdlPlatform::PumpEvents(IApp& app) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The focus loss that follows cancels the key instead.
        if (e.type == SDL_KEYUP && KeyUpsEndInFocusLoss()) continue;
        if (input->Handle(e)) continue;
        if (e.type == SDL_QUIT) {
            quitRequested = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input->FocusLost();
                    app.OnFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    app.OnFocus(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (!minimised) {
                        minimised = true;
                        app.OnPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimised) {
                        minimised = false;
                        app.OnPause(false);
                    }
                    break;
                default:
                    break;
            }
        }
    }
}

void SdlPlatform::RunFrame(IApp& app, float seconds) {
    PumpEvents(app);
    graphics->UpdateDrawableSize();
    input->NextFrame();
    graphics->BeginLoopFrame();
    app.OnFrame(seconds);
    if (!graphics->EndedThisFrame()) graphics->EndFrame();
    if (deviceAudio != nullptr) deviceAudio->Update();
    if (auto* timed = dynamic_cast<TimedAudio*>(audio.get())) timed->Advance(seconds);
    if (quitRequested) {
        app.OnQuit();
        if (quitRequested) finished = true;
    }
}

int SdlPlatform::Run(IApp& app) {
    using Clock = std::chrono::steady_clock;
    Start(app);
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
    while (!finished) {
        const int rate = screen->TargetFrameRate() > 0 ? screen->TargetFrameRate() : 60;
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        const Clock::time_point now = Clock::now();
        // Frame time as measured, but never more than a tenth of a second after a stall.
        const float seconds = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        RunFrame(app, seconds > 0 ? seconds : 1.0f / static_cast<float>(rate));
        // Sleep to the next frame's start, so updates keep their rate on fast displays, without
        // vertical sync, and while minimised.
        next += period;
        const Clock::time_point after = Clock::now();
        if (after > next + period * 4) {
            next = after;
        } else {
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

int SdlPlatform::Step(IApp& app, int frames) {
    Start(app);
    int ran = 0;
    const int rate = screen->TargetFrameRate() > 0 ? screen->TargetFrameRate() : 60;
    for (; ran < frames && !finished; ++ran) RunFrame(app, 1.0f / static_cast<float>(rate));
    return ran;
}

std::vector<float> SdlPlatform::RenderAudio(int frames) {
    if (!options.AudioLoopback || deviceAudio == nullptr) return {};
    return deviceAudio->Render(frames);
}

std::unique_ptr<DesktopPlatform> CreateDesktopPlatform(const DesktopOptions& options) {
    return std::make_unique<SdlPlatform>(options);
}

}  // namespace Platform

#if defined(__SANITIZE_ADDRESS__)
// What the graphics driver and SDL keep for the life of the process is not the program's to free.
// The driver's libraries stay mapped (see PinGraphicsLibraries), so the leak checker can name them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLdispatch\nleak:libSDL2\nleak:libEGL\nleak:libgallium\nleak:_dri.so\nleak:libLLVM\n"
           "leak:libglapi\nleak:libGLESv2\nleak:libdrm\nleak:libexpat\n";
}
#endif
