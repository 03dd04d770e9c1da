/*
 * Runs one game on either of two platforms behind a common back end class, feeding it input and
 * frame times. The constructor picks the back end, makes it the current platform, builds the host
 * and app on it and starts the game; the destructor takes these down in the opposite order. Input
 * goes to the back end at once, and most kinds are also noted in a pending list that the next
 * frame empties. Step runs frames one by one, adds up their game time and chooses the length of
 * the frame to follow, which only the headless back end obeys.
 */
#include "tests/playtest/Session.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/host/EngineHostApp.h"
#include "game/host/BrolloEngineHost.h"
#include "platform/Image.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/launch/Folders.h"

namespace Playtest {

namespace {

std::filesystem::path ContentFolder(const SessionOptions& options) {
    return options.Content.empty() ? TestLaunch::ProgramFolder() / "content" : options.Content;
}

// The words passed in open the message, so they must end in a verb: "pads are" becomes "pads are
// played headless only".
[[noreturn]] void HeadlessOnly(const std::string& what) { throw std::invalid_argument(what + " played headless only"); }

/// Where both back ends keep the save file below the user data folder.
std::filesystem::path GameDataFolder(const SessionOptions& options) {
    return options.UserData / "Harvelin" / "Brollovia";
}

}  // namespace

// What Session needs of a platform. The pure functions are those both back ends supply; the ones
// with a throwing body stop a play that asks the desktop for a pad or a resize, instead of letting
// it run on as if that had happened.
class Session::Backend {
public:
    virtual ~Backend() = default;
    virtual Platform::IPlatform& Current() = 0;
    virtual void Start(Platform::IApp& app) = 0;
    virtual int Step(Platform::IApp& app, int frames) = 0;
    virtual void KeyDown(Platform::Key key) = 0;
    virtual void KeyUp(Platform::Key key) = 0;
    virtual void MouseMove(float x, float y) = 0;
    virtual void MouseButton(bool down) = 0;
    // The phase is 0 for a finger going down, 1 for a move and 2 for a lift.
    virtual void Touch(int id, float x, float y, int phase) = 0;
    virtual void RequestQuit() = 0;
    virtual void PadAxis(Platform::PadAxis, float) { HeadlessOnly("pads are"); }
    virtual void PadButton(Platform::Pad::Button, bool) { HeadlessOnly("pads are"); }
    virtual void Resize(int, int) { HeadlessOnly("resizing is"); }
    virtual void Focus(bool) { HeadlessOnly("focus is"); }
    virtual void Pause(bool) { HeadlessOnly("pausing is"); }
    virtual void SetFrameSeconds(float) { HeadlessOnly("long frames are"); }
    /// The desktop always draws.
    virtual void DrawPixels(bool) {}
    virtual const std::vector<std::string>& LogLines() = 0;
};

// Positions pass through unchanged here, while the desktop back end has to turn them into SDL's
// own coordinates.
class Session::HeadlessBackend : public Session::Backend {
public:
    explicit HeadlessBackend(const SessionOptions& options) {
        Platform::HeadlessOptions headless;
        headless.Width = options.Width;
        headless.Height = options.Height;
        headless.Seed = options.Seed;
        headless.DevelopmentEnvironment = options.DevelopmentEnvironment;
        headless.TouchOnly = options.TouchOnly;
        // This holds only while the game starts: the Session constructor then calls NextStep,
        // which sets the step of the first frame.
        headless.StepSeconds = options.Frames.Jitter ? FrameTimes::Longest : options.Frames.Fixed;
        headless.ContentRoot = ContentFolder(options);
        headless.UserDataFolder = GameDataFolder(options);
        headless.FramesKept = 2;
        headless.DrawPixels = options.DrawPixels;
        // Missing parent folders are made too. A folder left by an earlier session is no error,
        // and the files in it stay.
        std::filesystem::create_directories(headless.UserDataFolder);
        platform = std::make_unique<Platform::HeadlessPlatform>(headless);
    }
    Platform::IPlatform& Current() override { return *platform; }
    void Start(Platform::IApp& app) override { platform->Start(app); }
    int Step(Platform::IApp&, int frames) override { return platform->Step(frames); }
    void KeyDown(Platform::Key key) override { platform->KeyDown(key); }
    void KeyUp(Platform::Key key) override { platform->KeyUp(key); }
    void MouseMove(float x, float y) override { platform->MouseMove(x, y); }
    void MouseButton(bool down) override { platform->MouseButton(0, down); }
    void Touch(int id, float x, float y, int phase) override {
        if (phase == 0) platform->TouchDown(id, x, y);
        if (phase == 1) platform->TouchMove(id, x, y);
        if (phase == 2) platform->TouchUp(id, x, y);
    }
    void RequestQuit() override { platform->RequestQuit(); }
    void PadAxis(Platform::PadAxis axis, float value) override { platform->PadAxisMoved(Pad(), axis, value); }
    void Resize(int width, int height) override { platform->Resize(width, height); }
    void Focus(bool focused) override {
        if (focused)
            platform->GainFocus();
        else
            platform->LoseFocus();
    }
    void Pause(bool paused) override { platform->SetPaused(paused); }
    void SetFrameSeconds(float seconds) override { platform->SetStepSeconds(seconds); }
    void DrawPixels(bool on) override { platform->RecordedGraphics().SetDrawPixels(on); }
    void PadButton(Platform::Pad::Button button, bool down) override { platform->PadButton(Pad(), button, down); }
    const std::vector<std::string>& LogLines() override {
        // The lines are stored in a member so that a reference can be returned. The next call
        // overwrites them, so a caller who wants to compare two moments must copy the first.
        lines = platform->LogLines();
        return lines;
    }

private:
    // Plugs the pad in at the first pad input and reuses its id from then on, with 0 standing for
    // "none yet". A play that sends no pad input therefore runs with no pad from here.
    int Pad() {
        if (padId == 0) padId = platform->PlugPad("Playtest Pad");
        return padId;
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    std::vector<std::string> lines;
    int padId = 0;
};

/// The desktop platform behind a thin wrapper that keeps the log and fixes the random seed; input
/// arrives as SDL events, exactly as a user's would.
class Session::DesktopBackend : public Session::Backend, public Platform::IPlatform, public Platform::IServices {
public:
    explicit DesktopBackend(const SessionOptions& options) : seed(options.Seed) {
        std::filesystem::create_directories(GameDataFolder(options));
        // The desktop platform finds the user's data folder through XDG_DATA_HOME.
        ::setenv("XDG_DATA_HOME", options.UserData.c_str(), 1);
        Platform::DesktopOptions desktop;
        desktop.Width = options.Width;
        desktop.Height = options.Height;
        desktop.Hidden = true;
        desktop.ContentRoot = ContentFolder(options);
        // The platform is made after the variable is set, so it cannot pick up the old value. The
        // variable belongs to the whole process and keeps this value after the session ends.
        platform = Platform::CreateDesktopPlatform(desktop);
    }

