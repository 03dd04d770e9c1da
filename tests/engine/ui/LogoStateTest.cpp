/*
 * Runs the two logo states and the frame rate counter on a simulated clock and checks what has
 * happened by a given frame. The logo tests switch the game to a logo state, step frames, and
 * watch a follow state whose start marks the end of the timeline. Sounds, particles and overlay
 * opacity are read at chosen frames between. Most of these tests use steps of 0.05 s, so a time in
 * seconds times 20 gives the frame number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/LogoParticleSystem.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/JexSoundInstance.h"
#include "engine/sound/SoundEffect.h"
#include "engine/ui/FPSCounter.h"
#include "engine/ui/HarvelinLogoState.h"
#include "engine/ui/ImageElement.h"
#include "engine/ui/SimpleLogoGameState.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace Jexora;
using namespace Jexora::Testing;

namespace {

// Counting starts, not just noting one, lets a test catch a logo state that switches twice.
class FollowState : public JexGameState {
public:
    void Start() override { ++Started; }
    int Started = 0;
};

/// Twenty frames a second, and no pixels, keep the eleven-second timelines short.
Platform::HeadlessOptions Coarse() {
    Platform::HeadlessOptions options;
    options.StepSeconds = 0.05f;
    // The tests read state, particles and recorded audio, never the screen, so drawing can be left
    // out.
    options.DrawPixels = false;
    return options;
}

// Puts a game into the logo state with its successor already registered under the name the logo
// was given. The harness is declared first, so it exists before the states are added and is
// destroyed after the fixture's own pointers to them.
struct LogoFixture {
    LogoFixture() : h(Coarse()) {
        Logo = std::make_shared<HarvelinLogoState>("Next", 8);
        h.Game().AddGameState("Next", Follow);
        h.Game().AddGameState("HarvelinLogo", Logo);
        h.Game().SetGameState("HarvelinLogo");
    }
    /// Frames until the follow state starts; -1 when it does not within the limit.
    int FramesUntilFollow(int limit) {
        // Counts from the moment of the call, so frames stepped earlier must be added by the
        // caller.
        for (int frame = 1; frame <= limit; ++frame) {
            h.Step();
            if (Follow->Started > 0) return frame;
        }
        return -1;
    }
    UIHarness h;
    std::shared_ptr<FollowState> Follow = std::make_shared<FollowState>();
    std::shared_ptr<HarvelinLogoState> Logo;
};

}  // namespace

TEST(HarvelinLogoState, LogoIsCentredAndEveryLitPixelBecomesAParticle) {
    LogoFixture f;
    EXPECT_EQ(f.Logo->XOffset(), 376);
    EXPECT_EQ(f.Logo->YOffset(), 272);
    int lit = 0;
    // std::popcount takes only unsigned types, hence the cast of each signed word.
    for (std::int32_t word : HarvelinLogoState::logoBitData) lit += std::popcount(static_cast<std::uint32_t>(word));
    EXPECT_GT(lit, 300);
    EXPECT_EQ(f.Logo->LogoMask().Length(), 46u * 32u);
    // The mask holds 46 words of 32 bits, 1472 in all. The last 20, from 66 * 22 = 1452 on, must
    // be clear.
    for (std::size_t bit = 66 * 22; bit < 46 * 32; ++bit) EXPECT_FALSE(f.Logo->LogoMask().Get(bit));
    f.h.Step();
    // The count over the raw words must match the particles one for one after a single frame.
    EXPECT_EQ(static_cast<int>(f.Logo->ParticleSystem()->ActiveParticles().size()), lit);
}

TEST(HarvelinLogoState, OverlayClearsWithoutPassingItsTargetThenTheFollowStateStartsAfterElevenSeconds) {
    LogoFixture f;
    f.h.Step(10);
    // Ten frames are 0.5 s, by which the overlay has come down to about 0.4.
    EXPECT_NEAR(f.Logo->CurrentOverlayAlpha(), 0.4f, 0.07f);
    f.h.Step(20);
    // Compared exactly: at 1.5 s the fade is over, and an overshoot below zero would fail here.
    EXPECT_EQ(f.Logo->CurrentOverlayAlpha(), 0);
    // Adds the 30 frames already stepped. Eleven seconds are 220 frames, and the bounds allow up
    // to five more. If the follow state never starts, -1 + 30 = 29 fails the lower bound.
    int frames = f.FramesUntilFollow(300) + 30;
    EXPECT_GT(frames, 220);
    EXPECT_LE(frames, 225);
    EXPECT_EQ(f.Follow->Started, 1);
    EXPECT_FALSE(f.h.Game().SuppressDepthSort);
}

TEST(HarvelinLogoState, InterruptByTouchKeyOrPadSkipsAndStopsTheStatic) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        LogoFixture f;
        int pad = f.h.platform.PlugPad("Test Pad");
        // 60 frames are 3 s, one second after the static begins, so there is a running sound to
        // stop.
        f.h.Step(60);
        ASSERT_TRUE(f.Logo->StaticSound());
        // A copy of the pointer keeps the sound alive for the check below, whatever the logo state
        // does with its own when it ends.
        std::shared_ptr<JexSoundInstance> sound = f.Logo->StaticSound();
        if (way == 0) f.h.Tap(JexMath::Vector2(20, 30));
        if (way == 1) f.h.Tap(Platform::Key::Space);
        if (way == 2) f.h.Tap(pad, Platform::Pad::Start);
        EXPECT_EQ(f.Follow->Started, 1);
        EXPECT_TRUE(sound->IsStopped());
        f.h.Step(5);
        // Still 1 after five more frames: the skipped timeline must not start the follow state
        // again.
        EXPECT_EQ(f.Follow->Started, 1);
    }
}

TEST(HarvelinLogoState, StaticThenGlassBreakThenTheFadeToBlack) {
    LogoFixture f;
    int lit = 0;
    for (std::int32_t word : HarvelinLogoState::logoBitData) lit += std::popcount(static_cast<std::uint32_t>(word));
    // The recorded audio knows sounds by clip id, so the id is kept to find the static among them.
    const Platform::ClipId noise = f.h.Game().GetSound("Static")->SoundEffect->Clip();
    // Returns the list by value, so each call gives the particles as they are at that frame.
    auto particles = [&] { return f.Logo->ParticleSystem()->ActiveParticles(); };
    // The largest distance of a particle from its point on the logo.
    auto jitter = [&] {
        float largest = 0;
        for (const auto& p : particles()) largest = std::max({largest, std::abs(p->X - p->DX), std::abs(p->Y - p->DY)});
        return largest;
    };
    enum class Jitter { None, WithinTwoLogoPixels, Unchecked };
    // What must hold at one frame. Where the lower and upper bound are equal, the value has to be
    // exact.
    struct Checkpoint {
        int frame;  // at 20 frames a second; the steps begin after 2, 4 and 9 s
        int staticPlays, glassPlays;
        bool staticRunning;
        Jitter jitter;
        int fewestParticles, mostParticles;
        float darkest, lightest;  // the overlay's opacity
    };
    // About six lit pixels in ten break off.
    const int brokenFewest = lit * 45 / 100, brokenMost = lit * 75 / 100;
    // The frames come in pairs shortly before and after each step: 38 and 44 are 1.9 s and 2.2 s,
    // around the static at 2 s. Likewise 78 and 84 stand around 4 s, and 178 and 184 around 9 s.
    // Frame 218 is 10.9 s, when the screen is fully black but the follow state has not started.
    const Checkpoint checkpoints[] = {
        {38, 0, 0, false, Jitter::None, lit, lit, 0, 0},
        {44, 1, 0, true, Jitter::WithinTwoLogoPixels, lit, lit, 0, 0},
        {78, 1, 0, true, Jitter::WithinTwoLogoPixels, lit, lit, 0, 0},
        {84, 1, 1, false, Jitter::Unchecked, brokenFewest, brokenMost, 0, 0},
        {178, 1, 1, false, Jitter::Unchecked, 0, brokenMost, 0, 0},
        {184, 1, 1, false, Jitter::Unchecked, 0, brokenMost, 0.15f, 0.3f},
        {218, 1, 1, false, Jitter::Unchecked, 0, brokenMost, 1, 1},
    };
    int frame = 0;
    for (const Checkpoint& c : checkpoints) {
        // Steps only the difference, for example 44 - 38 = 6, so the checkpoints must stay in
        // rising order.
        f.h.Step(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(f.Follow->Started, 0);
        EXPECT_EQ(f.h.Played("Static"), c.staticPlays);
        EXPECT_EQ(f.h.Played("GlassBreak"), c.glassPlays);
        const std::shared_ptr<JexSoundInstance>& sound = f.Logo->StaticSound();
        // Before the static starts there may be no sound at all, which counts as not running.
        EXPECT_EQ(sound && !sound->IsStopped(), c.staticRunning);
        if (c.staticPlays > 0) {
            const auto& started = f.h.platform.RecordedAudio().Started();
            auto found =
                std::find_if(started.begin(), started.end(), [&](const auto& played) { return played.Clip == noise; });
            // Ends the test here if the clip was never started, since the lines below read the
            // entry found.
            ASSERT_NE(found, started.end());
            EXPECT_TRUE(found->Loop);
            EXPECT_EQ(found->Volume, 1);
        }
        const int count = static_cast<int>(particles().size());
        EXPECT_GE(count, c.fewestParticles);
        EXPECT_LE(count, c.mostParticles);
        if (c.jitter == Jitter::None) {
            EXPECT_EQ(jitter(), 0);
        } else if (c.jitter == Jitter::WithinTwoLogoPixels) {
            // Also demands some movement, so particles that stand still fail as well as those that
            // stray too far.
            EXPECT_GT(jitter(), 0);
            EXPECT_LE(jitter(), 8);
        }
        EXPECT_GE(f.Logo->CurrentOverlayAlpha(), c.darkest);
        EXPECT_LE(f.Logo->CurrentOverlayAlpha(), c.lightest);
    }
}

// Runs the whole timeline once without input, then once for each kind of press, and wants the
// follow state to start in the very same frame.
TEST(HarvelinLogoState, InputOtherThanInterruptLeavesItRunning) {
    struct Case {
        const char* name;
        std::function<void(LogoFixture&, int pad)> press;
    };
    const Case cases[] = {
        {"arrow key", [](LogoFixture& f, int) { f.h.Tap(Platform::Key::Left); }},
        {"backspace", [](LogoFixture& f, int) { f.h.Tap(Platform::Key::Backspace); }},
        {"letter", [](LogoFixture& f, int) { f.h.Tap(Platform::Key::Q); }},
        {"pad B", [](LogoFixture& f, int pad) { f.h.Tap(pad, Platform::Pad::B); }},
        {"pad Y", [](LogoFixture& f, int pad) { f.h.Tap(pad, Platform::Pad::Y); }},
        {"mouse moved",
         [](LogoFixture& f, int) {
             f.h.MouseMove({200, 200});
             f.h.Step();
         }},
    };
    // The frame in which the follow state starts when nothing is pressed.
    std::uint64_t untouched = 0;
    {
        LogoFixture f;
        ASSERT_GT(f.FramesUntilFollow(300), 0);
        // The platform's own frame count is used because a tap may step frames itself, which a
        // count kept here would miss.
        untouched = f.h.platform.FrameCount();
    }
    for (const Case& c : cases) {
        LogoFixture f;
        int pad = f.h.platform.PlugPad("Test Pad");
        f.h.Step(60);
        c.press(f, pad);
        f.h.Step(5);
        EXPECT_EQ(f.Follow->Started, 0) << c.name;
        ASSERT_TRUE(f.Logo->StaticSound()) << c.name;
        EXPECT_FALSE(f.Logo->StaticSound()->IsStopped()) << c.name;
        ASSERT_GT(f.FramesUntilFollow(300), 0) << c.name;
        EXPECT_EQ(f.h.platform.FrameCount(), untouched) << c.name << ": on time";
    }
}

// The last four arguments add up to 1 + 2 + 1 + 0.5 = 4.5 s, or 90 frames, and up to four more are
// allowed. Frame 10 is halfway through the first second, so the overlay stands near 0.5. Frame 40,
// at 2 s, lies in the two seconds of full display.
TEST(SimpleLogoGameState, FadesShowsFadesAndSwitchesAfterTheDelay) {
    UIHarness h(Coarse());
    auto follow = std::make_shared<FollowState>();
    auto logo = std::make_shared<SimpleLogoGameState>("Next", "PopupOutline", 2.0f, JexColor::Black, JexColor::Black,
                                                      1.0f, 2.0f, 1.0f, 0.5f);
    h.Game().AddGameState("Next", follow);
    h.Game().AddGameState("Logo", logo);
    h.Game().SetGameState("Logo");
    int frame = 0;
    // The limit ends the loop if the follow state never starts; frame is then 200 and fails the
    // upper bound.
    while (follow->Started == 0 && frame < 200) {
        h.Step();
        ++frame;
        if (frame == 10) {
            EXPECT_NEAR(logo->FadeOverlay()->Alpha(), 0.5f, 0.07f);
        }
        if (frame == 40) {
            EXPECT_EQ(logo->Alpha(), 1);
        }
    }
    EXPECT_GE(frame, 90);
    EXPECT_LE(frame, 94);
}

TEST(SimpleLogoGameState, AnImageItLoadedIsReleasedAndLoadedAfreshOnRestart) {
    UIHarness h;
    // With the image gone from the game, the logo state has to load it itself and so is the one to
    // release it.
    h.Game().RemoveImage("ArrowLeft");
    auto logo = std::make_shared<SimpleLogoGameState>("Next", "ArrowLeft", 1.0f, JexColor::Black, JexColor::Black, 1.0f,
                                                      1.0f, 1.0f, 0.0f);
    h.Game().AddGameState("Logo", logo);
    h.Game().AddGameState("Next", std::make_shared<FollowState>());
    h.Game().SetGameState("Logo");
    // Holding the first image keeps its address in use, so the second cannot turn up at the same
    // one and look like the old image.
    std::shared_ptr<JexImage> first = logo->LogoImage()->Image();
    ASSERT_TRUE(first);
    h.Game().SetGameState("Next");
    // Leaving the state frees the texture even though this test still holds the image object.
    EXPECT_EQ(first->Texture(), 0u);
    EXPECT_FALSE(h.Game().GetImage("ArrowLeft"));
    h.Game().SetGameState("Logo");
    std::shared_ptr<JexImage> second = logo->LogoImage()->Image();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_NE(second->Texture(), 0u);
}

TEST(FPSCounter, WindowOfTenthSecondFrames) {
    FPSCounter counter;
    counter.RegisterFrame(0.1f);
    counter.RegisterFrame(0.1f);
    // 0.2 s of frames is not enough for an average, so it stays 0 until the third frame.
    EXPECT_EQ(counter.AverageFPS(), 0);
    counter.RegisterFrame(0.1f);
    EXPECT_NEAR(counter.AverageFPS(), 10, 1e-4);
    EXPECT_NEAR(counter.LongestFPS(), 10, 1e-4);
    counter.RegisterFrame(0.05f);
    counter.RegisterFrame(0.25f);
    // Only the last two frames count now: 2 / (0.05 + 0.25) is about 6.67. The longest of them,
    // 0.25 s, gives 1 / 0.25 = 4.
    EXPECT_NEAR(counter.AverageFPS(), 2 / 0.3f, 1e-3);
    EXPECT_NEAR(counter.LongestFPS(), 4, 1e-4);
}
