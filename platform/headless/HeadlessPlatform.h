#pragma once
// The headless back end: no window, a fixed time step, scripted input, recorded draws and sounds.
#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/Platform.h"
#include "platform/common/ContentFiles.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessScreen.h"
#include "platform/headless/HeadlessServices.h"

namespace Platform {

struct HeadlessOptions {
    int Width = 1280;
    int Height = 720;
    /// The display's own size, taken in full screen; 0 means the window size.
    int NativeWidth = 0;
    int NativeHeight = 0;
    float Dpi = 200;
    float StepSeconds = 1.0f / 60.0f;
    bool DevelopmentEnvironment = true;
    /// The device has a touch screen and nothing else, as a phone; off, it is a desktop.
    bool TouchOnly = false;
    std::uint32_t Seed = 1;
    bool AudioAvailable = true;
    /// Packaged content; empty means the folder named by BROLLOVIA_CONTENT, if any.
    std::filesystem::path ContentRoot{};
    /// The user's data folder; empty means a fresh temporary folder, removed afterwards.
    std::filesystem::path UserDataFolder{};
    /// How many ended frames stay recorded.
    std::size_t FramesKept = 16;
    /// Turn the recorded draws into pixels. Off, a frame costs little and reading the screen or a
    /// render target throws.
    bool DrawPixels = true;
    /// Log lines also go to standard error.
    bool EchoLog = false;
    std::chrono::system_clock::time_point WallClockStart{std::chrono::seconds{1767225600}};
    ServiceResult UrlResult = ServiceResult::Done;
    /// What the phone-only services answer; Done gives BuildInformation as the build text.
    ServiceResult PhoneResult = ServiceResult::NotAvailable;
    std::string BuildInformation{};
};

class HeadlessPlatform : public IPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});
    ~HeadlessPlatform() override;

    IScreen& Screen() override { return screen; }
    IGraphics& Graphics() override { return graphics; }
    IAudio& Audio() override { return audio; }
    IInput& Input() override { return input; }
    IFiles& Files() override { return *files; }
    IServices& Services() override { return services; }

    /// Starts the app and runs frames until it quits; returns 0.
    int Run(IApp& started) override;
    void Quit() override { quitRequested = true; }
    void CancelQuit() override { quitRequested = false; }

    /// Starts the app (OnStart) without running frames.
    void Start(IApp& started);
    /// Runs up to `frames` frames of the started app; returns how many ran before it quit.
    int Step(int frames = 1);
    bool Finished() const { return finished; }
    /// The time step of the frames to come, as when the machine stalls.
    void SetStepSeconds(float seconds);
    /// Frames run so far.
    std::uint64_t FrameCount() const { return frameCount; }
    double ElapsedSeconds() const;

    // Scripted input for the next frame. Positions are device pixels, origin bottom left.
    void KeyDown(Key key) { input.Events().KeyDown(key); }
    void KeyUp(Key key) { input.Events().KeyUp(key); }
    void MouseMove(float x, float y) { input.Events().MouseMove(x, y); }
    void MouseLeave() { input.Events().MouseLeave(); }
    void MouseButton(int button, bool down) { input.Events().MouseButton(button, down); }
    void MouseWheel(float amount) { input.Events().MouseWheel(amount); }
    void TouchDown(int id, float x, float y) { input.Events().TouchDown(id, x, y); }
    void TouchMove(int id, float x, float y) { input.Events().TouchMove(id, x, y); }
    void TouchUp(int id, float x, float y) { input.Events().TouchUp(id, x, y); }
    void TouchCancel(int id) { input.Events().TouchCancel(id); }
    /// Plugs in a pad; returns its id.
    int PlugPad(std::string name);
    void UnplugPad(int id) { input.Events().PadRemoved(id); }
    void PadAxisMoved(int id, PadAxis axis, float value) { input.Events().PadAxisMoved(id, axis, value); }
    void PadButton(int id, Pad::Button button, bool down) { input.Events().PadButton(id, button, down); }
    /// The next frame's input is exactly this.
    void SetNextFrame(const InputFrame& frame) { input.Events().ReplaceNextFrame(frame); }
    void FinishTextEntry(std::string_view text) { input.FinishTextEntry(text); }
    void CancelTextEntry() { input.CancelTextEntry(); }

    // What the OS does, delivered before the next frame.
    void LoseFocus();
    void GainFocus();
    void SetPaused(bool paused);
    /// The user closes the window: OnQuit runs after the next frame, which ends the loop.
    void RequestQuit() { quitRequested = true; }
    void Resize(int width, int height);

    // Inspection.
    HeadlessGraphics& RecordedGraphics() { return graphics; }
    HeadlessAudio& RecordedAudio() { return audio; }
    HeadlessInput& ScriptedInput() { return input; }
    HeadlessServices& RecordedServices() { return services; }
    HeadlessScreen& ScriptedScreen() { return screen; }
    const std::vector<RecordedFrame>& Frames() const { return graphics.Frames(); }
    /// The last ended frame; throws std::logic_error when none has ended yet.
    const RecordedFrame& LastFrame() const;
    const std::vector<RecordedSound>& Sounds() const { return audio.Started(); }
    std::vector<std::string> LogLines() const { return services.LogLines(); }

private:
    void RunFrame();

    HeadlessOptions options;
    HeadlessScreen screen;
    HeadlessGraphics graphics;
    HeadlessAudio audio;
    HeadlessInput input;
    HeadlessServices services;
    std::unique_ptr<ContentFiles> files;
    std::filesystem::path temporaryUserData;
    IApp* app = nullptr;
    bool quitRequested = false;
    bool finished = false;
    std::uint64_t frameCount = 0;
    double elapsedSeconds = 0;
    int nextPadId = 1;
    std::vector<std::function<void(IApp&)>> lifecycle;
};

/// A headless platform owned by the caller.
std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(const HeadlessOptions& options = {});

}  // namespace Platform
