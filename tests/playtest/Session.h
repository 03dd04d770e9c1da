#pragma once
// One run of the real game with the real content, for the playtester: on the headless platform, or
// in a hidden desktop window with real OpenGL ES. Input goes in only through the platform.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/common/InputAccumulator.h"

namespace Jexora {
class JexGame;
class EngineHostApp;
}  // namespace Jexora
namespace Brollo {
class BrolloEngineHost;
}

namespace Playtest {

struct SessionOptions {
    /// A hidden desktop window with real OpenGL ES instead of the headless software renderer.
    bool RealGraphics = false;
    int Width = 1280;
    int Height = 720;
    std::uint32_t Seed = 1;
    /// Headless, turn the draws into pixels, for pictures; off, frames cost little.
    bool DrawPixels = false;
    /// The development flag, which maps the keyboard on every build.
    bool DevelopmentEnvironment = true;
    /// Headless, a device whose only input is its touch screen, as a phone; a desktop window never is.
    bool TouchOnly = false;
    /// The user data folder, which holds the save file; it is kept between sessions.
    std::filesystem::path UserData;
    /// The packaged content; empty means "content" beside this program.
    std::filesystem::path Content;
};

class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static constexpr float FrameSeconds = 1.0f / 60.0f;

    /// Runs frames; false once the game has quit.
    bool Step(int count = 1);
    bool StepSeconds(float seconds) { return Step(static_cast<int>(seconds / FrameSeconds) + 1); }
    bool Finished() const { return finished; }
    std::uint64_t Frames() const { return frames; }

    // Input for the next frame. Positions are device pixels with the origin at the bottom left.
    void KeyDown(Platform::Key key);
    void KeyUp(Platform::Key key);
    /// Holds the key for one frame and lets it go in the next.
    void Press(Platform::Key key);
    void MouseMove(float x, float y);
    void MouseButton(bool down);
    void TouchDown(int id, float x, float y);
    void TouchMove(int id, float x, float y);
    void TouchUp(int id, float x, float y);
    /// A pad, plugged in at the first use; the headless platform alone has one.
    void PadAxis(Platform::PadAxis axis, float value);
    void PadButton(Platform::Pad::Button button, bool down);
    // What the system does to a running game; the headless platform alone does them.
    void Resize(int width, int height);
    void Focus(bool focused);
    void Pause(bool paused);
    /// The time step of the frames to come.
    void SetFrameSeconds(float seconds);
    /// Headless, whether the frames to come are turned into pixels (DrawPixels of the options).
    void DrawPixels(bool on);
    /// The user closes the window.
    void RequestQuit();

    /// Saves what the screen shows as a PNG; false when it cannot be read or written.
    bool SaveShot(const std::filesystem::path& file);
    /// Log lines since the start.
    const std::vector<std::string>& LogLines() const;
    int Width() const;
    int Height() const;

    Jexora::JexGame& Game() const;
    Platform::IPlatform& Platform() const;

private:
    class Backend;
    class HeadlessBackend;
    class DesktopBackend;

    std::unique_ptr<Backend> backend;
    std::unique_ptr<Brollo::BrolloEngineHost> host;
    std::unique_ptr<Jexora::EngineHostApp> app;
    bool finished = false;
    std::uint64_t frames = 0;
};

}  // namespace Playtest