    // Returns the wrapper and not the inner platform. The game then gets its services from this
    // object too, which is how its log lines are kept and its seed is fixed.
    Platform::IPlatform& Current() override { return *this; }
    // Nothing to start ahead of time: this platform is given the app anew with each Step.
    void Start(Platform::IApp&) override {}
    int Step(Platform::IApp& app, int frames) override { return platform->Step(app, frames); }

    void KeyDown(Platform::Key key) override { PushKey(key, true); }
    void KeyUp(Platform::Key key) override { PushKey(key, false); }
    // SDL counts y from the top and Session from the bottom, so y is flipped: in a window 720
    // high, 700 becomes 20. Fractions are cut off, as SDL's mouse events hold whole pixels. The
    // position is kept for the button events.
    void MouseMove(float x, float y) override {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<int>(x);
        event.motion.y = static_cast<int>(static_cast<float>(Screen().Height()) - y);
        mouseX = event.motion.x;
        mouseY = event.motion.y;
        SDL_PushEvent(&event);
    }
    // A button event carries a position of its own, so the last one moved to is repeated. Before
    // any move that is 0, 0, the top left corner.
    void MouseButton(bool down) override {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = mouseX;
        event.button.y = mouseY;
        SDL_PushEvent(&event);
    }
    // SDL gives finger positions as fractions of the window, from the top left. In a window of
    // 1280 by 720, the point 320, 180 from the bottom left becomes 0.25, 0.75.
    void Touch(int id, float x, float y, int phase) override {
        SDL_Event event{};
        event.type = phase == 0 ? SDL_FINGERDOWN : phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
        event.tfinger.fingerId = id;
        event.tfinger.x = x / static_cast<float>(Screen().Width());
        event.tfinger.y = 1 - y / static_cast<float>(Screen().Height());
        SDL_PushEvent(&event);
    }
    void RequestQuit() override {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
    const std::vector<std::string>& LogLines() override { return lines; }

    // The platform, passed through.
    Platform::IScreen& Screen() override { return platform->Screen(); }
    Platform::IGraphics& Graphics() override { return platform->Graphics(); }
    Platform::IAudio& Audio() override { return platform->Audio(); }
    Platform::IInput& Input() override { return platform->Input(); }
    Platform::IFiles& Files() override { return platform->Files(); }
    Platform::IServices& Services() override { return *this; }
    int Run(Platform::IApp& app) override { return platform->Run(app); }
    void Quit() override { platform->Quit(); }
    void CancelQuit() override { platform->CancelQuit(); }

    // Its services, with the log kept and the seed fixed.
    std::chrono::steady_clock::time_point Now() const override { return Inner().Now(); }
    std::chrono::system_clock::time_point WallClock() const override { return Inner().WallClock(); }
    std::uint32_t RandomSeed() const override { return seed; }
    void Log(std::string_view line) override {
        lines.emplace_back(line);
        Inner().Log(line);
    }
    Platform::ServiceResult OpenURL(std::string_view url) override { return Inner().OpenURL(url); }
    int ProcessorCount() const override { return Inner().ProcessorCount(); }
    void RunAsync(std::function<void()> action) override { Inner().RunAsync(std::move(action)); }
    bool IsDevelopmentEnvironment() const override { return Inner().IsDevelopmentEnvironment(); }
    Platform::ServiceResult SendIntent(std::string_view action, std::string_view text) override {
        return Inner().SendIntent(action, text);
    }
    Platform::ServiceResult BuildInformation(std::string& out) const override { return Inner().BuildInformation(out); }
    Platform::ServiceResult SocialSignIn() override { return Inner().SocialSignIn(); }

private:
    Platform::IServices& Inner() const { return platform->Services(); }

    // Fills in both the physical key and the symbol that the current layout gives it. A key
    // without a scancode here throws before anything is pushed.
    void PushKey(Platform::Key key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = Scancode(key);
        event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
        SDL_PushEvent(&event);
    }

    static SDL_Scancode Scancode(Platform::Key key) {
        using Platform::Key;
        // SDL numbers its letters in a row from A, so a letter is found by its distance from A: C
        // is 2 further on. This needs Platform::Key to list its letters in the same order.
        const int code = static_cast<int>(key);
        if (key >= Key::A && key <= Key::Z)
            return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (code - static_cast<int>(Key::A)));
        switch (key) {
            case Key::Left:
                return SDL_SCANCODE_LEFT;
            case Key::Right:
                return SDL_SCANCODE_RIGHT;
            case Key::Up:
                return SDL_SCANCODE_UP;
            case Key::Down:
                return SDL_SCANCODE_DOWN;
            case Key::Enter:
                return SDL_SCANCODE_RETURN;
            case Key::Escape:
                return SDL_SCANCODE_ESCAPE;
            case Key::Space:
                return SDL_SCANCODE_SPACE;
            case Key::Tab:
                return SDL_SCANCODE_TAB;
            default:
                throw std::invalid_argument("the playtester does not type this key");
        }
    }

