/*
 * Checks one-shot sounds, the handles and pool behind them, and background music with its fades,
 * using a headless platform that records the voices it is asked to play. Nothing runs in real
 * time: Audio().Advance moves the voices on and UpdateBackgroundMusic moves the fades.
 * SoundEffect's instances, the store type and the current platform are static state shared between
 * tests, so SetUp and TearDown put them back. Expected volumes are the music volume, 0.7 at the
 * start, times the current fade.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Errors.h"
#include "engine/host/AppStore.h"
#include "engine/sound/JexSound.h"
#include "engine/sound/JexSoundInstance.h"
#include "engine/sound/JexSoundRegistry.h"
#include "engine/sound/SoundEffect.h"
#include "engine/sound/SoundEffectInstance.h"
#include "platform/Wav.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace Jexora;

namespace {

/// The registry alone, as the application object carries it.
class Registry : public JexSoundRegistry {
public:
    float FadeIn() const { return musicFadeInSeconds; }
    float FadeOut() const { return musicFadeOutSeconds; }
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = Platform::CreateHeadlessPlatform();
        Platform::SetCurrent(platform.get());
        AppStore::StoreType = EAppStore::None;
    }
    void TearDown() override {
        // Done while the platform is still current. The instance lists are static and outlive a
        // test, and tests that expect a pool of exactly 0 or 1 need to start from an empty one.
        SoundEffect::ReleaseAll();
        AppStore::StoreType = EAppStore::None;
        Platform::SetCurrent(nullptr);
    }

    Platform::HeadlessAudio& Audio() { return platform->RecordedAudio(); }

    std::shared_ptr<JexSound> MakeSound(const std::string& name, float seconds = 1) {
        Platform::PcmClip pcm;
        // At 1000 samples per second the clip length follows directly from the argument: 0.5
        // seconds gives 500 samples.
        pcm.SampleRate = 1000;
        pcm.Samples.assign(static_cast<std::size_t>(seconds * 1000), 100);
        return std::make_shared<JexSound>(name, std::make_shared<SoundEffect>(Audio().LoadClip(pcm)));
    }

    /// Registers a sound under a name, as content loading does.
    void Register(const std::string& name, float seconds = 1) {
        registry.AddMusic("unused", MakeSound("unused"));
        auto sound = MakeSound(name, seconds);
        registry.AddMusic(name, sound);
        sounds[name] = sound;
    }

    float VolumeOf(const std::shared_ptr<JexSoundInstance>& handle) {
        const auto* voice = Audio().FindVoice(handle->Instance()->Voice());
        // Returns -1 when the voice no longer exists. No expected volume is negative, so a missing
        // voice cannot pass for a silent one at 0.
        return voice != nullptr ? voice->Volume : -1;
    }

    std::unique_ptr<Platform::HeadlessPlatform> platform;
    Registry registry;
    std::unordered_map<std::string, std::shared_ptr<JexSound>> sounds;
};

/// A registry whose sounds are registered directly, bypassing the host's loader.
class SoundsRegistry : public JexSoundRegistry {
public:
    void Put(const std::string& name, std::shared_ptr<JexSound> sound) { sounds[name] = std::move(sound); }
};

TEST_F(SoundTest, PlaySoundHonoursVolumeNamesAndStore) {
    SoundsRegistry sfx;
    sfx.Put("Door", MakeSound("Door"));
    // Zero volume, an unknown name and a negative volume are all ignored without an exception, and
    // no voice is started for them.
    sfx.PlaySound("Door", 0.0f);
    sfx.PlaySound("Nobody");
    sfx.PlaySound("Door", -1.0f, 1, 0);
    EXPECT_TRUE(Audio().Started().empty());

    sfx.PlaySound("Door");
    ASSERT_EQ(Audio().Started().size(), 1u);
    EXPECT_FLOAT_EQ(Audio().Started()[0].Volume, 1);
    EXPECT_FALSE(Audio().Started()[0].Loop);

    AppStore::StoreType = EAppStore::N3DS;
    // With this store type a sound as quiet as 0.05 is dropped; the same volume plays again once
    // the store is None.
    sfx.PlaySound("Door", 0.05f);
    EXPECT_EQ(Audio().Started().size(), 1u);
    AppStore::StoreType = EAppStore::None;
    sfx.PlaySound("Door", 0.05f, 0.5f, -1);
    ASSERT_EQ(Audio().Started().size(), 2u);
    EXPECT_FLOAT_EQ(Audio().Started()[1].Volume, 0.05f);
    EXPECT_FLOAT_EQ(Audio().Started()[1].Pitch, 0.5f);
    EXPECT_FLOAT_EQ(Audio().Started()[1].Pan, -1);

    // Functions that must hand back or copy a sound throw on an unknown name, where PlaySound
    // stays silent.
    EXPECT_THROW(sfx.StartSound("Nobody", true), LookupError);
    EXPECT_THROW(sfx.GetSound("Nobody"), LookupError);
    EXPECT_THROW(sfx.DuplicateSound("Other", "Nobody"), LookupError);
}

TEST_F(SoundTest, FinishedOneShotsGoBackToThePool) {
    SoundsRegistry sfx;
    sfx.Put("Door", MakeSound("Door", 0.5f));
    // Three overlapping plays need three instances, since none has finished when the next one
    // starts.
    for (int i = 0; i < 3; ++i) sfx.PlaySound("Door");
    EXPECT_EQ(SoundEffect::ActiveInstances().size(), 3u);
    EXPECT_EQ(Audio().PlayingVoices().size(), 3u);

    // One second is past the end of the half-second clip, so all three voices have finished. The
    // next play takes one of the three returned instances and leaves two in the pool.
    Audio().Advance(1);
    sfx.PlaySound("Door");
    EXPECT_EQ(SoundEffect::ActiveInstances().size(), 1u);
    EXPECT_EQ(SoundEffectInstance::PooledCount(), 2u);  // three made, one reused
}

TEST_F(SoundTest, StoppedHandleIsInertAndPoolsOnce) {
    SoundsRegistry sfx;
    sfx.Put("Glass", MakeSound("Glass"));
    std::shared_ptr<JexSoundInstance> first = sfx.StartSound("Glass", true, 0.5f);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(first), 0.5f);
    first->Stop();
    // The second stop must do nothing. If it returned the instance again, the pool would hold it
    // twice and two later sounds could share it.
    first->Stop();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(SoundEffectInstance::PooledCount(), 1u);

    std::shared_ptr<JexSoundInstance> second = sfx.StartSound("Glass", false);
    // The new sound took the pooled instance, the very one the first handle used to control.
    // Setting the volume or stopping through the old handle must therefore not touch it.
    EXPECT_EQ(SoundEffectInstance::PooledCount(), 0u);
    first->SetVolume(0.1f);
    first->Stop();
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(second), 1);
    EXPECT_EQ(SoundEffectInstance::PooledCount(), 0u);
}

TEST_F(SoundTest, FreeAllSoundsUnloadsSharedClipsOnce) {
    SoundsRegistry sfx;
    auto track = MakeSound("Clairdelune");
    sfx.Put("Clairdelune", track);
    sfx.AddMusic("Clairdelune", track);
    sfx.DuplicateSound("Moon", "Clairdelune");
    // The duplicate is a second name for the same sound object, which still carries its original
    // Name.
    EXPECT_EQ(sfx.GetSound("Moon")->Name, "Clairdelune");
    sfx.FreeAllSounds();
    EXPECT_FALSE(sfx.HasSound("Clairdelune"));
    // The music entry can still be looked up after the sounds are gone, but the clip it shares
    // with them has been unloaded.
    EXPECT_FALSE(sfx.GetMusic("Clairdelune")->IsReadyToPlay());
}

TEST_F(SoundTest, SameTrackAgainChangesNothing) {
    Register("A");
    EXPECT_TRUE(registry.PlayBackgroundMusic("A"));
    auto playing = registry.BackgroundMusic();
    EXPECT_FLOAT_EQ(VolumeOf(playing), 0.7f);
    EXPECT_TRUE(registry.PlayBackgroundMusic("A", 2, 3));
    EXPECT_EQ(registry.BackgroundMusic(), playing);
    // The repeated request answers true yet leaves the running track and the fade settings alone:
    // the fade-out is still 0 and not 2.
    EXPECT_FLOAT_EQ(registry.FadeOut(), 0);
}

TEST_F(SoundTest, FadeOutThenInAndStraightSwitch) {
    Register("A");
    Register("B");
    registry.PlayBackgroundMusic("A");
    auto a = registry.BackgroundMusic();
    // Taken now, because the check after the fade must look up the old voice without going through
    // a handle that has stopped.
    const Platform::VoiceId aVoice = a->Instance()->Voice();

    registry.PlayBackgroundMusic("B", 2, 3);
    registry.UpdateBackgroundMusic(1);
    // One of two seconds faded out leaves half of 0.7.
    EXPECT_FLOAT_EQ(VolumeOf(a), 0.35f);
    // At 2.5 seconds the 2-second fade-out is over: A's voice is gone and B starts at 0. The extra
    // half second is not credited to B's fade-in.
    registry.UpdateBackgroundMusic(1.5f);
    EXPECT_EQ(Audio().FindVoice(aVoice), nullptr);
    auto b = registry.BackgroundMusic();
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(VolumeOf(b), 0);
    // Half of the 3-second fade-in gives 0.35. Changing the music volume to 0.5 acts at once and
    // keeps the fade, giving 0.5 * 0.5 = 0.25.
    registry.UpdateBackgroundMusic(1.5f);
    EXPECT_FLOAT_EQ(VolumeOf(b), 0.35f);
    registry.SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(VolumeOf(b), 0.25f);
    // 3.5 seconds exceed the fade-in of 3, and the fade stops at 1 instead of overshooting.
    registry.UpdateBackgroundMusic(2);
    EXPECT_FLOAT_EQ(VolumeOf(b), 0.5f);
    EXPECT_FLOAT_EQ(registry.MusicFade(), 1);

    // With no fade-out, B is cut at once and A begins in the same call, silent because its own
    // fade-in of 5 seconds has just begun.
    registry.PlayBackgroundMusic("A", 0, 5);
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(registry.BackgroundMusic()), 0);
}

TEST_F(SoundTest, TrackAskedForFollowsAFadeOutWithoutFadeIn) {
    Register("A");
    Register("B");
    registry.PlayBackgroundMusic("A");
    registry.PlayBackgroundMusic("B", 2, 0);
    registry.UpdateBackgroundMusic(2.5f);
    ASSERT_TRUE(registry.BackgroundMusicIsPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(registry.BackgroundMusic()), 0.7f);

    // No name asks for silence: the current track fades out and nothing follows it.
    registry.PlayBackgroundMusic(std::nullopt, 2, 0);
    registry.UpdateBackgroundMusic(2.5f);
    EXPECT_FALSE(registry.BackgroundMusicIsPlaying());
}

TEST_F(SoundTest, FadeOutAskedForWhileSilentDoesNotFadeTheNewTrack) {
    Register("B");
    registry.PlayBackgroundMusic("B", 2, 0);
    auto b = registry.BackgroundMusic();
    // Five seconds go well past the 2-second fade-out. Had the request been kept although nothing
    // was playing, it would have silenced B.
    for (int i = 0; i < 5; ++i) registry.UpdateBackgroundMusic(1);
    EXPECT_EQ(registry.BackgroundMusic(), b);
    EXPECT_FLOAT_EQ(VolumeOf(b), 0.7f);
}

TEST_F(SoundTest, AFadeOfZeroOrLessIsNoFade) {
    Register("A");
    Register("B");
    // NaN is included because every ordering comparison with it is false; a check written as fade
    // <= 0 would let it through as a real fade.
    for (const float fade : {-1.0f, -0.01f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(fade);
        // From the second round on, B is still playing from the round before; stopping it lets A
        // start from silence.
        registry.StopBackgroundMusic();
        // Straight in, at full volume, however long it plays.
        registry.PlayBackgroundMusic("A", 0, fade);
        auto a = registry.BackgroundMusic();
        ASSERT_NE(a, nullptr);
        EXPECT_FLOAT_EQ(VolumeOf(a), 0.7f);
        registry.UpdateBackgroundMusic(5);
        EXPECT_FLOAT_EQ(VolumeOf(a), 0.7f);
        EXPECT_FLOAT_EQ(registry.MusicFade(), 1);

        // The old track stops at once and the new one plays.
        EXPECT_TRUE(registry.PlayBackgroundMusic("B", fade, fade));
        EXPECT_FALSE(a->IsPlaying());
        auto b = registry.BackgroundMusic();
        ASSERT_NE(b, a);
        EXPECT_EQ(registry.MusicToPlay(), "B");
        EXPECT_FLOAT_EQ(VolumeOf(b), 0.7f);
        registry.UpdateBackgroundMusic(5);
        EXPECT_EQ(registry.BackgroundMusic(), b);
        EXPECT_FLOAT_EQ(VolumeOf(b), 0.7f);
    }
}

TEST_F(SoundTest, DisabledMusicAnswersFalseAndKeepsTheTrack) {
    Register("A");
    Register("B");
    registry.PlayBackgroundMusic("A");
    registry.SetMusicEnabled(false);
    // Disabling refuses new tracks only: A stays the track to play and keeps sounding until it is
    // stopped, which works while music is disabled.
    EXPECT_FALSE(registry.PlayBackgroundMusic("B"));
    EXPECT_EQ(registry.MusicToPlay(), "A");
    EXPECT_TRUE(registry.BackgroundMusic()->IsPlaying());
    registry.StopBackgroundMusic();
    EXPECT_FALSE(registry.BackgroundMusicIsPlaying());
    EXPECT_FALSE(registry.MusicToPlay().has_value());
    // Enabled again first, because a request made while disabled is simply answered with false.
    registry.SetMusicEnabled(true);
    EXPECT_THROW(registry.PlayBackgroundMusic("Unknown"), LookupError);
}

}  // namespace
