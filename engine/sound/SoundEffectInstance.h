#pragma once
#include <cstddef>
#include <memory>

#include "platform/Audio.h"

namespace Jexora {

/// One pooled player of a clip, over one platform voice at a time. Volume, pitch, pan and looping
/// are kept here and given to the voice when it starts, or at once while it plays.
class SoundEffectInstance : public std::enable_shared_from_this<SoundEffectInstance> {
public:
    SoundEffectInstance() = default;

    /// Called on every take from the pool.
    void Initialize();
    /// A valid instance from the pool, or a new one.
    static std::shared_ptr<SoundEffectInstance> GetInstance();
    static void ReleaseInstance(const std::shared_ptr<SoundEffectInstance>& instance);
    static std::size_t PooledCount();
    static void ClearPool();

    void SetClip(Platform::ClipId newClip) { clip = newClip; }
    Platform::ClipId Clip() const { return clip; }
    bool IsValid() const { return valid; }
    /// Stops the voice and makes the instance unusable; the pool drops it when taken.
    void Invalidate();
    bool IsPlaying() const;
    bool InPool() const { return inPool; }

    void Play();
    void Pause();
    void Resume();
    /// Stops the voice and returns the instance to the pool, once however often it is called.
    void Stop();

    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    float Pan() const { return pan; }
    void SetPan(float value);
    bool IsLooped() const { return looped; }
    void SetIsLooped(bool value);
    Platform::VoiceId Voice() const { return voice; }

private:
    Platform::ClipId clip = 0;
    Platform::VoiceId voice = 0;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool looped = false;
    bool valid = true;
    bool inPool = false;
};

}  // namespace Jexora
