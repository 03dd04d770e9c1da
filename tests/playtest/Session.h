#pragma once
// One run of the real game with the real content, for the playtester: on the headless platform, or
// in a hidden desktop window with real OpenGL ES. Input goes in only through the platform.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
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

/// How long each frame lasts in game time: a fixed step, or steps that jitter between the fastest
/// screen's and a slow machine's from the seed.
struct FrameTimes {
    static constexpr float Shortest = 1.0f / 144.0f;
    static constexpr float Longest = 0.1f;
    float Fixed = 1.0f / 60.0f;
    bool Jitter = false;
    /// "60", "144" or "10" frames a second, "0.1" seconds, or "jitter".
    static FrameTimes Parse(const std::string& text);
    std::string ToString() const;
};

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
    /// Headless, the frame times of the play.
    FrameTimes Frames;
};

/// An input the player sent, as it waits for the next frame. Positions are device pixels.
struct SentInput {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        TouchDown,
        TouchMove,
        TouchUp,
        PadDown,
        PadUp,
        FocusLost
    };
    Kind What;
    int Id = 0;
    float X = 0;
    float Y = 0;
};

class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs frames; false once the game has quit.
    bool Step(int count = 1);
    /// Runs frames until at least that much game time has passed.
    bool StepSeconds(float seconds);
    bool Finished() const { return finished; }
    std::uint64_t Frames() const { return frames; }
    /// Game time run so far, the sum of the frames' steps.
    double Seconds() const { return seconds; }
    /// The game time the last frame took.
    float LastFrameSeconds() const { return last; }
    /// The step of the next frame.
    float NextFrameSeconds() const { return next; }
    /// The longest step the play's frames may take: what a walk and an aim must allow for.
    float LongestFrameSeconds() const { return frameTimes.Jitter ? FrameTimes::Longest : frameTimes.Fixed; }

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
    /// The time step of the frames to come, until PlayFrameSeconds.
    void SetFrameSeconds(float seconds);
    /// Back to the play's own frame times.
    void PlayFrameSeconds();
    /// Headless, whether the frames to come are turned into pixels (DrawPixels of the options).
    void DrawPixels(bool on);
    /// The user closes the window.
    void RequestQuit();

    /// What the player sent since the last frame, in order; the mouse pointer's id is -1.
    const std::vector<SentInput>& PendingInput() const { return pending; }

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
    /// Draws the step of the next frame and hands it to the platform.
    void NextStep();

    bool finished = false;
    std::uint64_t frames = 0;
    double seconds = 0;
    FrameTimes frameTimes;
    std::mt19937 frameRandom;
    std::optional<float> overridden;
    float next = 1.0f / 60.0f;
    float last = 0;
    bool headless = true;
    std::vector<SentInput> pending;
    float mouseX = 0;
    float mouseY = 0;
};

}  // namespace Playtest
