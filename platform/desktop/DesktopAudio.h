#pragma once
// The desktop audio: one OpenAL source per voice, created as voices start and freed when they end.
// A loopback device renders into memory instead of a sound card, so tests can measure the output.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace Platform {

class DesktopAudio : public IAudio {
public:
    /// Opens the default device, or a loopback device of the given rate (stereo float samples).
    /// Throws std::runtime_error when no device can be opened.
    DesktopAudio(bool loopback, int loopbackRate);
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

    /// Frees the sources of voices that have ended.
    void Update();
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

    struct Device;
    std::unique_ptr<Device> device;
    bool stereoAngles = false;
    float master = 1;
    std::uint32_t nextClip = 1, nextVoice = 1;
    std::unordered_map<ClipId, Clip> clips;
    std::vector<std::pair<VoiceId, Voice>> voices;  // start order
};

}  // namespace Platform
