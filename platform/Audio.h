#pragma once
// The audio seam: clips and any number of playing voices.
#include <cstdint>
#include <span>

#include "platform/Wav.h"

namespace Platform {

using ClipId = std::uint32_t;   ///< 0 is "no clip".
using VoiceId = std::uint32_t;  ///< 0 is "no voice"; ids are never reused, so a stale id is inert.

class IAudio {
public:
    virtual ~IAudio() = default;

    /// False when no device could be opened; every call then succeeds silently.
    virtual bool Available() const = 0;

    /// Decodes a RIFF WAVE file (PCM 8 or 16 bit, mono or stereo) and loads it as PCM. Returns 0 for
    /// bytes that are not one.
    virtual ClipId LoadClip(std::span<const std::uint8_t> wavBytes);
    /// Takes PCM already decoded (DecodeWav names the file in its error).
    virtual ClipId LoadClip(const PcmClip& pcm) = 0;
    /// Voices still playing the clip are stopped first.
    virtual void UnloadClip(ClipId clip) = 0;
    virtual float ClipSeconds(ClipId clip) const = 0;

    /// Starts a voice. Pitch is the playback rate (1 = normal); pan runs from -1 (left) to 1 (right),
    /// and on a stereo clip it shifts the balance. An unknown clip gives 0.
    virtual VoiceId Play(ClipId clip, float volume, float pitch, float pan, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetPan(VoiceId voice, float pan) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    /// After Stop the id controls nothing, even if its channel is reused.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

}  // namespace Platform
