#pragma once
#include <memory>
#include <vector>

#include "platform/Audio.h"

namespace Jexora {

class SoundEffectInstance;

/// One loaded audio clip. Fire-and-forget plays borrow a pooled instance, which goes back to the
/// pool once the sound has finished, checked whenever a new instance is needed.
class SoundEffect {
public:
    explicit SoundEffect(Platform::ClipId clip);

    Platform::ClipId Clip() const { return clip; }
    bool IsReadyToPlay() const { return clip != 0; }
    void Play() { Play(1, 1, 0); }
    void Play(float volume, float pitch, float pan);
    /// A pooled instance with this clip, not yet playing.
    std::shared_ptr<SoundEffectInstance> CreateInstance();
    /// Unloads the clip; a second call finds none (a track may be registered under two names).
    void Destroy();

    /// Returns finished fire-and-forget instances to the pool.
    static void ReleaseUnusedInstances();
    static const std::vector<std::shared_ptr<SoundEffectInstance>>& ActiveInstances();
    /// Stops and forgets every fire-and-forget instance and empties the pool.
    static void ReleaseAll();

private:
    Platform::ClipId clip = 0;
};

}  // namespace Jexora
