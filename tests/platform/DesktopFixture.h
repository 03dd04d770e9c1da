#pragma once
// A hidden desktop window over an empty content folder, shared by the desktop tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/desktop/DesktopPlatform.h"

namespace Platform {

/// An app whose frame is whatever the test gives it.
struct FrameApp : IApp {
    std::function<void()> Frame;
    std::vector<bool> Focus;
    void OnStart() override {}
    void OnFrame(float) override {
        if (Frame) Frame();
    }
    void OnFocus(bool focused) override { Focus.push_back(focused); }
};

inline std::filesystem::path EmptyContentFolder() {
    auto folder = std::filesystem::temp_directory_path() / "brollovia-test-content";
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::unique_ptr<DesktopPlatform> OpenDesktop(int width, int height, bool loopback = false) {
    DesktopOptions options;
    options.Width = width;
    options.Height = height;
    options.Hidden = true;
    options.ContentRoot = EmptyContentFolder();
    options.AudioLoopback = loopback;
    return CreateDesktopPlatform(options);
}

}  // namespace Platform
