#pragma once
// The loop and screen seam, and the one object that hands out every other seam.
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Services.h"

namespace Platform {

/// What the platform calls back. All calls come on the main thread.
class IApp {
public:
    virtual ~IApp() = default;
    virtual void OnStart() = 0;
    /// One frame: the input snapshot is ready; the app updates, draws and submits. The platform
    /// ends the graphics frame afterwards unless the app called IGraphics::EndFrame itself.
    virtual void OnFrame(float secondsElapsed) = 0;
    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool focused) {}
    /// The user or the OS asked to quit; the loop ends after this frame unless the app calls CancelQuit.
    virtual void OnQuit() {}
};

class IScreen {
public:
    virtual ~IScreen() = default;
    /// Drawable size in device pixels (may differ from the window size on dense screens).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float Dpi() const = 0;  ///< 0 when unknown
    virtual bool FullScreen() const = 0;
    /// The main display's own resolution, for full screen at native size.
    virtual int NativeWidth() const = 0;
    virtual int NativeHeight() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// 0 turns vertical sync off; the loop still holds the target frame rate by sleeping.
    virtual void SetVSync(int count) = 0;
};

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual IScreen& Screen() = 0;
    virtual IGraphics& Graphics() = 0;
    virtual IAudio& Audio() = 0;
    virtual IInput& Input() = 0;
    virtual IFiles& Files() = 0;
    virtual IServices& Services() = 0;

    /// Runs the loop until the app quits; returns the process exit code.
    virtual int Run(IApp& app) = 0;
    /// Ends the loop after the current frame.
    virtual void Quit() = 0;
    virtual void CancelQuit() = 0;
};

/// The platform in use, set once by main (or a test) before the engine starts. Throws if unset.
IPlatform& Current();
void SetCurrent(IPlatform* platform);

}  // namespace Platform
