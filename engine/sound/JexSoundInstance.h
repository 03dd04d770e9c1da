#pragma once
#include <memory>

#include "engine/math/Vector3.h"

namespace Jexora {

class SoundEffectInstance;

/// A handle on one playing sound, owned by whoever started it. After Stop the pooled instance
/// belongs to other sounds, so the handle lets go of it and does nothing any more.
class JexSoundInstance {
public:
    explicit JexSoundInstance(std::shared_ptr<SoundEffectInstance> instance);

    bool IsPlaying() const;
    bool IsDisposed() const { return false; }
    bool IsStopped() const { return instance == nullptr; }
    void Play(bool loop);
    void Stop();
    void Pause();
    void Resume();
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetPan(float pan);
    void Apply3D(JexMath::Vector3 position) {}
    /// The instance underneath; null once stopped.
    const std::shared_ptr<SoundEffectInstance>& Instance() const { return instance; }

private:
    std::shared_ptr<SoundEffectInstance> instance;
};

}  // namespace Jexora
