/*
 * Plays generated sine clips through the desktop audio and judges the result by the samples it
 * renders, so nothing has to be heard. Rendering also moves time on: a voice advances by as many
 * frames as a test asks for. The fixture's tests go through a whole platform opened with loopback
 * audio, while the pool test builds the audio object itself to see its log and source count. Where
 * either cannot be opened, the test is skipped.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/DesktopAudio.h"
#include "tests/platform/DesktopFixture.h"
#include "tests/platform/StereoMeasure.h"
#include "tests/platform/WavBuilder.h"

namespace Platform {
namespace {

class DesktopAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            platform = OpenDesktop(32, 32, true);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        // Half a second long, so the tenth of a second measured never reaches the end, even at
        // double pitch.
        clip = platform->Audio().LoadClip(SineWav(441, 0.5));
        ASSERT_NE(clip, 0u);
    }

    /// Plays one voice alone and measures a tenth of a second from its start.
    StereoMeasure PlayAndMeasure(float volume, float pitch, float pan) {
        IAudio& audio = platform->Audio();
        VoiceId voice = audio.Play(clip, volume, pitch, pan, false);
        StereoMeasure m = Analyse(platform->RenderAudio(4410));
        // Stopped before returning, so the next measurement hears its own voice only.
        audio.Stop(voice);
        return m;
    }

    std::unique_ptr<DesktopPlatform> platform;
    ClipId clip = 0;
};

TEST_F(DesktopAudioTest, VolumePitchAndPanShapeTheOutput) {
    EXPECT_NEAR(platform->Audio().ClipSeconds(clip), 0.5f, 1e-4);
    StereoMeasure centre = PlayAndMeasure(1, 1, 0);
    // Rules out silence first, because the checks below divide by this level.
    ASSERT_GT(centre.Left, 0.05);
    EXPECT_NEAR(centre.Left, centre.Right, centre.Left * 0.05);
    EXPECT_NEAR(centre.Crossings, 44, 1);  // 441 Hz for 0.1 s

    StereoMeasure half = PlayAndMeasure(0.5f, 1, 0);
    EXPECT_NEAR(half.Left / centre.Left, 0.5, 0.03);

    StereoMeasure octave = PlayAndMeasure(1, 2, 0);
    // Pitch 2 turns 441 Hz into 882 Hz, which makes 88 cycles in 0.1 s.
    EXPECT_NEAR(octave.Crossings, 88, 2);

    StereoMeasure left = PlayAndMeasure(1, 1, -1), right = PlayAndMeasure(1, 1, 1);
    EXPECT_GT(left.Left, left.Right * 4);
    EXPECT_GT(right.Right, right.Left * 4);

    // Set last, since it scales every later measurement: a voice at volume 1 now comes out at a
    // quarter of the centre level.
    platform->Audio().SetMasterVolume(0.25f);
    StereoMeasure quiet = PlayAndMeasure(1, 1, 0);
    EXPECT_NEAR(quiet.Left / centre.Left, 0.25, 0.03);
}

TEST_F(DesktopAudioTest, LoopedVoicesGoOnAndOthersEndAndFreeTheirId) {
    IAudio& audio = platform->Audio();
    ClipId shortClip = audio.LoadClip(SineWav(441, 0.05));
    VoiceId once = audio.Play(shortClip, 1, 1, 0, false);
    VoiceId looped = audio.Play(shortClip, 1, 1, 0, true);
    platform->RenderAudio(4410);  // twice the clip's length
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looped));
    StereoMeasure still = Analyse(platform->RenderAudio(4410));
    EXPECT_GT(still.Left, 0.05);
    EXPECT_NEAR(still.Crossings, 44, 2);

    audio.Pause(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
    EXPECT_LT(Analyse(platform->RenderAudio(4410)).Left, 1e-4);
    audio.Resume(looped);
    EXPECT_TRUE(audio.IsPlaying(looped));
    // Without the loop the current pass is the last. It has at most 0.05 s left, and 0.1 s is
    // rendered.
    audio.SetLoop(looped, false);
    platform->RenderAudio(4410);
    EXPECT_FALSE(audio.IsPlaying(looped));

    // A stopped id stays inert while a new voice plays.
    VoiceId next = audio.Play(clip, 1, 1, 0, false);
    // If the ended voice's id still reached a source in use by the new voice, these two calls
    // would silence it.
    audio.Stop(once);
    audio.SetVolume(once, 0);
    EXPECT_TRUE(audio.IsPlaying(next));
    EXPECT_GT(Analyse(platform->RenderAudio(2205)).Left, 0.05);
    audio.UnloadClip(clip);
    EXPECT_FALSE(audio.IsPlaying(next));
    // An unloaded clip id gives voice 0, the value for nothing started.
    EXPECT_EQ(audio.Play(clip, 1, 1, 0, false), 0u);
}

TEST_F(DesktopAudioTest, StereoPanShiftsTheBalance) {
    std::vector<std::int16_t> samples;
    // Half a second at 44100 frames a second. Both channels get the same sample, so any difference
    // between the sides comes from the pan.
    for (int i = 0; i < 22050; ++i) {
        auto s = static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265358979 * 441 * i / 44100));
        samples.push_back(s);
        samples.push_back(s);
    }
    IAudio& audio = platform->Audio();
    ClipId stereo = audio.LoadClip(MakeWav(samples, 2, 44100));
    ASSERT_NE(stereo, 0u);
    VoiceId voice = audio.Play(stereo, 1, 1, 1, false);
    StereoMeasure m = Analyse(platform->RenderAudio(4410));
    audio.Stop(voice);
    EXPECT_GT(m.Right, m.Left * 4);
}

TEST(DesktopAudioPool, VoicesShareAFixedPoolOfSourcesAndTheMusicPlaysOn) {
    // Declared before the audio object, whose callback writes here, and so destroyed after it.
    std::vector<std::string> log;
    std::unique_ptr<DesktopAudio> made;
    try {
        made = std::make_unique<DesktopAudio>(true, 44100, [&](std::string_view line) { log.emplace_back(line); });
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();
    }
    DesktopAudio& audio = *made;
    const ClipId tune = audio.LoadClip(SineWav(441, 0.5));
    const ClipId blip = audio.LoadClip(SineWav(441, 0.01));
    const VoiceId music = audio.Play(tune, 1, 1, 0, true);

    // One after another: each blip ends before the next, and its source is used again.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_NE(audio.Play(blip, 1, 1, 0, false), 0u) << i;
        // 882 frames are 0.02 s, twice the blip's length, so it is over when Update runs.
        audio.Render(882);
        audio.Update();
    }
    // Far below the 2000 blips played: the music holds one source and the blips take turns on the
    // rest.
    EXPECT_LE(audio.SourceCount(), 3);

    // All at once: the pool fills, the rest are dropped with one line in the log.
    int started = 0;
    // The 64 tries must outnumber the free sources, or nothing would be dropped or logged.
    for (int i = 0; i < 64; ++i) started += audio.Play(blip, 1, 1, 0, false) != 0 ? 1 : 0;
    // The looping music keeps the one source missing from this count.
    EXPECT_EQ(started, DesktopAudio::MaxSources - 1);
    EXPECT_EQ(audio.SourceCount(), DesktopAudio::MaxSources);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_GT(Analyse(audio.Render(4410)).Left, 0.05);  // the tune goes on once the blips end

    // The 0.1 s just rendered outlasts every blip, so after this the full pool has room for a new
    // voice.
    audio.Update();
    EXPECT_NE(audio.Play(blip, 1, 1, 0, false), 0u);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.UnloadClip(blip);  // a clip whose sources went back to the pool unloads cleanly
    EXPECT_TRUE(audio.IsPlaying(music));
    // Unloading a clip does not shrink the pool.
    EXPECT_EQ(audio.SourceCount(), DesktopAudio::MaxSources);
}

}  // namespace
}  // namespace Platform
