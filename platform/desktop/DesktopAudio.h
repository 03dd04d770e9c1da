#pragma once
// The desktop audio: each voice plays on an OpenAL source from a fixed pool, which goes back to the
// pool when the voice ends. A loopback device renders into memory instead of a sound card, so tests
// can measure the output.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace Platform {

class DesktopAudio : public IAudio {
public:
    /// Voices that can sound at once; a voice started while all of them play is not heard.
    static constexpr int MaxSources = 32;

    /// Opens the default device, or a loopback device of the given rate (stereo float samples).
    /// Throws std::runtime_error when no device can be opened. `log` hears of voices that found
    /// every source busy.
    DesktopAudio(bool loopback, int loopbackRate, std::function<void(std::string_view)> log = {});
    ~DesktopAudio() override;

    bool Available() const override { return true; }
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
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master; }

    /// Gives the sources of voices that have ended back to the pool.
    void Update();
    /// Sources made so far, busy or free; never more than MaxSources.
    int SourceCount() const { return sourceCount; }
    /// Loopback only: renders the next frames of output, interleaved left and right.
    std::vector<float> Render(int frames);

private:
    struct Clip {
        unsigned Buffer = 0;
        int Channels = 1;
        float Seconds = 0;
    };
    struct Voice {
        unsigned Source = 0;
        ClipId Clip = 0;
        bool Stereo = false;
        bool Paused = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void ApplyPan(const Voice& voice, float pan);
    void Release(VoiceId voice);
    /// A free source, a new one while the pool is not full, or 0.
    unsigned TakeSource();

    struct Device;
    std::unique_ptr<Device> device;
    bool stereoAngles = false;
    float master = 1;
    std::uint32_t nextClip = 1, nextVoice = 1;
    std::unordered_map<ClipId, Clip> clips;
    std::vector<std::pair<VoiceId, Voice>> voices;  // start order
    std::vector<unsigned> freeSources;
    int sourceCount = 0;
    std::function<void(std::string_view)> log;
    bool toldBusy = false;
};

}  // namespace Platform
