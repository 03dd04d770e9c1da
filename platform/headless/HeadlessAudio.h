#pragma once
// The headless audio: timed voices without a device, and a record of every voice started.
#include "platform/common/TimedAudio.h"

namespace Platform {

/// A voice as it was started.
struct RecordedSound {
    std::uint64_t Frame = 0;
    ClipId Clip = 0;
    VoiceId Voice = 0;
    float Volume = 1, Pitch = 1, Pan = 0;
    bool Loop = false;
};

class HeadlessAudio : public TimedAudio {
public:
    using TimedAudio::TimedAudio;

    VoiceId Play(ClipId clip, float volume, float pitch, float pan, bool loop) override {
        VoiceId id = TimedAudio::Play(clip, volume, pitch, pan, loop);
        if (id != 0) started.push_back({frameIndex, clip, id, volume, pitch, pan, loop});
        return id;
    }

    void SetFrameIndex(std::uint64_t index) { frameIndex = index; }
    const std::vector<RecordedSound>& Started() const { return started; }
    void ClearStarted() { started.clear(); }

private:
    std::uint64_t frameIndex = 0;
    std::vector<RecordedSound> started;
};

}  // namespace Platform