    std::unique_ptr<Platform::DesktopPlatform> platform;
    std::uint32_t seed;
    int mouseX = 0;
    int mouseY = 0;
    std::vector<std::string> lines;
};

// Reads what ToString writes. "60" gives a step of 1/60 second, "0.1" is taken as it is, and "1"
// means one second either way. Text that does not begin with a number makes std::stof throw; with
// "jitter", Fixed keeps its default and goes unused by NextStep.
FrameTimes FrameTimes::Parse(const std::string& text) {
    FrameTimes times;
    if (text == "jitter") {
        times.Jitter = true;
        return times;
    }
    const float value = std::stof(text);
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(value > 0)) throw std::invalid_argument("frame times must be positive: " + text);
    // Below 1 it is seconds, above it frames a second.
    times.Fixed = value < 1 ? value : 1 / value;
    return times;
}

// Gives a whole rate where there is one, otherwise the step in seconds: 0.1 becomes "10", while
// 0.03, about 33.3 frames a second, becomes "0.030000". Parse turns either back into nearly the
// same step.
std::string FrameTimes::ToString() const {
    if (Jitter) return "jitter";
    const float perSecond = 1 / Fixed;
    // Turning a rate into a float step and back can miss the whole number by a little, hence the
    // tolerance.
    if (std::fabs(perSecond - std::round(perSecond)) < 1e-3f)
        return std::to_string(static_cast<int>(std::round(perSecond)));
    return std::to_string(Fixed);
}

// The frame times have their own generator, seeded from the session's seed, so the same seed and
// the same calls give the same jitter. The fixed pattern makes its seed differ from the number
// given to the game: seed 1 becomes 0x5eedf00c.
Session::Session(const SessionOptions& options)
    : frameTimes(options.Frames), frameRandom(options.Seed ^ 0x5eedf00du), headless(!options.RealGraphics) {
    if (options.RealGraphics)
        backend = std::make_unique<DesktopBackend>(options);
    else
        backend = std::make_unique<HeadlessBackend>(options);
    // Set before the host and the app are built, so that a platform is in place for whatever they
    // look up while being constructed.
    Platform::SetCurrent(&backend->Current());
    host = std::make_unique<Brollo::BrolloEngineHost>();
    app = std::make_unique<Jexora::EngineHostApp>(*host);
    backend->Start(*app);
    NextStep();
}

// The app goes before the host it was built on, and both go while the back end still exists. The
// current platform is cleared before the back end is destroyed, so it does not point at a dead
// object.
Session::~Session() {
    app.reset();
    host.reset();
    Platform::SetCurrent(nullptr);
    backend.reset();
}

// Asks the back end for one frame at a time, because each frame may have a different step. A count
// of 0 runs nothing and only reports whether the game is still going.
bool Session::Step(int count) {
    for (int i = 0; i < count && !finished; ++i) {
        const int ran = backend->Step(*app, 1);
        // Cleared only after the frame has run, so PendingInput still shows what the frame is
        // about to receive until then.
        pending.clear();
        frames += static_cast<std::uint64_t>(ran);
        // The game takes no frame longer than a slow machine's; a longer one is that much game time.
        last = std::min(next, FrameTimes::Longest);
        // An override of 0.5 seconds thus adds only 0.1 here.
        seconds += last;
        // Fewer than the one frame asked for means the game has quit. Later calls then run
        // nothing.
        if (ran < 1) finished = true;
        NextStep();
    }
    return !finished;
}

// Runs at least one frame, even for a span of zero, and overshoots by up to one step: 0.25 seconds
// at a fixed 0.1 takes three frames. A game that quits on the way gives false.
bool Session::StepSeconds(float span) {
    const double until = seconds + span;
    do {
        if (!Step()) return false;
    } while (seconds < until);
    return true;
}

// An override comes before jitter, and jitter before the fixed step. The desktop keeps its own
// time, so there the step stays at its initial 1/60 and Seconds counts 1/60 for each frame,
// whatever the frame really took.
void Session::NextStep() {
    if (!headless) return;
    if (overridden)
        next = *overridden;
    else if (frameTimes.Jitter)
        next = std::uniform_real_distribution<float>(FrameTimes::Shortest, FrameTimes::Longest)(frameRandom);
    else
        next = frameTimes.Fixed;
    backend->SetFrameSeconds(next);
}

void Session::KeyDown(Platform::Key key) {
    pending.push_back({SentInput::Kind::KeyDown, static_cast<int>(key)});
    backend->KeyDown(key);
}
void Session::KeyUp(Platform::Key key) {
    pending.push_back({SentInput::Kind::KeyUp, static_cast<int>(key)});
    backend->KeyUp(key);
}
// The frame between the two events lets the game see the key held, and the last one lets it see
// the release before the caller sends more. It takes two frames of game time, and a caller learns
// from Finished whether the game quit meanwhile.
void Session::Press(Platform::Key key) {
    KeyDown(key);
    Step();
    KeyUp(key);
    Step();
}
// The position is remembered because MouseButton is given none but notes one in the pending list.
void Session::MouseMove(float x, float y) {
    mouseX = x;
    mouseY = y;
    pending.push_back({SentInput::Kind::MouseMove, -1, x, y});
    backend->MouseMove(x, y);
}
void Session::MouseButton(bool down) {
    pending.push_back({down ? SentInput::Kind::MouseDown : SentInput::Kind::MouseUp, -1, mouseX, mouseY});
    backend->MouseButton(down);
}
void Session::TouchDown(int id, float x, float y) {
    pending.push_back({SentInput::Kind::TouchDown, id, x, y});
    backend->Touch(id, x, y, 0);
}
void Session::TouchMove(int id, float x, float y) {
    pending.push_back({SentInput::Kind::TouchMove, id, x, y});
    backend->Touch(id, x, y, 1);
}
void Session::TouchUp(int id, float x, float y) {
    pending.push_back({SentInput::Kind::TouchUp, id, x, y});
    backend->Touch(id, x, y, 2);
}
// Quitting, stick moves, resizing and pausing go straight to the back end and leave no entry in
// the pending list.
void Session::RequestQuit() { backend->RequestQuit(); }
void Session::PadAxis(Platform::PadAxis axis, float value) { backend->PadAxis(axis, value); }
void Session::Resize(int width, int height) { backend->Resize(width, height); }
// Losing the focus is noted as pending; gaining it back is not.
void Session::Focus(bool focused) {
    if (!focused) pending.push_back({SentInput::Kind::FocusLost});
    backend->Focus(focused);
}
void Session::Pause(bool paused) { backend->Pause(paused); }
// Replaces the step already chosen for the next frame, so the override counts from that frame on.
void Session::SetFrameSeconds(float step) {
    overridden = step;
    NextStep();
}
// Without an override the chosen step must stay: choosing again would use up a jitter draw and
// shift all the steps after it.
void Session::PlayFrameSeconds() {
    if (!overridden) return;
    overridden.reset();
    NextStep();
}
void Session::DrawPixels(bool on) { backend->DrawPixels(on); }
void Session::PadButton(Platform::Pad::Button button, bool down) {
    pending.push_back({down ? SentInput::Kind::PadDown : SentInput::Kind::PadUp, static_cast<int>(button)});
    backend->PadButton(button, down);
}

// An empty picture is refused before a file is created. A file that cannot be opened leaves the
// stream failed, so the write does nothing and the result is false.
bool Session::SaveShot(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels = Platform().Graphics().ReadScreen(width, height);
    if (pixels.empty() || width <= 0 || height <= 0) return false;
    std::vector<std::uint8_t> png = Platform::EncodePng(width, height, pixels, Platform::RowOrder::TopDown);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

const std::vector<std::string>& Session::LogLines() const { return backend->LogLines(); }
int Session::Width() const { return Platform().Screen().Width(); }
int Session::Height() const { return Platform().Screen().Height(); }
// The host must have its game by the time this is called, as the pointer is followed directly.
Jexora::JexGame& Session::Game() const { return *host->JexGame(); }
// On the desktop this is the wrapper, so lines logged through it are kept as well.
Platform::IPlatform& Session::Platform() const { return backend->Current(); }

}  // namespace Playtest
