/*
 * Holds a window size and a native size side by side and reports one of them according to the full
 * screen flag, so leaving full screen brings the window size back. The frame rate and vertical
 * sync are only stored for reading back; nothing here paces frames.
 */
#pragma once
// The headless screen: a size a test sets, full screen at the native size, recorded settings.
#include "platform/Platform.h"

namespace Platform {

class HeadlessScreen : public IScreen {
public:
    HeadlessScreen(int width, int height, int nativeWidth, int nativeHeight, float dpi)
        : windowWidth(width), windowHeight(height), nativeWidth(nativeWidth), nativeHeight(nativeHeight), dpi(dpi) {}

    int Width() const override { return fullScreen ? nativeWidth : windowWidth; }
    int Height() const override { return fullScreen ? nativeHeight : windowHeight; }
    float Dpi() const override { return dpi; }
    bool FullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    int NativeWidth() const override { return nativeWidth; }
    int NativeHeight() const override { return nativeHeight; }
    int TargetFrameRate() const override { return frameRate; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void SetVSync(int count) override { vsync = count; }

    int VSync() const { return vsync; }
    // Changes only the window size: in full screen at 1920 by 1080, Resize(800, 600) leaves Width
    // at 1920 until full screen is turned off.
    void Resize(int width, int height) { windowWidth = width, windowHeight = height; }
    void SetDpi(float value) { dpi = value; }

private:
    int windowWidth, windowHeight, nativeWidth, nativeHeight;
    float dpi;
    bool fullScreen = false;
    int frameRate = 60;
    int vsync = 1;
};

}  // namespace Platform
