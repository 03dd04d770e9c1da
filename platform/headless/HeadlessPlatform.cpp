/*
 * Drives an app by a fixed time step instead of a real clock. Start binds the app and calls
 * OnStart, then Run or Step calls RunFrame until a quit is confirmed. RunFrame delivers queued
 * lifecycle events, matches the graphics to the screen size, takes the next input snapshot, calls
 * the app, ends the frame and advances audio and services by the same step. Scripted events
 * gathered between frames thus reach the app in the next one.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

namespace Platform {
namespace {

HeadlessServices::Settings ServiceSettings(const HeadlessOptions& o) {
    HeadlessServices::Settings s;
    s.Seed = o.Seed;
    s.DevelopmentEnvironment = o.DevelopmentEnvironment;
    s.EchoLog = o.EchoLog;
    s.WallClockStart = o.WallClockStart;
    s.UrlResult = o.UrlResult;
    s.PhoneResult = o.PhoneResult;
    s.BuildInformation = o.BuildInformation;
    return s;
}

// An explicit folder wins over the environment variable; with neither, the path is empty.
std::filesystem::path ContentFolder(const HeadlessOptions& o) {
    if (!o.ContentRoot.empty()) return o.ContentRoot;
    if (const char* env = std::getenv("BROLLOVIA_CONTENT")) return env;
    return {};
}

// create_directory returns true only when it made the folder, so a name already in use leads to
// another random try, up to 100. The folder the destructor deletes is therefore one made here.
std::filesystem::path MakeTemporaryFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = base / ("brollovia-user-" + std::to_string(device()));
        if (std::filesystem::create_directory(candidate, error)) return candidate;
    }
    throw std::runtime_error("cannot create a temporary user data folder in " + base.string());
}

}  // namespace

// At least one frame is kept, because EndFrame reuses the back of the list and needs one there.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& o)
    : options(o),
      screen(o.Width, o.Height, o.NativeWidth > 0 ? o.NativeWidth : o.Width,
             o.NativeHeight > 0 ? o.NativeHeight : o.Height, o.Dpi),
      graphics(o.Width, o.Height, std::max<std::size_t>(o.FramesKept, 1), o.DrawPixels),
      audio(o.AudioAvailable),
      input(o.TouchOnly),
      services(ServiceSettings(o)) {
    // Written as a negated test so that NaN is refused along with zero and negative steps.
    if (!(o.StepSeconds > 0)) throw std::invalid_argument("the headless time step must be positive");
    // The temporary folder is made on the first request and remembered, so later requests get the
    // same one and a run that never asks creates none.
    files = std::make_unique<ContentFiles>(ContentFolder(o), [this] {
        if (!options.UserDataFolder.empty()) return options.UserDataFolder;
        if (temporaryUserData.empty()) temporaryUserData = MakeTemporaryFolder();
        return temporaryUserData;
    });
}

HeadlessPlatform::~HeadlessPlatform() {
    // Background work is waited for first, so that it is over before the folder goes.
    services.WaitForAsync();
    if (!temporaryUserData.empty()) {
        std::error_code error;
        // The error code overload reports a failed removal without throwing out of the destructor.
        std::filesystem::remove_all(temporaryUserData, error);
    }
}

double HeadlessPlatform::ElapsedSeconds() const { return elapsedSeconds; }

void HeadlessPlatform::Start(IApp& started) {
    // The app is never unset, so one platform serves one app, even after it has finished.
    if (app != nullptr) throw std::logic_error("the headless platform has already started an app");
    app = &started;
    app->OnStart();
}

int HeadlessPlatform::Run(IApp& started) {
    Start(started);
    while (!finished) RunFrame();
    return 0;
}

int HeadlessPlatform::Step(int frames) {
    if (app == nullptr) throw std::logic_error("Step before Start");
    int ran = 0;
    // If the app quits in the third frame of Step(10), the result is 3; later calls return 0.
    for (; ran < frames && !finished; ++ran) RunFrame();
    return ran;
}

void HeadlessPlatform::RunFrame() {
    // The list is taken out before delivery, so an event queued by a callback waits for the next
    // frame and does not disturb this loop.
    auto pending = std::move(lifecycle);
    lifecycle.clear();
    for (auto& deliver : pending) deliver(*app);

    // The app may have switched full screen in the last frame, which changes the screen's size but
    // not the graphics buffers.
    if (graphics.Width() != screen.Width() || graphics.Height() != screen.Height()) {
        graphics.Resize(screen.Width(), screen.Height());
    }
    // Counted before the app runs, so the first frame is recorded as 1 and sounds started in
    // OnStart carry 0.
    ++frameCount;
    graphics.SetFrameIndex(frameCount);
    audio.SetFrameIndex(frameCount);
    graphics.BeginLoopFrame();
    input.Events().NextFrame();
    elapsedSeconds += static_cast<double>(options.StepSeconds);
    app->OnFrame(options.StepSeconds);
    // An app that ended the frame itself must not have it ended and recorded a second time.
    if (!graphics.EndedThisFrame()) graphics.EndFrame();
    audio.Advance(options.StepSeconds);
    services.SetElapsed(ElapsedSeconds());
    if (quitRequested) {
        app->OnQuit();
        // OnQuit may call CancelQuit, so the flag is read again; if it was cleared, the loop goes
        // on.
        if (quitRequested) finished = true;
    }
}

void HeadlessPlatform::SetStepSeconds(float seconds) {
    if (!(seconds > 0)) throw std::invalid_argument("the headless time step must be positive");
    options.StepSeconds = seconds;
}

int HeadlessPlatform::PlugPad(std::string name) {
    int id = nextPadId++;
    input.Events().PadAdded(id, std::move(name));
    return id;
}

void HeadlessPlatform::LoseFocus() {
    // Input learns of the loss at once, while the app's OnFocus waits for the start of the next
    // frame.
    input.Events().FocusLost();
    lifecycle.push_back([](IApp& a) { a.OnFocus(false); });
}

void HeadlessPlatform::GainFocus() {
    lifecycle.push_back([](IApp& a) { a.OnFocus(true); });
}

void HeadlessPlatform::SetPaused(bool paused) {
    lifecycle.push_back([paused](IApp& a) { a.OnPause(paused); });
}

void HeadlessPlatform::Resize(int width, int height) {
    screen.Resize(width, height);
    // Uses the size the screen reports, which in full screen is the native one and not the
    // arguments.
    graphics.Resize(screen.Width(), screen.Height());
}

const RecordedFrame& HeadlessPlatform::LastFrame() const {
    if (graphics.Frames().empty()) throw std::logic_error("no frame has ended yet");
    return graphics.Frames().back();
}

std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(const HeadlessOptions& options) {
    return std::make_unique<HeadlessPlatform>(options);
}

}  // namespace Platform
