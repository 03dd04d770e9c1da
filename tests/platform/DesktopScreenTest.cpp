/*
 * Feeds fixed window measurements to DesktopScreen and checks the sizes it reports, with no real
 * window.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopScreen.h"

namespace Platform {
namespace {

TEST(DesktopScreenSizes, TheDisplaysOwnSizeCountsDrawablePixelsAsTheWindowDoes) {
    struct Case {
        const char* what;
        WindowMetrics metrics;
        int width, height, nativeWidth, nativeHeight;
    };
    // The metrics hold the window size, its drawable size and the display size. At scale 2, 2560 /
    // 1280 doubles the display's 1920 x 1080 to 3840 x 2160. With a display size of 0 the drawable
    // size is used.
    const Case cases[] = {
        {"unscaled window", {1280, 720, 1280, 720, 1920, 1080, false}, 1280, 720, 1920, 1080},
        {"window at scale 2", {1280, 720, 2560, 1440, 1920, 1080, false}, 2560, 1440, 3840, 2160},
        {"full screen at scale 2", {1920, 1080, 3840, 2160, 1920, 1080, true}, 3840, 2160, 3840, 2160},
        {"full screen at scale 1.5", {1920, 1080, 2880, 1620, 1920, 1080, true}, 2880, 1620, 2880, 1620},
        {"no display mode", {800, 600, 1600, 1200, 0, 0, false}, 1600, 1200, 1600, 1200},
    };
    for (const Case& c : cases) {
        // The callback supplies all the measurements, so a null window is enough for these
        // getters.
        DesktopScreen screen(nullptr, [&] { return c.metrics; });
        EXPECT_EQ(screen.Width(), c.width) << c.what;
        EXPECT_EQ(screen.Height(), c.height) << c.what;
        EXPECT_EQ(screen.NativeWidth(), c.nativeWidth) << c.what;
        EXPECT_EQ(screen.NativeHeight(), c.nativeHeight) << c.what;
        EXPECT_EQ(screen.FullScreen(), c.metrics.FullScreen) << c.what;
    }
}

}  // namespace
}  // namespace Platform
