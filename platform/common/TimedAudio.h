#pragma once
// Audio without a device: clips are decoded and timed, and voices advance with the time given,
// so that what plays and for how long is the same as with sound.
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace Platform {

class TimedAudio : public IAudio {
public:
    /// The state of a voice now.
    struct Voice {
        ClipId Clip = 0;
        float Volume = 1, Pitch = 1, Pan = 0;
        bool Loop = false, Paused = false;
        double Position = 0;  ///< seconds into the clip
    };

    explicit TimedAudio(bool available) : available(available) {}

    bool Available() const override { return available; }
    using IAudio::LoadClip;
    ClipId LoadClip(const PcmClip& pcm) override;
    void UnloadClip(ClipId clip) override;
    float ClipSeconds(ClipId clip) const override;
    VoiceId Play(ClipId clip, float volume, float pitch, float pan, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetPan(VoiceId voice, float pan) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMasterVolume(float volume) override { master = volume; }
    float MasterVolume() const override { return master; }

    /// Moves every playing voice on; voices that reach the end of an unlooped clip stop.
    void Advance(double seconds);
    /// The voice's state, or nullptr once it has stopped.
    const Voice* FindVoice(VoiceId voice) const;
    std::vector<VoiceId> PlayingVoices() const;

private:
    Voice* Find(VoiceId voice);

    bool available;
    float master = 1;
    std::uint32_t nextClip = 1, nextVoice = 1;
    std::unordered_map<ClipId, double> clipSeconds;
    std::vector<std::pair<VoiceId, Voice>> voices;  // start order
};

}  // namespace Platform
